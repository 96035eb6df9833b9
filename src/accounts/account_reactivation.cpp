/*
 * Takes a player whose account awaits deletion from the offer to a renewed sign-in. The
 * controller's accountDeletionPending signal opens the offer; proceeding either repeats a provider
 * sign-in at once or asks the server to send a code, whose answer opens the code panel. The
 * decision is left in two store keys and in the session's signoutOtherDevices, so MarkPending has
 * to run before the sign-in starts.
 */
#include "accounts/account_reactivation.h"

#include "accounts/form_checks.h"
#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "home/shell.h"
#include "platform/device_info.h"
#include "platform/store.h"
#include "state/game_data.h"

namespace km {

AccountReactivation::AccountReactivation(UserManagementController& umc, QObject* parent)
    : QObject(parent), lift(new KeyboardLift(umc.device(), 251, {inputfield_OTP}, this)), umc_(umc) {
  inputfield_OTP->SetKind(QStringLiteral("number"));
  MessageText->SetVisible(false);
  connect(&umc_, &UserManagementController::accountDeletionPending, this,
          &AccountReactivation::ShowCancelAccountDeletionPanel);
}

// Returns the request to "not asked" by writing "false" and an empty code; the keys themselves
// stay in the store.
void AccountReactivation::ResetKeys() {
  umc_.store().SetString("cancel_account_deletion", QStringLiteral("false"));
  umc_.store().SetString("cancel_account_deletion_otp", QString(""));
}

void AccountReactivation::MarkPending(const QString& otp) {
  umc_.gd().session.signoutOtherDevices = true;
  umc_.store().SetString("cancel_account_deletion", QStringLiteral("true"));
  umc_.store().SetString("cancel_account_deletion_otp", otp);
}

void AccountReactivation::ShowCancelAccountDeletionPanel(const QString& message) {
  AccountDeletionMessage->SetText(message);
  CancelAccountDeletionPanel->Show();
}

void AccountReactivation::HideCancelAccountDeletionPanel() {
  CancelAccountDeletionPanel->Hide();
  ResetKeys();
}

void AccountReactivation::Cancel_Deletion_AccountPanel_Proceed_ButtonClicked() {
  // Hidden directly, since HideCancelAccountDeletionPanel is the way out that declines and also
  // resets the keys.
  CancelAccountDeletionPanel->Hide();
  umc_.shell().ActivateLoadingBar();
  const LoginForm& form = *umc_.form();
  // Single sign-on, Apple and Google sign in again at once; the others first get a code.
  if (form.LoginWithSSOButton || form.LoginWithApple || form.LoginWithGoogle) {
    // No code is asked for on this path, so the mark is stored with an empty one.
    MarkPending(QString());
    umc_.RepeatSignIn();
    return;
  }
  Json body = Json::object();
  body["username"] = umc_.gd().session.userName.toStdString();
  body["otp_purpose"] = "UserReactivation";
  body["appid"] = device_info::AppIdentifier().toStdString();
  AnswerSteps steps;
  steps.success = [this](const Json& answer) {
    Show_Account_Reactivation_OTPPanel(AnswerText(answer, "email"), AnswerText(answer, "MobileNo"));
  };
  steps.failure = [this](const Json&, const QString&) { umc_.shell().ShowNoInternetPanel(); };
  steps.noStatus = [this] { umc_.shell().ShowNoInternetPanel(); };
  umc_.StartRoutine(umc_.request().Post({QStringLiteral("/v1/send_otp"), 120},
                                        QString::fromStdString(DumpJson(body)), steps));
}

void AccountReactivation::Show_Account_Reactivation_OTPPanel(const QString& email, const QString& phone) {
  if (!email.isEmpty()) Deletion_EmailText->SetText(QStringLiteral("Email: ") + FormChecks::MaskEmail(email));
  if (!phone.isEmpty())
    Deletion_phoneNumberText->SetText(QStringLiteral("Phone: ") + FormChecks::MaskPhone(phone));
  MessageText->SetVisible(false);
  Account_Reactivate_OTPPanel->Show();
}

void AccountReactivation::Hide_Account_Reactivation_OTP_Panel() {
  inputfield_OTP->SetText(QString());
  Account_Reactivate_OTPPanel->Hide();
  ResetKeys();
}

void AccountReactivation::On_Click_Verify_Account_Reactivation_OTP_button() {
  const QString otp = inputfield_OTP->text();
  // An empty code keeps the panel open with the message, and neither the keys nor the sign-in are
  // touched.
  if (otp.isEmpty()) {
    MessageText->SetText(QStringLiteral("Please enter OTP"));
    MessageText->SetVisible(true);
    return;
  }
  Account_Reactivate_OTPPanel->Hide();
  // Must come before loginUser and after any ResetKeys, which would replace the code with an empty
  // one.
  MarkPending(otp);
  umc_.form()->loginUser();
  inputfield_OTP->SetText(QString());
}

}  // namespace km
