#pragma once
// Deleting the account from the home screen: a confirmation, the request, and the wipe of the
// player's own data on this device.

#include <QtQml/qqmlregistration.h>

#include "accounts/keyboard_lift.h"
#include "platform/routine.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

class DeleteAccount : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, accountDeletionPopUp)
  KM_WIDGET(Label, UserName)
  KM_WIDGET(Label, Long_ResetPasswordText)
  KM_WIDGET(Label, ErrorMessage)
  KM_WIDGET(Field, inputfield)
  KM_WIDGET(Panel, SSO_accountDeletionPopUp)
  KM_WIDGET(Label, AccountDeletionMessage)
  KM_WIDGET(Panel, serverResponsePopUp)
  KM_WIDGET(Label, SucessMessage)
  KM_WIDGET(Panel, exitGamePlay)
  Q_PROPERTY(km::KeyboardLift* lift MEMBER lift CONSTANT)

 public:
  DeleteAccount(UserManagementController& umc, QObject* parent);

  /// The form rises while one of its fields is typed in with the on-screen keyboard up.
  KeyboardLift* const lift;

  Q_INVOKABLE void ShowDeleteaccountPopup();
  Q_INVOKABLE void ConfirmButtonClicked();
  Q_INVOKABLE void ConfirmButtonClickedForSSOuser();
  Q_INVOKABLE void HideDeleteaccountPopup();
  Q_INVOKABLE void HideSSO_accountDeletionPopUpPopup() { SSO_accountDeletionPopUp->Hide(); }
  Q_INVOKABLE void ShowServerResponsePopup(const QString& message);
  Q_INVOKABLE void HideServerResponsePopup() { serverResponsePopUp->Hide(); }
  Q_INVOKABLE void hideExit() { exitGamePlay->Hide(); }

  /// Removes every folder of `userName` under UserInfo in `dataDir`, and nothing outside it.
  static void RemoveUserFolders(const QString& dataDir, const QString& userName);

 private:
  void CreateInputDataForDeleteAccount();
  Routine DeleteAccountAPI(QString body);
  void Delete_User_Related_Folders(const QString& userName);

  UserManagementController& umc_;
};

}  // namespace km
