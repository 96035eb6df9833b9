/*
 * Takes a new player from the sign-up panel through the code panel to the registration form.
 * GetOTP checks the name and address and asks the server for the codes; a successful answer
 * restarts the countdown and opens the code panel. verifyOTP keeps the typed codes in the session,
 * and RegisterUser sends them to the server with the form. The address and number the codes were
 * requested for stay in tempemailid, TempMobilenum and TempCC between these steps. A firm e-mail
 * address locks the organisation, which changes both the form's checks and what follows a
 * successful registration.
 */
#include "accounts/registration.h"

#include "accounts/country_codes.h"
#include "accounts/form_checks.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {
namespace {

// Compared with the organisation label's text in several places, so it must stay equal to the
// entry in OrgTypes.
const QString kCaldmoor = QStringLiteral("Caldmoor");
const QString kBothCodesPrompt = QStringLiteral("Please enter mobile OTP or email OTP or both.");
const QString kVerifiedPrompt = QStringLiteral(
    "We will use only verified mode of communication (email/phone) to send OTP and other information.");

void Click() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

// A missing key, or a value that is no array, gives an empty list; entries that are not strings
// are dropped, so ["a", 5, "b"] becomes a, b.
QStringList Strings(const Json& answer, const char* key) {
  QStringList out;
  const auto it = answer.find(key);
  if (it == answer.end() || !it->is_array()) return out;
  for (const Json& item : *it)
    if (item.is_string()) out.append(QString::fromStdString(item.get<std::string>()));
  return out;
}

QString Text(const Json& answer, const char* key) { return AnswerText(answer, key); }

}  // namespace

QString OTPJSONAPI::ToJson() const {
  Json body = Json::object();
  body["phone"] = phone.toStdString();
  body["email"] = email.toStdString();
  body["username"] = username.toStdString();
  body["countrycode"] = countrycode.toStdString();
  return QString::fromStdString(DumpJson(body));
}

// Writes each key even when its value is empty, so a member left unset goes out as empty text
// instead of being absent.
QString RegisterUserJSONAPI::ToJson() const {
  Json body = Json::object();
  auto text = [&body](const char* key, const QString& value) { body[key] = value.toStdString(); };
  text("phone", phone);
  text("name", name);
  text("lastname", lastname);
  text("rank", rank);
  text("email_otp", email_otp);
  text("phone_otp", phone_otp);
  text("email", email);
  text("username", username);
  text("password", password);
  text("origanization", origanization);
  text("countrycode", countrycode);
  text("crewid", crewid);
  text("dob", dob);
  text("version", version);
  return QString::fromStdString(DumpJson(body));
}

// Each lift is given the fields of one page; a field added to a page must also join that page's
// list to be kept above the keyboard.
Registration::Registration(Engine& engine, UserManagementController& umc, QObject* parent)
    : Behaviour(engine, parent),
      signUpLift(new KeyboardLift(umc.device(), 396,
                                  {UsernameOtpInputBox, EmailOtpInputBox, mobileNumberOtpInputBox}, this)),
      codeLift(new KeyboardLift(umc.device(), 396, {OTPMailINputBox, OTPInputBox}, this)),
      registerLift(new KeyboardLift(umc.device(), 463,
                                    {firstnameInputBox, DDInputField, MMInputField, YYYYInputField,
                                     crewIdInputField, passwordRegisterInputBox, confirmPasswordInputBox},
                                    this)),
      umc_(umc) {
  UsernameOtpInputBox->SetPlaceholder(QStringLiteral("User name"));
  EmailOtpInputBox->SetPlaceholder(QStringLiteral("Email address"));
  EmailOtpInputBox->SetKind(QStringLiteral("email"));
  mobileNumberOtpInputBox->SetPlaceholder(QStringLiteral("Mobile number (optional)"));
  mobileNumberOtpInputBox->SetKind(QStringLiteral("phone"));
  OTPMailINputBox->SetKind(QStringLiteral("number"));
  OTPInputBox->SetKind(QStringLiteral("number"));
  for (Field* f : {DDInputField, MMInputField}) {
    f->SetKind(QStringLiteral("number"));
    f->SetMaxLength(2);
  }
  YYYYInputField->SetKind(QStringLiteral("number"));
  YYYYInputField->SetMaxLength(4);
  DDInputField->SetPlaceholder(QStringLiteral("DD"));
  MMInputField->SetPlaceholder(QStringLiteral("MM"));
  YYYYInputField->SetPlaceholder(QStringLiteral("YYYY"));
  passwordRegisterInputBox->SetKind(QStringLiteral("password"));
  confirmPasswordInputBox->SetKind(QStringLiteral("password"));
  for (Label* l : {errorphonenumtext, otpErrormessage, registerErorMessage}) l->SetVisible(false);
  SetOrganisationOptions(OrgTypes, true);
  // The prompt is the only entry until a send-code answer brings a rankList.
  RegisterRankDropdown->SetOptions({QStringLiteral("Select Rank")});
  RegisterRankDropdown->SetIndex(0);
  rankInputBox->SetText(QStringLiteral("Select Rank"));
  resendButton->SetVisible(false);
}

