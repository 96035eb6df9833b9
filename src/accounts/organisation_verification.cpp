/*
 * Runs the pop-up in which a player proves membership of Caldmoor or goes on under "Others".
 * Sign-in, profile form and registration fill the same fields, and two flags remember the origin:
 * IsfromChangeOrg here and isFromRegVerification in Registration. They steer where closing leads,
 * and the second also what a successful answer does. Both buttons build their request with Body
 * and post it with Send; outside registration, success starts a background login that brings in
 * the server's changes.
 */
#include "accounts/organisation_verification.h"

#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {
namespace {

// Instance() can return null; the click is then silent.
void Click() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

// Lives at namespace scope, so the noStatus step can use it long after Send has returned without
// capturing it.
const QString kNoStatus = QStringLiteral("Something went wrong. Please try again.");

}  // namespace

// Empty members are sent as well: onVerifyOrganisationClick passes no rank, yet the key is still
// in the body.
QString VerifyOrganisationJSONAPI::ToJson() const {
  Json body = Json::object();
  auto text = [&body](const char* key, const QString& value) { body[key] = value.toStdString(); };
  text("userid", userid);
  text("fullName", fullName);
  text("dob", dob);
  text("crewid", crewid);
  text("organization", organization);
  text("rank", rank);
  text("version", version);
  return QString::fromStdString(DumpJson(body));
}

OrganisationVerification::OrganisationVerification(UserManagementController& umc, QObject* parent)
    : QObject(parent), umc_(umc) {
  for (Field* f : {verifyOrgDDInputfiled, verifyOrgMMInputfiled, verifyOrgYYYInputfiled}) {
    f->SetKind(QStringLiteral("number"));
    // Four digits for the year, two for day and month. This is only an upper limit, so a day typed
    // as 5 stays 5.
    f->SetMaxLength(f == verifyOrgYYYInputfiled ? 4 : 2);
  }
  verifyOrgDDInputfiled->SetPlaceholder(QStringLiteral("DD"));
  verifyOrgMMInputfiled->SetPlaceholder(QStringLiteral("MM"));
  verifyOrgYYYInputfiled->SetPlaceholder(QStringLiteral("YYYY"));
  verifyOrgErrorText->SetVisible(false);
  VeifyProceedOrgError->SetVisible(false);
  cldmMail->SetKind(QStringLiteral("email"));
  cldmMail->SetPlaceholder(QStringLiteral("Caldmoor email address"));
}

// Both origin flags are cleared before the early return, so that closing the pop-up later does not
// follow an earlier profile edit or registration.
bool OrganisationVerification::VerifyOrgOnLogIn() {
  umc_.registration()->isFromRegVerification = false;
  IsfromChangeOrg = false;
  const Session& s = umc_.gd().session;
  const bool firmMail = umc_.GetIfCLDMDom();
  // One reason is enough to skip: the player chose to proceed as "Others", the firm mail or the
  // crew id is already verified, or neither mail nor organisation points to the firm. A firm mail
  // under another organisation still gets the pop-up.
  if (s.isFromProceedBtnLogin || umc_.DisableCLDMVeri || s.isCrewIdVerified ||
      (!firmMail && s.Organization != QLatin1String("Caldmoor")))
    return false;
  if (firmMail) cldmMail->SetText(s.userEmailAddress);
  // The stored date is month first: 03/25/1990 splits into 03, 25 and 1990, so the day is at index
  // 1. Text without exactly three parts leaves the fields blank.
  const QStringList dob = s.userDOB.split(QLatin1Char('/'));
  const bool dated = dob.size() == 3;
  verifyOrgDDInputfiled->SetText(dated ? dob[1] : QString());
  verifyOrgMMInputfiled->SetText(dated ? dob[0] : QString());
  verifyOrgYYYInputfiled->SetText(dated ? dob[2] : QString());
  // Equal first and second names are shown once, so Sam and Sam gives "Sam", not "Sam Sam".
  verifyOrgFullnameInputfiled->SetText(s.userFirstName == s.userSecondName
                                           ? s.userFirstName
                                           : s.userFirstName + QLatin1Char(' ') + s.userSecondName);
  verifyOrgCrewIdInputfield->SetText(s.CrewId);
  return true;
}

// Acts only on a change to Caldmoor: the form must name it while the session still has another
// organisation. Otherwise no field is touched.
bool OrganisationVerification::OnchnageUpdateOrg() {
  const Session& s = umc_.gd().session;
  const ProfileEdit& profile = *umc_.profile();
  if (profile.EditOrgText->text() != QLatin1String("Caldmoor") || s.Organization == QLatin1String("Caldmoor"))
    return false;
  verifyOrgFullnameInputfiled->SetText(profile.EditFullName->text());
  verifyOrgDDInputfiled->SetText(profile.EditDDInput->text());
  verifyOrgMMInputfiled->SetText(profile.EditMMInput->text());
  verifyOrgYYYInputfiled->SetText(profile.EditYYYYInput->text());
  IsfromChangeOrg = true;
  verifyOrgCrewIdInputfield->SetText(profile.EditCrewId->text());
  if (umc_.GetIfCLDMDom()) cldmMail->SetText(s.userEmailAddress);
  return true;
}

// Opens the RegWithoutCrewId panel, not the verification pop-up, which finds its fields already
// filled when showVerifyOrganisationPopUp opens it.
void OrganisationVerification::FromRegistration(const QString& fullName, const QString& day,
                                                const QString& month, const QString& year,
                                                const QString& crewId) {
  verifyOrgFullnameInputfiled->SetText(fullName);
  verifyOrgDDInputfiled->SetText(day);
  verifyOrgMMInputfiled->SetText(month);
  verifyOrgYYYInputfiled->SetText(year);
  verifyOrgCrewIdInputfield->SetText(crewId);
  Click();
  RegWithoutCrewIdPanel->Show();
}

