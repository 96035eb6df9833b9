/*
 * Leads through four panels: user name, code, new password, confirmation. The first request asks
 * for a code and brings back the address and number to show masked; the typed code is only kept in
 * userRecoverOTP and goes to the server together with the new password. The user name stays in the
 * first panel's field and is copied from there to the reset panel. Each panel's hide and show
 * steps empty what the next run must not find.
 */
#include "accounts/password_recovery.h"

#include <QPointer>

#include "accounts/form_checks.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "state/credential_cipher.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {
namespace {

void Click() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

}  // namespace

QString ResetPasswordJSONAPI::ToJson() const {
  Json body = Json::object();
  body["username"] = username.toStdString();
  body["password"] = password.toStdString();
  body["otp"] = otp.toStdString();
  body["version"] = version.toStdString();
  return QString::fromStdString(DumpJson(body));
}

// One lift for each panel with typed fields, holding just that panel's fields. The reset panel's
// user name is a label and needs none. All three are built before umc_ is bound, hence the
// parameter.
PasswordRecovery::PasswordRecovery(UserManagementController& umc, QObject* parent)
    : QObject(parent),
      forgotLift(new KeyboardLift(umc.device(), 251, {ForgotUsernameInputBox}, this)),
      forgotOTPLift(new KeyboardLift(umc.device(), 251, {forgotOTPInputfield}, this)),
      resetLift(new KeyboardLift(umc.device(), 251, {resetPasswordInputBox, confirmResetInputBox}, this)),
      umc_(umc) {
  ForgotUsernameInputBox->SetPlaceholder(QStringLiteral("User name"));
  forgotOTPInputfield->SetKind(QStringLiteral("number"));
  resetPasswordInputBox->SetKind(QStringLiteral("password"));
  confirmResetInputBox->SetKind(QStringLiteral("password"));
  for (Label* l : {ForgotMessageText, forgotOTPerrorMessage, resetErrorText}) l->SetVisible(false);
}

void PasswordRecovery::ShowError(Label* line, const QString& text) {
  line->SetText(text);
  line->SetVisible(true);
}

// Leaves the user name, address and number alone. Emptying userRecoverOTP means a later reset
// needs a code entered anew.
void PasswordRecovery::ClearSecrets() {
  for (Field* f : {forgotOTPInputfield, resetPasswordInputBox, confirmResetInputBox}) f->SetText(QString());
  userRecoverOTP.clear();
}

void PasswordRecovery::ShowForgotPasswordPanel() {
  Click();
  ForgotMessageText->SetVisible(false);
  forgotPasswordPanel->Show();
}

void PasswordRecovery::OnClickForgotPasswordPanel() {
  Click();
  forgotPasswordPanel->Hide();
}

void PasswordRecovery::recoverOTP() {
  const QString name = ForgotUsernameInputBox->text();
  if (name.isEmpty()) {
    ShowError(ForgotMessageText, QStringLiteral("Please enter username"));
    return;
  }
  umc_.shell().ActivateLoadingBar();
  Json body = Json::object();
  body["username"] = name.toStdString();
  AnswerSteps steps;
  // The player may have closed the first panel while the request ran, so it is closed only if
  // still open; the code panel opens either way.
  steps.success = [this](const Json& answer) {
    if (forgotPasswordPanel->active()) OnClickForgotPasswordPanel();
    // Both must be set before ShowForgotOTPPanel, which builds its masked lines from them.
    ResetEmail = AnswerText(answer, "email");
    ResetPhoneNum = AnswerText(answer, "MobileNo");
    ShowForgotOTPPanel();
  };
  steps.failure = [this](const Json&, const QString& message) { ShowError(ForgotMessageText, message); };
  umc_.StartRoutine(umc_.request().Post({QStringLiteral("//tesswebservice/qdr_forgot_password.php"), 60},
                                        QString::fromStdString(DumpJson(body)), steps));
}

// Builds each contact line on its own: with an address but no number, the e-mail line is filled
// and the phone line is blank.
void PasswordRecovery::ShowForgotOTPPanel() {
  Click();
  // The lines of an earlier account are not left standing.
  ResetemailText->SetText(
      ResetEmail.isEmpty() ? QString() : QStringLiteral("Email: ") + FormChecks::MaskEmail(ResetEmail));
  ResetphoneText->SetText(
      ResetPhoneNum.isEmpty() ? QString() : QStringLiteral("Phone: ") + FormChecks::MaskPhone(ResetPhoneNum));
  forgotOTPerrorMessage->SetVisible(false);
  forgotOTPInputfield->SetText(QString());
  forgotOTPPanel->Show();
}