bool Registration::AnyOpen() const {
  return MoblieNoPanel->active() || DoubleOtpPanel->active() || SingleOtpPanel->active() ||
         RegistrationPanel->active();
}

// The session's copies of the codes go together with the fields, because RegisterUser sends the
// session's copies and would otherwise send those of an earlier attempt.
void Registration::ClearSecrets() {
  for (Field* f : {OTPMailINputBox, OTPInputBox, passwordRegisterInputBox, confirmPasswordInputBox})
    f->SetText(QString());
  umc_.gd().session.SubmitMailOTP.clear();
  umc_.gd().session.OTP.clear();
}

void Registration::ShowEnterMobileNoPanel() {
  Click();
  IsMailIdAdded = isMobileNumAdded = false;
  // The panel opens empty (the codes of an earlier attempt are gone with it).
  for (Field* f : {UsernameOtpInputBox, EmailOtpInputBox, mobileNumberOtpInputBox}) f->SetText(QString());
  errorphonenumtext->SetText(QString());
  errorphonenumtext->SetVisible(false);
  ClearSecrets();
  MoblieNoPanel->SetActive(true);
  umc_.shell().Loginpanel->SetActive(false);
}

void Registration::OnClickEnterMobileNoPanel() {
  Click();
  MoblieNoPanel->SetActive(false);
  umc_.shell().Loginpanel->SetActive(true);
}

// Serves the first request and the resend alike: both read the sign-up panel's fields, which keep
// their text while that panel is hidden. The checks run in order, and only the first problem found
// is shown.
void Registration::GetOTP() {
  Session& s = umc_.gd().session;
  ReadCountryCode& countries = *umc_.countries();
  s.registerNum = countries.LabelText->text() + mobileNumberOtpInputBox->text();
  resendButton->SetVisible(false);
  const QString name = UsernameOtpInputBox->text(), email = EmailOtpInputBox->text();
  QString problem = FormChecks::UsernameProblem(name);
  if (problem.isEmpty() && email.isEmpty()) problem = QStringLiteral("Please enter email address.");
  if (problem.isEmpty() && !FormChecks::isValidMailFormat(email))
    problem = QStringLiteral("Invalid email address format.");
  if (!problem.isEmpty()) {
    errorphonenumtext->SetText(problem);
    errorphonenumtext->SetVisible(true);
    // A resend comes from the code panel, which hides the sign-up panel: say it there too.
    if (otpPanel_ && otpPanel_->active()) {
      otpErrormessage->SetText(problem);
      otpErrormessage->SetVisible(true);
      // The button was hidden at the top of the method; without this the player could not ask
      // again from the code panel.
      resendButton->SetVisible(true);
    }
    return;
  }
  IsMailIdAdded = true;
  // Kept apart from the field, because the registration request must name the address the code was
  // requested for.
  tempemailid = email;
  const QString number = mobileNumberOtpInputBox->text();
  isMobileNumAdded = !number.isEmpty();
  // With "+91" in the label and 98765 typed, TempMobilenum becomes "+9198765" and TempCC "+91".
  // With no number typed both are empty.
  TempMobilenum = isMobileNumAdded ? countries.LabelText->text() + number : QString();
  TempCC = isMobileNumAdded ? countries.LabelText->text() : QString();
  // Replaces the value set at the top, so that a number left out is registered as empty text and
  // not as a bare country code.
  s.registerNum = TempMobilenum;
  umc_.shell().ActivateLoadingBar();
  StartRoutine(OTP(OTPJSONAPI{TempMobilenum, email, name, TempCC}.ToJson()));
}

