/*
 * Verifies an email address or phone number with a code sent by the server. An entry point checks
 * its field, marks the channel and posts the contact to kSendPath; the answer restarts the
 * countdown and opens the code panel. verifyEditOTP posts the typed code to kCheckPath, and
 * success goes to ProfileChecked or PanelChecked, which copy the contact into the session and the
 * store. The channels share one code panel and one countdown, so the flags written by Mark decide
 * what a resend or a check refers to.
 */
#include "accounts/contact_verification.h"

#include "accounts/country_codes.h"
#include "accounts/form_checks.h"
#include "accounts/login_form.h"
#include "accounts/organisation_verification.h"
#include "accounts/profile_edit.h"
#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {
namespace {

const QString kSendPath = QStringLiteral("/tesswebservice/qdr_send_otp_verify_email_phone.php");
const QString kCheckPath = QStringLiteral("/tesswebservice/qdr_email_phone_verification.php");

void Click() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

QString Record(std::initializer_list<std::pair<const char*, QString>> members) {
  Json body = Json::object();
  for (const auto& [key, value] : members) body[key] = value.toStdString();
  return QString::fromStdString(DumpJson(body));
}

// An empty text hides the line as well as clearing it, so callers pass QString() to remove an old
// error.
void Say(Label* line, const QString& text) {
  line->SetText(text);
  line->SetVisible(!text.isEmpty());
}

}  // namespace

QString EditProfileMailOtp::ToJson() const { return Record({{"userid", userid}, {"email", email}}); }
QString EditProfileMobileNumOTP::ToJson() const {
  return Record({{"userid", userid}, {"phone", phone}, {"countrycode", countrycode}});
}
QString EditProfileMailOtpSend::ToJson() const {
  return Record({{"userid", userid}, {"email", email}, {"otp", otp}, {"version", version}});
}
QString EditProfileMobileNumOTPSend::ToJson() const {
  return Record({{"userid", userid}, {"phone", phone}, {"countrycode", countrycode}, {"otp", otp}});
}

ContactVerification::ContactVerification(Engine& engine, UserManagementController& umc, QObject* parent)
    : Behaviour(engine, parent), umc_(umc) {
  EditOTPInputField->SetKind(QStringLiteral("number"));
  EditOTPInputField->SetPlaceholder(QStringLiteral("Code"));
  verifyEmailId->SetKind(QStringLiteral("email"));
  verifyEmailId->SetPlaceholder(QStringLiteral("Email address"));
  verifyPhoneNum->SetKind(QStringLiteral("phone"));
  verifyPhoneNum->SetPlaceholder(QStringLiteral("Mobile number"));
  resendButtonEditOTP->SetVisible(false);
  verifyLaterButton->SetVisible(false);
}

// Changes nothing until a Reset has started the countdown, which stops by itself when the time is
// up.
void ContactVerification::Update() { countdown.Step(engine().clock().Delta()); }

// Reads the channel back from the flags. IsFromVerCldmMail comes first because Mark sets
// IsEditMailVerified for the firm mail too; tested the other way round, FirmMail would be taken
// for EditMail.
ContactVerification::Channel ContactVerification::Marked() const {
  if (IsFromVerCldmMail) return Channel::FirmMail;
  if (IsEditMailVerified) return Channel::EditMail;
  if (IsEditPhNumVerified) return Channel::EditPhone;
  if (noMailVerify) return Channel::PanelMail;
  if (noNumVerify) return Channel::PanelPhone;
  return Channel::None;
}

// Writes all the flags that Marked reads, so marking one channel unmarks the one before.
void ContactVerification::Mark(Channel channel) {
  IsFromVerCldmMail = channel == Channel::FirmMail;
  IsEditMailVerified = channel == Channel::FirmMail || channel == Channel::EditMail;
  IsEditPhNumVerified = channel == Channel::EditPhone;
  noMailVerify = channel == Channel::PanelMail;
  noNumVerify = channel == Channel::PanelPhone;
}

void ContactVerification::VeriEditMail() {
  ProfileEdit& profile = *umc_.profile();
  const QString mail = profile.EditEmailId->text();
  if (mail.isEmpty() || !FormChecks::isValidMailFormat(mail)) {
    // Drops the mark of an earlier attempt, so Marked no longer gives EditMail for an address that
    // was refused.
    IsEditMailVerified = false;
    return profile.ShowEditError(mail.isEmpty() ? QStringLiteral("Please enter email address")
                                                : QStringLiteral("Invalid email address format."));
  }
  Mark(Channel::EditMail);
  SendMailIdToVerify(mail);
}

