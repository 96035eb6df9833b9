#pragma once
// Cancelling a requested deletion: a sign-in to a suspended account offers it; password users prove
// it with a code sent to them, then sign in again.

#include <QtQml/qqmlregistration.h>

#include "accounts/keyboard_lift.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

class AccountReactivation : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, CancelAccountDeletionPanel)
  KM_WIDGET(Label, AccountDeletionMessage)
  KM_WIDGET(Panel, Account_Reactivate_OTPPanel)
  KM_WIDGET(Label, Deletion_EmailText)
  KM_WIDGET(Label, Deletion_phoneNumberText)
  KM_WIDGET(Label, MessageText)
  KM_WIDGET(Field, inputfield_OTP)
  Q_PROPERTY(km::KeyboardLift* lift MEMBER lift CONSTANT)

 public:
  AccountReactivation(UserManagementController& umc, QObject* parent);

  /// The form rises while one of its fields is typed in with the on-screen keyboard up.
  KeyboardLift* const lift;

  Q_INVOKABLE void ShowCancelAccountDeletionPanel(const QString& message);
  Q_INVOKABLE void HideCancelAccountDeletionPanel();
  Q_INVOKABLE void Cancel_Deletion_AccountPanel_Proceed_ButtonClicked();
  void Show_Account_Reactivation_OTPPanel(const QString& email, const QString& phone);
  Q_INVOKABLE void Hide_Account_Reactivation_OTP_Panel();
  Q_INVOKABLE void On_Click_Verify_Account_Reactivation_OTP_button();

 private:
  void ResetKeys();
  void MarkPending(const QString& otp);
  UserManagementController& umc_;
};

}  // namespace km