// Posts the request and sorts the outcome: success opens the code panel and recognises a firm
// address, failure shows the message, and both take over the domain and rank lists of the answer.
// The steps look at the panels and fields as they are when the answer arrives, not as they were
// when the request was sent.
Routine Registration::OTP(QString body) {
  auto finished = [this] {
    // Every answer unlocks the organisation again; a new code proves a new address.
    umc_.DisableCLDMVeri = false;
    SetOrganisationOptions(OrgTypes, true);
    // Cleared before the success step searches the domains, which sets it again for a firm
    // address.
    IsMailVerified = false;
  };
  auto domains = [this](const Json& answer) {
    umc_.CLDMaildom = Strings(answer, "cl_email_domains");
    // The stored copy lets RememberedSignIn::Setdataofskiplogin bring the list back at a later
    // start. An answer without the key empties the list in both places.
    StoreArrays::SetStringArray(umc_.store(), QStringLiteral("CLDMailDomains"), umc_.CLDMaildom);
    if (answer.contains("rankList")) {
      // The prompt goes in front so that index 0 still means "nothing chosen", which RegisterUser
      // recognises by its text. An answer without rankList keeps the earlier options.
      umc_.gd().session.RankList = QStringList{QStringLiteral("Select Rank")} + Strings(answer, "rankList");
      RegisterRankDropdown->SetOptions(umc_.gd().session.RankList);
      RegisterRankDropdown->SetIndex(0);
    }
  };
  AnswerSteps steps;
  steps.success = [=, this](const Json& answer) {
    finished();
    domains(answer);
    countdown.Reset();
    // After a resend the code panel is already open and is left alone; ShowOTPPanel would empty
    // the phone code field.
    if (!(IsOtpAnelActive && otpPanel_ && otpPanel_->active())) ShowOTPPanel();
    // Empty entries are skipped because every address contains the empty text, which would turn
    // any player into a firm member.
    if (IsMailIdAdded)
      for (const QString& domain : umc_.CLDMaildom)
        if (!domain.isEmpty() && EmailOtpInputBox->text().contains(domain)) {
          // Only remembered here: verifyOTP locks the organisation once an e-mail code has been
          // entered.
          IsMailVerified = true;
          break;
        }
  };
  steps.failure = [=, this](const Json& answer, const QString& message) {
    finished();
    domains(answer);
    errorphonenumtext->SetText(message);
    errorphonenumtext->SetVisible(true);
    if (otpPanel_ && otpPanel_->active()) {
      otpErrormessage->SetText(message);
      otpErrormessage->SetVisible(true);
      resendButton->SetVisible(true);
    }
  };
  // This step receives no answer, so the domain and rank lists stay as they were.
  steps.noStatus = finished;
  return umc_.request().Post({QStringLiteral("/tesswebservice/qdr_send_otp.php"), 60}, std::move(body),
                             steps);
}