void OrganisationVerification::HideRegWithoutCrewId() {
  Click();
  RegWithoutCrewIdPanel->Hide();
}

// Hides messages left from an earlier try but leaves the fields alone, since one of the fillers
// has set them before.
void OrganisationVerification::showVerifyOrganisationPopUp() {
  verifyOrgErrorText->SetVisible(false);
  VeifyProceedOrgError->SetVisible(false);
  verifyOrganisationPanel->Show();
}

// Used both for closing and after a successful answer. Only the mail line is emptied; name, date
// and crew id stay until they are filled again.
void OrganisationVerification::HideVerifyOrganisationPopUp() {
  Click();
  if (verifyOrganisationPanel->active()) verifyOrganisationPanel->Hide();
  cldmMail->SetText(QString());
  cldmMailErr->SetText(QString());
  cldmMailErr->SetVisible(false);
}

void OrganisationVerification::OnClickCloseofVerOrgPanel() {
  HideVerifyOrganisationPopUp();
  // Asked from the profile form, the form keeps the stored organisation. Right after a registration
  // nobody is signed in yet; otherwise leaving means signing out.
  if (IsfromChangeOrg) {
    // Cleared so that the next close is not mistaken for one from the profile form.
    IsfromChangeOrg = false;
    return umc_.profile()->SetOrgInDropDown();
  }
  if (!umc_.registration()->isFromRegVerification) umc_.signOutClickYes();
}

VerifyOrganisationJSONAPI OrganisationVerification::Body(const QString& organisation,
                                                         const QString& rank) const {
  const Session& s = umc_.gd().session;
  // The values fill the struct by position, so they must follow its member order. The date is put
  // together month first without padding: day 5, month 3, year 1990 is sent as 3/5/1990.
  return {s.userId,
          verifyOrgFullnameInputfiled->text(),
          verifyOrgMMInputfiled->text() + QLatin1Char('/') + verifyOrgDDInputfiled->text() +
              QLatin1Char('/') + verifyOrgYYYInputfiled->text(),
          verifyOrgCrewIdInputfield->text(),
          organisation,
          rank,
          s.ApplicationVersion};
}

// Reports one problem at a time, in the order name, date of birth, crew id: with name and crew id
// both empty, only the name is asked for.
void OrganisationVerification::onVerifyOrganisationClick() {
  QString problem;
  if (verifyOrgFullnameInputfiled->text().isEmpty())
    problem = QStringLiteral("Please enter your name.");
  else if (verifyOrgDDInputfiled->text().isEmpty() || verifyOrgMMInputfiled->text().isEmpty() ||
           verifyOrgYYYInputfiled->text().isEmpty())
    problem = QStringLiteral("Please enter your date of birth.");
  else if (verifyOrgCrewIdInputfield->text().isEmpty())
    problem = QStringLiteral("Please enter your crew id.");
  if (!problem.isEmpty()) {
    verifyOrgErrorText->SetText(problem);
    verifyOrgErrorText->SetVisible(true);
    return;
  }
  Send(Body(QStringLiteral("Caldmoor"), QString()), verifyOrgErrorText, false);
}

// The fields go out as they stand, without the checks for empty ones, and the rank comes from the
// session.
void OrganisationVerification::onProceedClick() {
  Send(Body(QStringLiteral("Others"), umc_.gd().session.rank), VeifyProceedOrgError, true);
}

// The steps run after this method has returned, so they capture the label pointer and proceed by
// value; this object and the label must still exist when the answer comes.
void OrganisationVerification::Send(const VerifyOrganisationJSONAPI& body, Label* errorLine, bool proceed) {
  umc_.shell().ActivateLoadingBar();
  auto show = [errorLine](const QString& text) {
    errorLine->SetText(text);
    errorLine->SetVisible(true);
  };
  AnswerSteps steps;
  steps.success = [this, proceed](const Json&) {
    HideVerifyOrganisationPopUp();
    Registration& registration = *umc_.registration();
    // A fresh registration ends with the confirmation panel and returns before the background
    // login.
    if (registration.isFromRegVerification) {
      registration.isFromRegVerification = false;
      umc_.shell().RegContratsText->SetText(QStringLiteral("Congratulations!\n Registration is completed."));
      umc_.shell().ShowConfirmRegisterPanel();
      return;
    }
    ProfileEdit& profile = *umc_.profile();
    // Read before the panel is hidden, because the proceed path below needs to know whether it was
    // open.
    const bool editing = profile.EditUserDetailPanel->active();
    if (editing) {
      profile.HideEditProfilerPanel();
      if (auto* player = umc_.shell().player) player->profile->OffProfilePanel();
    }
    // The server's new organisation and configuration come with a sign-in in the background.
    umc_.IsBackgroundLogin = true;
    if (!proceed) return umc_.form()->loginUserFromPlayerPref();
    if (!editing) umc_.shell().ActivateLoadingBar();
    // Set before the login starts, so that VerifyOrgOnLogIn returns false afterwards and a player
    // with a firm mail who chose "Others" is not asked again.
    umc_.gd().session.isFromProceedBtnLogin = true;
    umc_.LoginToFetchdata();
  };
  steps.failure = [show](const Json&, const QString& message) { show(message); };
  steps.noStatus = [show] { show(kNoStatus); };
  // body refers to a temporary of the caller, so it is turned into text here, before Send returns.
  umc_.StartRoutine(umc_.request().Post({QStringLiteral("/tesswebservice/qdr_verify_organization.php"), 120},
                                        body.ToJson(), steps));
}

}  // namespace km