void ContactVerification::VeriEditPhoneNum() {
  ProfileEdit& profile = *umc_.profile();
  if (profile.EditPhoneNum->text().isEmpty()) {
    IsEditPhNumVerified = false;
    return profile.ShowEditError(QStringLiteral("Please enter mobile number."));
  }
  Mark(Channel::EditPhone);
  SendPhone(umc_.countries()->editCodeLabelText->text(), profile.EditPhoneNum->text());
}

void ContactVerification::VeriCLDMMail() {
  OrganisationVerification& org = *umc_.organisation();
  const QString mail = org.cldmMail->text();
  bool firm = false;
  // Empty entries are skipped because contains() is true for an empty string, which would let
  // every address match: with the list {""} firm stays false.
  for (const QString& domain : umc_.CLDMaildom) firm = firm || (!domain.isEmpty() && mail.contains(domain));
  if (!mail.isEmpty() && FormChecks::isValidMailFormat(mail) && firm) {
    Mark(Channel::FirmMail);
    return SendMailIdToVerify(mail);
  }
  // Both are cleared because FirmMail sets both; leaving the second would turn the channel into
  // EditMail.
  IsFromVerCldmMail = IsEditMailVerified = false;
  Say(org.cldmMailErr, mail.isEmpty() ? QStringLiteral("Please enter email address")
                                      : QStringLiteral("Please enter valid CLDM email id."));
}

void ContactVerification::ToVerifyEditMAilOtp() {
  const QString mail = verifyEmailId->text();
  if (!FormChecks::isValidMailFormat(mail)) {
    noMailVerify = false;
    return Say(verifyEditError, QStringLiteral("Please enter valid email address"));
  }
  Mark(Channel::PanelMail);
  SendMailIdToVerify(mail);
}

void ContactVerification::ToVerifyPhoneOtp() {
  if (verifyPhoneNum->text().isEmpty()) {
    noNumVerify = false;
    return Say(verifyEditError, QStringLiteral("Please enter mobile number."));
  }
  Mark(Channel::PanelPhone);
  SendPhone(umc_.countries()->noNumDropdownLabelText->text(), verifyPhoneNum->text());
}

void ContactVerification::SendMailIdToVerify(const QString& mailId) {
  umc_.shell().ActivateLoadingBar();
  StartRoutine(EditOTP(EditProfileMailOtp{umc_.gd().session.userId, mailId}.ToJson()));
}

void ContactVerification::SendPhone(const QString& code, const QString& number) {
  ProfileEdit& profile = *umc_.profile();
  // Both values outlive this call: the EditPhone resend and check read them, so they refer to the
  // number the code was sent to even if the field is edited. With code "+44" and number
  // "7700900123", TempMobilenum becomes "+447700900123" and tempEditCC "+44".
  profile.tempEditCC = code;
  profile.TempMobilenum = code + number;
  umc_.shell().ActivateLoadingBar();
  StartRoutine(
      EditOTP(EditProfileMobileNumOTP{umc_.gd().session.userId, profile.TempMobilenum, code}.ToJson()));
}

Routine ContactVerification::EditOTP(QString data) {
  AnswerSteps steps;
  steps.success = [this](const Json&) {
    countdown.Reset();
    // A resend while the panel is open restarts the countdown and keeps what was typed.
    if (!EditGetOTPPanel->active()) ShowEditOTPPanel();
  };
  steps.failure = [this](const Json&, const QString& text) {
    // The firm mail has its own error line; for the other channels both the profile form and the
    // verification panel get the text, so no choice between them is needed here.
    if (Marked() == Channel::FirmMail) return Say(umc_.organisation()->cldmMailErr, text);
    umc_.profile()->ShowEditError(text);
    Say(verifyEditError, text);
  };
  return umc_.request().Post({kSendPath, 60}, std::move(data), steps);
}

void ContactVerification::ShowEditOTPPanel() {
  Click();
  countdown.Reset();
  EditOTPInputField->SetText(QString());
  Say(ErrorOfOTPPanel, QString());
  EditGetOTPPanel->Show();
}