void Registration::ShowOTPPanel() {
  Click();
  IsOtpAnelActive = true;
  otpMobileText->SetText(QStringLiteral("Mobile: ") + TempMobilenum);
  otpEmailText->SetText(QStringLiteral("Email: ") + tempemailid);
  // Verify and continue take turns: verifyOTP swaps them once a code has been entered.
  verifyButton->SetVisible(true);
  continueButton->SetVisible(false);
  for (Picture* p : {MailVerifiedMark, MailNotVerifiedMark, PhoneVerifiedMark, PhoneNotVerifiedMark})
    p->SetVisible(false);
  // GetOTP insists on an address, so the number decides: with one typed the two-code panel opens,
  // without one the panel for the e-mail code alone.
  const bool both = IsMailIdAdded && isMobileNumAdded;
  otpPrompt->SetText(both ? kBothCodesPrompt : QStringLiteral("Please enter OTP"));
  otpMobileText->SetVisible(both);
  // verifyOTP compares this pointer with DoubleOtpPanel to know whether the phone code field
  // counts.
  otpPanel_ = both ? DoubleOtpPanel : SingleOtpPanel;
  otpErrormessage->SetText(QString());
  otpErrormessage->SetVisible(false);
  OTPInputBox->SetText(QString());
  MoblieNoPanel->SetActive(false);
  resendButton->SetVisible(false);
  OTPTimer->SetVisible(true);
  otpPanel_->SetActive(true);
}

void Registration::Update() { countdown.Step(engine().clock().Delta()); }

// Needs at least one code. The marks show which of the two was entered, and the codes wait in the
// session until RegisterUser sends them.
void Registration::verifyOTP() {
  const QString mailCode = OTPMailINputBox->text();
  // The one-code panel takes the e-mail code only.
  const QString phoneCode = otpPanel_ == DoubleOtpPanel ? OTPInputBox->text() : QString();
  if (mailCode.isEmpty() && phoneCode.isEmpty()) {
    otpErrormessage->SetText(QStringLiteral("Incorrect OTP."));
    otpErrormessage->SetVisible(true);
    MailNotVerifiedMark->SetVisible(true);
    PhoneNotVerifiedMark->SetVisible(true);
    return;
  }
  verifyButton->SetVisible(false);
  continueButton->SetVisible(true);
  countdown.Stop();
  resendButton->SetVisible(false);
  OTPTimer->SetVisible(false);
  otpPrompt->SetText(kVerifiedPrompt);
  Session& s = umc_.gd().session;
  s.SubmitMailOTP = mailCode;
  MailVerifiedMark->SetVisible(!mailCode.isEmpty());
  MailNotVerifiedMark->SetVisible(mailCode.isEmpty());
  // Both conditions are needed: an address in a firm domain and an e-mail code. With a phone code
  // alone the organisation stays open to choice.
  if (!mailCode.isEmpty() && IsMailVerified) DisableCldmAccountVerification();
  s.OTP = phoneCode;
  PhoneVerifiedMark->SetVisible(!phoneCode.isEmpty());
  PhoneNotVerifiedMark->SetVisible(phoneCode.isEmpty());
  otpErrormessage->SetVisible(false);
}

void Registration::ShowRegistrationPanel() {
  Click();
  if (otpPanel_) otpPanel_->SetActive(false);
  // Only the fields are emptied. ClearSecrets would also erase the session's codes, which
  // RegisterUser still has to send.
  OTPMailINputBox->SetText(QString());
  OTPInputBox->SetText(QString());
  Onenableregisterpanel();
  RegistrationPanel->SetActive(true);
}

void Registration::Onenableregisterpanel() {
  for (Field* f : {DDInputField, MMInputField, YYYYInputField, crewIdInputField, firstnameInputBox,
                   passwordRegisterInputBox, confirmPasswordInputBox})
    f->SetText(QString());
  RegisterRankDropdown->SetIndex(0);
  OnSelectRank(0);
  // What index 0 means depends on the list in force: the "Select Organization" prompt as a rule,
  // the firm after DisableCldmAccountVerification. The call to onSelectOrganistaion then shows the
  // controls that fit, so it has to follow the new label text.
  SelectOrganisation->SetIndex(0);
  OrganizationInputField->SetText(SelectOrganisation->Current());
  onSelectOrganistaion(0);
  registerErorMessage->SetText(QString());
  registerErorMessage->SetVisible(false);
  UserNameRegInputBox->SetText(UsernameOtpInputBox->text());
  EmailRegInputBox->SetText(EmailOtpInputBox->text());
  MobileRegInputBox->SetText(mobileNumberOtpInputBox->text().isEmpty()
                                 ? QString()
                                 : umc_.countries()->LabelText->text() + mobileNumberOtpInputBox->text());
}

