#pragma once
// The login form and the sign-in paths that send what it or the store holds.

#include <QtQml/qqmlregistration.h>

#include "accounts/keyboard_lift.h"
#include "platform/widgets.h"

namespace km {

struct LoginJSONAPI;
class UserManagementController;

/// User name, password and the error line; Sign In, the background re-login and the locked-user resend.
class LoginForm : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Field, usernameInputBox)
  KM_WIDGET(Field, passwordInputBox)
  KM_WIDGET(Label, ErrorMessageText)
  Q_PROPERTY(km::KeyboardLift* lift MEMBER lift CONSTANT)

 public:
  LoginForm(UserManagementController& umc, QObject* parent);

  /// The form rises while one of its fields is typed in with the on-screen keyboard up.
  KeyboardLift* const lift;

  /// The form's Sign In (and Enter in its fields).
  Q_INVOKABLE void loginUser();
  /// Signs the stored user in again without the form.
  void loginUserFromPlayerPref();
  /// The locked-user pop-up's resend, asking the server to end the user's other sessions.
  Q_INVOKABLE void SignOutFromAllTheDevices();
  void ShowError(const QString& text);
  void Clear();
  /// The members every path fills the same way.
  void FillCommon(LoginJSONAPI& body) const;
  /// The reactivation members, from the store.
  void FillReactivation(LoginJSONAPI& body) const;

  bool LoginWithSSOButton = false, LoginWithApple = false, LoginWithGoogle = false,
       LoginFromAnotherApp = false;

 private:
  UserManagementController& umc_;
};

}  // namespace km
