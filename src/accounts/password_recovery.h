#pragma once
// A forgotten password: a code by user name, then a new password with that code.

#include <QtQml/qqmlregistration.h>

#include "accounts/keyboard_lift.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The request body of the reset, user name and password enciphered.
struct ResetPasswordJSONAPI {
  QString username, password, otp, version;
  QString ToJson() const;
};

class PasswordRecovery : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, forgotPasswordPanel)
  KM_WIDGET(Field, ForgotUsernameInputBox)
  KM_WIDGET(Label, ForgotMessageText)
  KM_WIDGET(Panel, forgotOTPPanel)
  KM_WIDGET(Field, forgotOTPInputfield)
  KM_WIDGET(Label, forgotOTPerrorMessage)
  KM_WIDGET(Label, ResetemailText)
  KM_WIDGET(Label, ResetphoneText)
  KM_WIDGET(Panel, resetPasswordPanel)
  KM_WIDGET(Label, ResetUsernameInputBox)
  KM_WIDGET(Field, resetPasswordInputBox)
  KM_WIDGET(Field, confirmResetInputBox)
  KM_WIDGET(Label, resetErrorText)
  KM_WIDGET(Panel, confirmResetPanel)
  Q_PROPERTY(km::KeyboardLift* forgotLift MEMBER forgotLift CONSTANT)
  Q_PROPERTY(km::KeyboardLift* forgotOTPLift MEMBER forgotOTPLift CONSTANT)
  Q_PROPERTY(km::KeyboardLift* resetLift MEMBER resetLift CONSTANT)

 public:
  PasswordRecovery(UserManagementController& umc, QObject* parent);

  /// Each panel rises while one of its fields is typed in with the on-screen keyboard up.
  KeyboardLift* const forgotLift;
  KeyboardLift* const forgotOTPLift;
  KeyboardLift* const resetLift;

  Q_INVOKABLE void ShowForgotPasswordPanel();
  Q_INVOKABLE void OnClickForgotPasswordPanel();
  Q_INVOKABLE void recoverOTP();
  Q_INVOKABLE void verifyRecoverOTP();
  Q_INVOKABLE void HideForgotOTPPanel();
  Q_INVOKABLE void ResetPasswordAPI();
  Q_INVOKABLE void HideResetPasswordPanel();
  Q_INVOKABLE void HideconfirmResetPanel();

  /// The code and the new passwords emptied.
  void ClearSecrets();

  QString ResetEmail, ResetPhoneNum, userRecoverOTP;

 private:
  void ShowForgotOTPPanel();
  void ShowResetPasswordPanel();
  void ShowConfirmResetPanel();
  static void ShowError(Label* line, const QString& text);

  UserManagementController& umc_;
};

}  // namespace km