void Registration::OnClickOTPPanel() {
  Click();
  // With the mark cleared, the next successful send-code answer opens the code panel afresh
  // through ShowOTPPanel.
  IsOtpAnelActive = false;
  umc_.shell().Loginpanel->SetActive(true);
  if (otpPanel_) otpPanel_->SetActive(false);
}

// Also closes the form after a successful registration. It empties the codes and passwords through
// ClearSecrets, so whatever still needs them must be read before this call.
void Registration::OnClickRegistrationPanel() {
  Click();
  umc_.shell().Loginpanel->SetActive(true);
  RegistrationPanel->SetActive(false);
  ClearSecrets();
}

void Registration::SetOrganisationOptions(const QStringList& options, bool interactable) {
  SelectOrganisation->SetOptions(options);
  SelectOrganisation->SetIndex(0);
  SelectOrganisation->SetInteractable(interactable);
  // The label is set along with the dropdown because RegisterUser and RegisterAPI read the label;
  // an empty list gives empty text.
  OrganizationInputField->SetText(options.value(0));
}

void Registration::DisableCldmAccountVerification() {
  SetOrganisationOptions({kCaldmoor, QStringLiteral("Others")}, false);
  // Lifts the demand for date of birth and crew id in RegisterUser, and keeps RegisterAPI from
  // passing the player on to the organisation verification.
  umc_.DisableCLDMVeri = true;
  // Index 0 is the firm in the list just set, so this call switches the form to the firm's
  // controls.
  onSelectOrganistaion(0);
}

// An index outside the options changes no selection, but the controls below are still brought in
// line with the label's present text.
void Registration::onSelectOrganistaion(int index) {
  if (index >= 0 && index < SelectOrganisation->options().size()) {
    SelectOrganisation->SetIndex(index);
    OrganizationInputField->SetText(SelectOrganisation->options()[index]);
  }
  const bool firm = OrganizationInputField->text() == kCaldmoor;
  // A firm member's rank comes from the firm; the date of birth and crew id take its place.
  RegisterRankDropdown->SetVisible(!firm);
  DynamicUI->SetVisible(firm);
  if (firm) {
    // Empty text, unlike "Select Rank", passes the rank check in RegisterUser, so a firm member is
    // not asked for a rank.
    rankInputBox->SetText(QString());
  } else {
    // Choosing an organisation other than the firm starts the rank over, even when one had been
    // picked already.
    RegisterRankDropdown->SetIndex(0);
    rankInputBox->SetText(RegisterRankDropdown->Current());
  }
}

void Registration::OnSelectRank(int index) {
  RegisterRankDropdown->SetIndex(index);
  // The label is what RegisterUser checks and sends, so it must follow the dropdown.
  rankInputBox->SetText(RegisterRankDropdown->Current());
}

void Registration::ShowFormError(const QString& text) {
  registerErorMessage->SetText(text);
  registerErorMessage->SetVisible(true);
}