// Closes the code panel, also for both success handlers. The channel flags stay set and the
// contact fields stay filled, so PanelChecked can still read its fields afterwards.
void ContactVerification::OnClickEditOTPPanel() {
  Click();
  countdown.Stop();
  EditOTPInputField->SetText(QString());
  if (EditGetOTPPanel->active()) EditGetOTPPanel->Hide();
}

void ContactVerification::ResendEditOTP() {
  const ProfileEdit& profile = *umc_.profile();
  switch (Marked()) {
    case Channel::FirmMail:
      return SendMailIdToVerify(umc_.organisation()->cldmMail->text());
    case Channel::EditMail:
      return SendMailIdToVerify(profile.EditEmailId->text());
    case Channel::EditPhone:
      umc_.shell().ActivateLoadingBar();
      // Sends the kept number and dial code again; going through SendPhone would join the dial
      // code to TempMobilenum a second time.
      StartRoutine(
          EditOTP(EditProfileMobileNumOTP{umc_.gd().session.userId, profile.TempMobilenum, profile.tempEditCC}
                      .ToJson()));
      return;
    case Channel::PanelMail:
      return ToVerifyEditMAilOtp();
    case Channel::PanelPhone:
      return ToVerifyPhoneOtp();
    case Channel::None:
      return;
  }
}

void ContactVerification::verifyEditOTP() {
  const Channel channel = Marked();
  // No mark means no contact to check; the None case in the switch below only completes it.
  if (channel == Channel::None) return;
  const QString code = EditOTPInputField->text();
  if (code.isEmpty()) return Say(ErrorOfOTPPanel, QStringLiteral("Please enter OTP"));
  const Session& s = umc_.gd().session;
  const ProfileEdit& profile = *umc_.profile();
  const QString noNumCode = umc_.countries()->noNumDropdownLabelText->text();
  QString data;
  switch (channel) {
    case Channel::FirmMail:
      data =
          EditProfileMailOtpSend{s.userId, umc_.organisation()->cldmMail->text(), code, s.ApplicationVersion}
              .ToJson();
      break;
    case Channel::EditMail:
      data =
          EditProfileMailOtpSend{s.userId, profile.EditEmailId->text(), code, s.ApplicationVersion}.ToJson();
      break;
    case Channel::EditPhone:
      // TempMobilenum already includes the dial code, whereas the panel's number is joined with it
      // below.
      data = EditProfileMobileNumOTPSend{s.userId, profile.TempMobilenum, profile.tempEditCC, code}.ToJson();
      break;
    case Channel::PanelMail:
      // The verification panel sends an empty version; the two profile mail channels send the
      // application's.
      data = EditProfileMailOtpSend{s.userId, verifyEmailId->text(), code, QString()}.ToJson();
      break;
    case Channel::PanelPhone:
      data =
          EditProfileMobileNumOTPSend{s.userId, noNumCode + verifyPhoneNum->text(), noNumCode, code}.ToJson();
      break;
    case Channel::None:
      return;
  }
  umc_.shell().ActivateLoadingBar();
  Check(channel, data);
}

// Posts the code and captures the channel by value in the success step, so an answer is handled
// for the channel it was asked for even if Mark has run since.
void ContactVerification::Check(Channel channel, const QString& data) {
  const bool fromProfile =
      channel == Channel::FirmMail || channel == Channel::EditMail || channel == Channel::EditPhone;
  AnswerSteps steps;
  steps.success = [this, channel, fromProfile](const Json& answer) {
    if (fromProfile)
      ProfileChecked(channel, answer);
    else
      PanelChecked(channel, answer);
  };
  steps.failure = [this, fromProfile](const Json&, const QString& text) {
    // ProfileChecked sets this to true; a refusal takes it back, and the text is shown on the code
    // panel.
    if (fromProfile) umc_.profile()->isFromOtpPanel = false;
    Say(ErrorOfOTPPanel, text);
  };
  umc_.StartRoutine(umc_.request().Post({kCheckPath, 120}, data, steps));
}