// Checks only that something was typed and asks no server; a wrong code shows up as a failure of
// the reset request.
void PasswordRecovery::verifyRecoverOTP() {
  if (forgotOTPInputfield->text().isEmpty()) {
    ShowError(forgotOTPerrorMessage, QStringLiteral("Please enter OTP"));
    return;
  }
  // Taken before the panel is hidden, because hiding it empties the field.
  userRecoverOTP = forgotOTPInputfield->text();
  HideForgotOTPPanel();
  ShowResetPasswordPanel();
  forgotOTPerrorMessage->SetVisible(false);
}

void PasswordRecovery::HideForgotOTPPanel() {
  Click();
  forgotOTPPanel->Hide();
  ResetemailText->SetText(QString());
  ResetphoneText->SetText(QString());
  forgotOTPInputfield->SetText(QString());
}

// Starts with empty password fields each time. The name comes from the first panel's field, and
// ResetPasswordAPI later reads it from this label, so the field must still hold it here.
void PasswordRecovery::ShowResetPasswordPanel() {
  Click();
  resetPasswordInputBox->SetText(QString());
  confirmResetInputBox->SetText(QString());
  resetErrorText->SetVisible(false);
  ResetUsernameInputBox->SetText(ForgotUsernameInputBox->text());
  resetPasswordPanel->Show();
}

void PasswordRecovery::ResetPasswordAPI() {
  const QString password = resetPasswordInputBox->text();
  // Also catches an empty field, as its size is 0. "abc" stops here; "abcd" confirmed as "abce"
  // stops at the next check.
  if (password.size() < 4) {
    ShowError(resetErrorText, QStringLiteral("Password must be at least 4 characters long."));
    return;
  }
  if (password != confirmResetInputBox->text()) {
    ShowError(resetErrorText, QStringLiteral("Password did not match"));
    return;
  }
  const EncryptionDecryption& cipher = umc_.cipher();
  // Filled by position: user name, password, code, version. The code goes in as typed; the first
  // two are enciphered.
  ResetPasswordJSONAPI body{
      QString::fromStdString(cipher.AESEncryption(ResetUsernameInputBox->text().toStdString())),
      QString::fromStdString(cipher.AESEncryption(password.toStdString())), userRecoverOTP,
      umc_.gd().session.ApplicationVersion};
  umc_.shell().ActivateLoadingBar();
  AnswerSteps steps;
  // Hiding the panel also wipes the code and both passwords, which are done with once the server
  // has accepted them.
  steps.success = [this](const Json&) {
    HideResetPasswordPanel();
    ShowConfirmResetPanel();
  };
  // The panel stays open and the code is kept, so the player can correct the password and send
  // again without re-entering it.
  steps.failure = [this](const Json&, const QString& message) { ShowError(resetErrorText, message); };
  umc_.StartRoutine(umc_.request().Post({QStringLiteral("/tesswebservice/qdr_forgot_password_data.php"), 120},
                                        body.ToJson(), steps));
}

// Serves the close button as well as a successful reset, so giving up here drops the code too.
void PasswordRecovery::HideResetPasswordPanel() {
  Click();
  resetPasswordPanel->Hide();
  ClearSecrets();
}

void PasswordRecovery::ShowConfirmResetPanel() {
  Click();
  confirmResetPanel->Show();
  // The panel is passed as a parameter, not captured: a coroutine copies its parameters into its
  // own frame, while captures would vanish with the temporary lambda. QPointer turns null if the
  // panel is destroyed during the wait.
  umc_.StartRoutine([](QPointer<Panel> shown) -> Routine {
    co_await Wait{4};
    // The cast cuts off decimals, so an opacity of 0.9 becomes 0 and a panel that is partly faded
    // is left alone. One already closed by hand is skipped as well.
    if (shown && shown->active() && int(shown->opacity()) == 1) shown->Hide();
  }(confirmResetPanel));
}

void PasswordRecovery::HideconfirmResetPanel() {
  Click();
  confirmResetPanel->Hide();
}

}  // namespace km