void Registration::RegisterUser() {
  const QString org = OrganizationInputField->text();
  // An organisation left at the prompt is registered as "Others". The label itself is rewritten,
  // since the request body is filled from it.
  if (org.isEmpty() || org == OrgTypes[0]) OrganizationInputField->SetText(QStringLiteral("Others"));
  // Date of birth and crew id are demanded only from a player who chose the firm without the
  // e-mail lock.
  const bool firmChecks = !umc_.DisableCLDMVeri && OrganizationInputField->text() == kCaldmoor;
  const QString password = passwordRegisterInputBox->text();
  QString problem;
  if (firstnameInputBox->text().isEmpty())
    problem = QStringLiteral("Please enter full name.");
  else if (firmChecks && (DDInputField->text().isEmpty() || MMInputField->text().isEmpty() ||
                          YYYYInputField->text().isEmpty()))
    problem = QStringLiteral("Please enter your Date of Birth.");
  else if (rankInputBox->text() == QLatin1String("Select Rank"))
    problem = QStringLiteral("Please select rank.");
  else if (firmChecks && crewIdInputField->text().isEmpty())
    problem = QStringLiteral("Please enter your crew Id.");
  else if (password.isEmpty())
    problem = QStringLiteral("Please enter password.");
  else if (password.size() < 4)
    problem = QStringLiteral("Password must be at least 4 characters long.");
  else if (password != confirmPasswordInputBox->text())
    problem = QStringLiteral("Password and confirm password does not match.");
  // Nothing has been sent up to here, so the player can correct the form and confirm again.
  if (!problem.isEmpty()) {
    ShowFormError(problem);
    return;
  }
  const bool dated =
      !DDInputField->text().isEmpty() && !MMInputField->text().isEmpty() && !YYYYInputField->text().isEmpty();
  // The month comes first: day 05 and month 11 give "11/05/" followed by the year. If one of the
  // three parts is missing, the whole date is sent as empty text. RegisterAPI splits the text in
  // this same order.
  Date_Of_Birth = dated ? MMInputField->text() + QLatin1Char('/') + DDInputField->text() + QLatin1Char('/') +
                              YYYYInputField->text()
                        : QString();
  const Session& s = umc_.gd().session;
  const EncryptionDecryption& cipher = umc_.cipher();
  auto cipherText = [&cipher](const QString& plain) {
    return QString::fromStdString(cipher.AESEncryption(plain.toStdString()));
  };
  RegisterUserJSONAPI body;
  body.phone = s.registerNum;
  // The form takes the full name in one field, so lastname stays empty.
  body.name = firstnameInputBox->text();
  body.rank = rankInputBox->text();
  body.email_otp = s.SubmitMailOTP;
  body.phone_otp = s.OTP;
  body.email = cipherText(tempemailid);
  body.username = cipherText(UsernameOtpInputBox->text());
  body.password = cipherText(password);
  body.origanization = OrganizationInputField->text();
  body.countrycode = TempCC;
  body.crewid = crewIdInputField->text();
  body.dob = Date_Of_Birth;
  body.version = s.ApplicationVersion;
  umc_.shell().ActivateLoadingBar();
  StartRoutine(RegisterAPI(body.ToJson()));
}

// Success ends in one of two ways: a firm member whose crew id is unconfirmed goes on to the
// organisation verification, anyone else is congratulated and sent to the login page.
Routine Registration::RegisterAPI(QString body) {
  AnswerSteps steps;
  steps.success = [this](const Json& answer) {
    // A text other than "true" counts as unconfirmed. The e-mail lock rules this path out whatever
    // the answer says.
    const bool firm = !umc_.DisableCLDMVeri && Text(answer, "IsCrewidVarified") != QLatin1String("true") &&
                      OrganizationInputField->text() == kCaldmoor;
    const QString name = firstnameInputBox->text(), crewId = crewIdInputField->text();
    if (firm) {
      // The text holds month, day, year, while the signal wants the day first; hence part 1 goes
      // before part 0.
      const QStringList parts = Date_Of_Birth.split(QLatin1Char('/'));
      umc_.gd().session.userId = Text(answer, "userid");
      // Set before the signal, as is the user id: directly connected receivers run inside Q_EMIT
      // and can already read both.
      isFromRegVerification = true;
      Q_EMIT crewIdUnverified(name, parts.value(1), parts.value(0), parts.value(2), crewId);
      OnClickRegistrationPanel();
      registerErorMessage->SetVisible(false);
      return;
    }
    umc_.shell().RegContratsText->SetText(
        QStringLiteral("Congratulations!\nYou have signed up successfully."));
    umc_.shell().ShowConfirmRegisterPanel();
    OnClickRegistrationPanel();
    registerErorMessage->SetVisible(false);
    umc_.gd().session.registerNum.clear();
    umc_.ShowLoginPage();
  };
  // The form stays open with its entries and the session keeps the codes, so the player can
  // correct and send again.
  steps.failure = [this](const Json&, const QString& message) { ShowFormError(message); };
  return umc_.request().Post({QStringLiteral("/tesswebservice/qdr_register_user.php"), 120}, std::move(body),
                             steps);
}

}  // namespace km
