/*
 * Fills the edit form from the session, tracks the verified marks while the player types, and
 * sends the result to the server. EditProfile checks the fields and hands over to
 * SendingDataOfEditprofile, which keeps the sent values in temp members; Apply reads those same
 * members when the answer arrives and writes them to session and store. The verification flags
 * found at opening are kept in TempMailVerified and TempPhVerified, so that typing the old value
 * back or closing the form can restore them. A changed rank ends in a sign-out, a changed
 * organisation in a background login.
 */
#include "accounts/profile_edit.h"

#include <QPointer>

#include "accounts/contact_verification.h"
#include "accounts/country_codes.h"
#include "accounts/form_checks.h"
#include "accounts/login_form.h"
#include "accounts/organisation_verification.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {
namespace {

void Click() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

// Flags are stored as the words "true" and "false", the same spelling the server's answers are
// compared with in Apply.
QString Flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

QString EditProfileJSONAPI::ToJson() const {
  Json body = Json::object();
  auto text = [&body](const char* key, const QString& value) { body[key] = value.toStdString(); };
  text("username", username);
  text("rank", rank);
  text("name", name);
  text("email", email);
  text("phone", phone);
  text("countrycode", countrycode);
  text("crewid", crewid);
  text("dob", dob);
  text("version", version);
  return QString::fromStdString(DumpJson(body));
}

// The organisation list has its default value before this body runs, so it can be handed over
// here; the ranks come from the session and are set at each opening.
ProfileEdit::ProfileEdit(UserManagementController& umc, QObject* parent)
    : QObject(parent),
      lift(new KeyboardLift(umc.device(), 396, {EditEmailId, EditPhoneNum}, this)),
      umc_(umc) {
  EditEmailId->SetKind(QStringLiteral("email"));
  EditPhoneNum->SetKind(QStringLiteral("phone"));
  for (Field* f : {EditDDInput, EditMMInput, EditYYYYInput}) {
    f->SetKind(QStringLiteral("number"));
    // Four digits for the year, two each for day and month.
    f->SetMaxLength(f == EditYYYYInput ? 4 : 2);
  }
  EditError->SetVisible(false);
  EditOrganisationDd->SetOptions(EditOrgDdlist);
}

void ProfileEdit::ShowEditProfilerPanel() {
  ContactVerification& contacts = *umc_.contacts();
  contacts.noMailVerify = contacts.noNumVerify = false;
  const Session& s = umc_.gd().session;
  // Both flags are saved before the handlers below can clear them in the session; every later
  // restore relies on these copies.
  TempMailVerified = s.isMailVerified;
  TempPhVerified = s.isPhVerified;
  Domain->SetText(s.Domain);
  // Outside the Home scene just the notice opens and the form is not filled.
  if (umc_.engine().SceneName() != QLatin1String("Home")) return ShowGameplayEditProfilePanel();
  Click();
  EditFullName->SetText(s.userFirstName + QLatin1Char(' ') + s.userSecondName);
  // A player signed in through a provider sees an empty address field; EditProfile puts the stored
  // address back before sending.
  EditEmailId->SetText(s.isUserSSO ? QString() : s.userEmailAddress);
  // The stored number begins with its country code, which is cut off by length: "+4412345" with
  // code "+44" gives "12345". A number shorter than the code cannot contain it and is shown whole.
  const QString number = s.userPhoneNumber.size() < s.countryCode.size()
                             ? s.userPhoneNumber
                             : s.userPhoneNumber.mid(s.countryCode.size());
  // Keeps the number without its code, since EditProfileEndValueChange compares the typed text
  // with it.
  umc_.gd().session.UserPhoneNum = number;
  EditPhoneNum->SetText(number);
  umc_.countries()->EditCountryCode(s.countryCode);
  EditCrewId->SetText(s.CrewId);
  EditError->SetText(QString());
  EditError->SetVisible(false);
  // What the server verified is locked.
  EditEmailId->SetInteractable(!s.isMailVerified);
  // For a verified address the guard starts set, so EditProfileMailValueChange does nothing until
  // EditProfileMailEndValueChange has released it.
  MailOnce = s.isMailVerified;
  MailVerified->SetVisible(s.isMailVerified);
  PhoneVerified->SetVisible(s.isPhVerified);
  const bool crew = s.isCrewIdVerified;
  CrewIdVerified->SetVisible(crew);
  // A verified crew id locks the personal data along with it: name, birth date and, below, the
  // rank.
  for (Field* f : {EditCrewId, EditFullName, EditDDInput, EditMMInput, EditYYYYInput})
    f->SetInteractable(!crew);
  EditRankDd->SetInteractable(!crew);
  // A verified crew id, or a proven firm address, settles the organisation.
  EditOrganisationDd->SetInteractable(!crew && !umc_.DisableCLDMVeri);
  EditRankDd->SetOptions(s.RankList);
  // A rank missing from the list gives index -1, while the text beside it still shows the stored
  // rank.
  EditRankDd->SetIndex(int(s.RankList.indexOf(s.rank)));
  EditRankText->SetText(s.rank);
  SetOrgInDropDown();
  // The date is stored as month/day/year: "03/25/1990" puts 25 in the day field and 03 in the
  // month field. An empty date splits into one piece, not three, and leaves all fields blank.
  const QStringList dob = s.userDOB.split(QLatin1Char('/'));
  const bool dated = dob.size() == 3;
  EditDDInput->SetText(dated ? dob[1] : QString());
  EditMMInput->SetText(dated ? dob[0] : QString());
  EditYYYYInput->SetText(dated ? dob[2] : QString());
  EditUserDetailPanel->Show();
}

// Apply calls this too, when the form may already be closed; the early return avoids a second
// click sound. The phone check runs before hiding so that a number typed back regains its mark.
void ProfileEdit::HideEditProfilerPanel() {
  if (!EditUserDetailPanel->active()) return;
  Click();
  EditProfileEndValueChange();
  EditUserDetailPanel->Hide();
}

void ProfileEdit::ShowGameplayEditProfilePanel() {
  Click();
  GameplayConfirmEditPanel->Show();
}

void ProfileEdit::HideGameplayEditProfileConfirmPanel() {
  Click();
  GameplayConfirmEditPanel->Hide();
}

void ProfileEdit::OnSelectOrganisation(int index) {
  EditOrganisationDd->SetIndex(index);
  EditOrgText->SetText(EditOrganisationDd->Current());
  OrganisationVerification& organisation = *umc_.organisation();
  if (organisation.OnchnageUpdateOrg()) return organisation.showVerifyOrganisationPopUp();
  // The list is not sent with the profile: a pick that starts nothing shows the stored organisation again.
  SetOrgInDropDown();
}

void ProfileEdit::SetOrgInDropDown() {
  const qsizetype at = EditOrgDdlist.indexOf(umc_.gd().session.Organization);
  // An organisation that is not in the list leaves the current selection as it is.
  if (at < 0) return;
  EditOrganisationDd->SetIndex(int(at));
  EditOrgText->SetText(EditOrgDdlist[at]);
}

// Runs on each change but acts on the first one only; PhoneNumOnce stays set until editing ends,
// which spares the store repeated writes.
void ProfileEdit::EditProfileValueChange() {
  if (PhoneNumOnce) return;
  PhoneNumOnce = true;
  PhoneVerified->SetVisible(false);
  umc_.gd().session.isPhVerified = false;
  umc_.store().SetString("IsMobileNumVerified", Flag(false));
}

void ProfileEdit::EditProfileEndValueChange() {
  PhoneNumOnce = false;
  Session& s = umc_.gd().session;
  // Restores the mark only if the number was verified at opening and reads the same again: with
  // "12345" verified, ending on "1234" stays unverified and ending on "12345" is verified.
  if (!TempPhVerified || EditPhoneNum->text() != s.UserPhoneNum) return;
  s.isPhVerified = true;
  umc_.store().SetString("IsMobileNumVerified", Flag(true));
  PhoneVerified->SetVisible(true);
}

// Works like the phone handler, and also unlocks the address field, which is locked while its
// address counts as verified.
void ProfileEdit::EditProfileMailValueChange() {
  if (MailOnce) return;
  MailOnce = true;
  MailVerified->SetVisible(false);
  EditEmailId->SetInteractable(true);
  umc_.gd().session.isMailVerified = false;
  umc_.store().SetString("IsmailVerified", Flag(false));
}

// The address is compared with the one in the session, which Apply replaces only after a
// successful update. A match locks the field again.
void ProfileEdit::EditProfileMailEndValueChange() {
  MailOnce = false;
  Session& s = umc_.gd().session;
  if (!TempMailVerified || EditEmailId->text() != s.userEmailAddress) return;
  s.isMailVerified = true;
  umc_.store().SetString("IsmailVerified", Flag(true));
  MailVerified->SetVisible(true);
  EditEmailId->SetInteractable(false);
}

// Typing changes the flags in both session and store at once, so both have to be put back when the
// edit is abandoned. The panel itself is not hidden here.
void ProfileEdit::OnClickCloseBtnofEditProfile() {
  Session& s = umc_.gd().session;
  s.isPhVerified = TempPhVerified;
  s.isMailVerified = TempMailVerified;
  umc_.store().SetString("IsMobileNumVerified", Flag(s.isPhVerified));
  umc_.store().SetString("IsmailVerified", Flag(s.isMailVerified));
}

void ProfileEdit::OnSelectRank(int index) {
  EditRankDd->SetIndex(index);
  EditRankText->SetText(EditRankDd->Current());
}

void ProfileEdit::ShowEditError(const QString& message) {
  EditError->SetText(message);
  EditError->SetVisible(true);
}

void ProfileEdit::EditProfile() {
  ContactVerification& contacts = *umc_.contacts();
  contacts.IsEditMailVerified = contacts.IsEditPhNumVerified = contacts.noMailVerify = contacts.noNumVerify =
      false;
  const Session& s = umc_.gd().session;
  // An empty rank or crew id falls back to the stored one, so a blank field does not erase it. The
  // name has no such fallback.
  tempeditrank = EditRankText->text().isEmpty() ? s.rank : EditRankText->text();
  tempCrewId = EditCrewId->text().isEmpty() ? s.CrewId : EditCrewId->text();
  tempeditfullname = EditFullName->text();
  // Needed before the address is read, because the form opened with this field empty for such
  // players.
  if (s.isUserSSO) EditEmailId->SetText(s.userEmailAddress);
  const QString email = EditEmailId->text();
  if (email.isEmpty() && EditPhoneNum->text().isEmpty()) {
    isFromOtpPanel = true;
    return ShowEditError(QStringLiteral("Please enter email address or mobile number."));
  }
  if (email.isEmpty()) {
    isFromOtpPanel = false;
    return SendingDataOfEditprofile();
  }
  if (!FormChecks::isValidMailFormat(email)) {
    isFromOtpPanel = true;
    return ShowEditError(QStringLiteral("Invalid email address format."));
  }
  if (tempeditfullname.isEmpty()) return ShowEditError(QStringLiteral("Please enter your full name."));
  // This text counts as no rank chosen. It is not empty, so the fallback above lets it through.
  if (EditRankText->text() == QLatin1String("Select Rank")) {
    isFromOtpPanel = true;
    return ShowEditError(QStringLiteral("Please select a rank."));
  }
  isFromOtpPanel = false;
  EditError->SetText(QString());
  EditError->SetVisible(false);
  SendingDataOfEditprofile();
}

void ProfileEdit::SendingDataOfEditprofile() {
  // A date counts only when all three parts are filled; a lone year is sent as an empty date.
  // Parts "25", "03" and "1990" become "03/25/1990", the order in which the form splits it again.
  const bool dated =
      !EditDDInput->text().isEmpty() && !EditMMInput->text().isEmpty() && !EditYYYYInput->text().isEmpty();
  tempEdit_dob = dated ? EditMMInput->text() + QLatin1Char('/') + EditDDInput->text() + QLatin1Char('/') +
                             EditYYYYInput->text()
                       : QString();
  umc_.shell().ActivateLoadingBar();
  const QString code = umc_.countries()->editCodeLabelText->text();
  // Without a number the code is left out as well, so the server never gets a bare country code as
  // a phone number.
  tempEditCC = EditPhoneNum->text().isEmpty() ? QString() : code;
  TempMobilenum = EditPhoneNum->text().isEmpty() ? QString() : code + EditPhoneNum->text();
  const Session& s = umc_.gd().session;
  // Nine strings matched by position; the order must follow the struct's fields.
  const EditProfileJSONAPI body{s.userName,          tempeditrank,  tempeditfullname,
                                EditEmailId->text(), TempMobilenum, tempEditCC,
                                tempCrewId,          tempEdit_dob,  s.ApplicationVersion};
  AnswerSteps steps;
  steps.success = [this](const Json& answer) { Apply(answer); };
  steps.failure = [this](const Json& answer, const QString& message) {
    umc_.gd().session.Domain = AnswerText(answer, "domain");
    ShowEditError(message);
  };
  Endpoint endpoint{QStringLiteral("/tesswebservice/qdr_update_profile.php"), 120};
  endpoint.reminder = true;
  umc_.StartRoutine(umc_.request().Post(endpoint, body.ToJson(), steps));
}

// Takes over an accepted update. Comparisons with the old values come before the writes that
// replace them, and the sign-out or login comes last.
void ProfileEdit::Apply(const Json& answer) {
  GameData& gd = umc_.gd();
  Session& s = gd.session;
  KeyValueStore& store = umc_.store();
  s.Domain = AnswerText(answer, "domain");
  // Closing may set the phone flag back to verified, so it has to happen before the server's flags
  // are written below.
  HideEditProfilerPanel();
  // Must be read before the new rank is stored further down, or the two would always be equal.
  const bool rankChanged = store.GetString("rank") != tempeditrank;
  const QString code = umc_.countries()->editCodeLabelText->text();
  // The answer is applied first, so that a rank change signs out of a profile that is already whole.
  s.isMailVerified = AnswerText(answer, "IsEmailVarified") == QLatin1String("true");
  const QString crew = AnswerText(answer, "IsCrewidVarified");
  // Any other answer keeps the current crew id standing, whereas for mail and phone everything but
  // "true" counts as unverified.
  if (crew == QLatin1String("true") || crew == QLatin1String("false")) s.isCrewIdVerified = crew == "true";
  s.isPhVerified = AnswerText(answer, "IsPhoneVarified") == QLatin1String("true");
  // The new organisation is only compared, not written to the session here.
  const bool organisationChanged = AnswerText(answer, "organization") != s.Organization;
  s.CrewId = tempCrewId;
  s.rank = tempeditrank;
  s.userEmailAddress = EditEmailId->text();
  // With a blank number this is the code alone; the next opening cuts it off by length and shows a
  // blank field again.
  s.userPhoneNumber = code + EditPhoneNum->text();
  s.countryCode = code;
  umc_.countries()->EditCountryCode(code);
  gd.userranktext->SetText(QStringLiteral("Rank: ") + tempeditrank);
  gd.HeaderUsernameString(tempeditfullname.toUpper());
  gd.usernameUserDetails->SetText(tempeditfullname.toUpper());
  s.userFirstName = AnswerText(answer, "firstname");
  s.userSecondName = AnswerText(answer, "lastname");
  s.userDOB = tempEdit_dob;
  // The store gets the same values as the session, now that all of them are settled.
  store.SetString("IsmailVerified", Flag(s.isMailVerified));
  store.SetString("isCrewIdVerified", Flag(s.isCrewIdVerified));
  store.SetString("IsMobileNumVerified", Flag(s.isPhVerified));
  store.SetString("DOB", s.userDOB);
  store.SetString("CrewId", s.CrewId);
  store.SetString("Fname", s.userFirstName);
  store.SetString("Lname", s.userSecondName);
  store.SetString("rank", s.rank);
  store.SetString("email", s.userEmailAddress);
  store.SetString("phone", s.userPhoneNumber);
  store.SetString("countrycode", s.countryCode);
  store.SetString("Domain", s.Domain);
  if (rankChanged) {
    ShowConfirmProfiledataupdationPanel(
        QStringLiteral("Your profile data is updated successfully!\nSince you have updated your "
                       "rank,\nplease Sign In again."));
    // Signed out, there is nobody to sign in again in the background.
    umc_.signOutClickYes();
    // A rank change takes precedence: even if the organisation changed too, no background login is
    // started.
    return;
  }
  ShowConfirmProfiledataupdationPanel(QStringLiteral("Your profile data updated successfully!"));
  if (!organisationChanged) return;
  // The page shows the old organisation's standing; the re-login brings the new one.
  if (auto* player = umc_.shell().player) player->profile->OffProfilePanel();
  // Set before the login starts, so that it already runs as a background one.
  umc_.IsBackgroundLogin = true;
  umc_.form()->loginUserFromPlayerPref();
}

void ProfileEdit::ShowConfirmProfiledataupdationPanel(const QString& text) {
  Click();
  confirmprofiledataupdationText->SetText(text);
  confirmprofiledataupdationpanel->Show();
  // The coroutine gets the panel as a parameter because that is copied into its frame; a capture
  // would be gone after this statement. If the panel is destroyed within the 4 seconds, the
  // pointer reads null.
  umc_.StartRoutine([](QPointer<Panel> shown) -> Routine {
    co_await Wait{4};
    if (shown && shown->active() && int(shown->opacity()) == 1) shown->Hide();
  }(confirmprofiledataupdationpanel));
}

void ProfileEdit::onclickconfirmprofilaupdationpanel() {
  Click();
  confirmprofiledataupdationpanel->Hide();
}

}  // namespace km
