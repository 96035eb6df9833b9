#pragma once
// A signed-in player's own password change: current, new and its confirmation.

#include <QtQml/qqmlregistration.h>

#include "accounts/keyboard_lift.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The change request's body; the name and both passwords travel enciphered.
struct ChangePasswordJSONAPI {
  QString username, token, old_password, new_password, version;
  QString ToJson() const;
};

class PasswordChange : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, changePasswordPanel)
  KM_WIDGET(Field, currentPasswordInputBox)
  KM_WIDGET(Field, newPasswordInputBox)
  KM_WIDGET(Field, changePasswordInputBox)
  KM_WIDGET(Label, ChngPassmessage)
  KM_WIDGET(Picture, OldPassIcon)
  KM_WIDGET(Picture, NewPassIcon)
  KM_WIDGET(Picture, ChngPassIcon)
  KM_WIDGET(Panel, confirmChangePanel)
  Q_PROPERTY(km::KeyboardLift* lift MEMBER lift CONSTANT)

 public:
  PasswordChange(UserManagementController& umc, QObject* parent);

  /// The form rises while one of its fields is typed in with the on-screen keyboard up.
  KeyboardLift* const lift;

  Q_INVOKABLE void ShowChangePasswordPanel();
  Q_INVOKABLE void ChangePasswordApI();
  /// Closing empties the three fields: the tablet is shared.
  Q_INVOKABLE void OnClickChangepasswordPanel();
  Q_INVOKABLE void OnClickConfirmpasswordPanel();
  void ClearSecrets();

 private:
  void Refuse(const QString& message, std::initializer_list<Picture*> marks);
  UserManagementController& umc_;
};

}  // namespace km