void ContactVerification::ProfileChecked(Channel channel, const Json& answer) {
  GameData& gd = umc_.gd();
  Session& s = gd.session;
  KeyValueStore& store = umc_.store();
  ProfileEdit& profile = *umc_.profile();
  profile.isFromOtpPanel = true;
  if (profile.EditUserDetailPanel->active()) {
    profile.HideEditProfilerPanel();
    // The shell's player can be null, so the profile panel is switched off only if there is one.
    if (auto* player = umc_.shell().player) player->profile->OffProfilePanel();
  }
  const QString code = umc_.countries()->editCodeLabelText->text();
  if (channel == Channel::FirmMail) {
    s.userEmailAddress = umc_.organisation()->cldmMail->text();
    umc_.organisation()->HideVerifyOrganisationPopUp();
  } else if (channel == Channel::EditMail) {
    s.userEmailAddress = profile.EditEmailId->text();
  } else {
    s.userPhoneNumber = code + profile.EditPhoneNum->text();
    s.countryCode = code;
    umc_.countries()->EditCountryCode(code);
  }
  const QString organisation = AnswerText(answer, "organization");
  const bool firm = organisation == QLatin1String("Caldmoor") && umc_.GetIfCLDMDom();
  // A firm mail goes through even if the organisation is unchanged: with "Caldmoor" in both the
  // answer and the session, firm being true still starts the sign-in. When firm is false, an equal
  // name skips the block.
  if (firm || organisation != s.Organization) {
    s.Organization = organisation;
    store.SetString("Organization", organisation);
    umc_.DisableCLDMVeri = firm;
    StoreArrays::SetBool(store, "DisableCLDMVeri", firm);
    // The new organisation brings its own configuration with a sign-in in the background.
    umc_.IsBackgroundLogin = true;
    umc_.form()->loginUserFromPlayerPref();
  }
  OnClickEditOTPPanel();
  profile.ShowConfirmProfiledataupdationPanel(AnswerText(answer, "message"));
  Say(ErrorOfOTPPanel, QString());
  if (channel == Channel::EditPhone) {
    s.isPhVerified = true;
    store.SetString("IsMobileNumVerified", QStringLiteral("true"));
    store.SetString("phone", s.userPhoneNumber);
    store.SetString("countrycode", s.countryCode);
  } else {
    s.isMailVerified = true;
    store.SetString("IsmailVerified", QStringLiteral("true"));
    store.SetString("email", s.userEmailAddress);
  }
}

// The counterpart of ProfileChecked for the verification panel: it has no organisation step and
// starts no sign-in.
void ContactVerification::PanelChecked(Channel channel, const Json& answer) {
  Session& s = umc_.gd().session;
  KeyValueStore& store = umc_.store();
  OnClickEditOTPPanel();
  HideVerifyMailNumPanel();
  umc_.profile()->ShowConfirmProfiledataupdationPanel(AnswerText(answer, "message"));
  if (channel == Channel::PanelMail) {
    s.userEmailAddress = verifyEmailId->text();
    s.isMailVerified = true;
    store.SetString("IsmailVerified", QStringLiteral("true"));
    store.SetString("email", s.userEmailAddress);
    return;
  }
  const QString code = umc_.countries()->noNumDropdownLabelText->text();
  s.userPhoneNumber = code + verifyPhoneNum->text();
  s.countryCode = code;
  umc_.countries()->EditCountryCode(code);
  s.isPhVerified = true;
  store.SetString("IsMobileNumVerified", QStringLiteral("true"));
  store.SetString("phone", s.userPhoneNumber);
  store.SetString("countrycode", s.countryCode);
}

void ContactVerification::showVerifyMailNumPanel() {
  const Session& s = umc_.gd().session;
  // One verified contact is enough to keep the panel away.
  if (s.isMailVerified || s.isPhVerified) return;
  IsEditMailVerified = IsEditPhNumVerified = noMailVerify = noNumVerify = false;
  message->SetText(QStringLiteral("Hello ") + s.userName +
                   QStringLiteral(" ! \nPlease verify your phone or email to continue."));
  Say(verifyEditError, QString());
  // The dial code starts at the player's own, so that a number typed at once goes where it should.
  Label* code = umc_.countries()->noNumDropdownLabelText;
  // Only an empty label is filled, so a code chosen earlier survives reopening the panel.
  if (code->text().isEmpty()) code->SetText(s.countryCode);
  NoNumMailVerifyPanel->Show();
}

void ContactVerification::HideVerifyMailNumPanel() {
  if (NoNumMailVerifyPanel->active()) NoNumMailVerifyPanel->Hide();
}

// Closes the code panel as OnClickEditOTPPanel does but without its sound, then the verification
// panel, and leaves the session and the store alone.
void ContactVerification::Clear() {
  countdown.Stop();
  EditOTPInputField->SetText(QString());
  if (EditGetOTPPanel->active()) EditGetOTPPanel->Hide();
  HideVerifyMailNumPanel();
}

}  // namespace km
