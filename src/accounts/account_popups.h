#pragma once
// The pop-ups a login answer opens, and the panel that asks a player without a rank for one.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class GameData;
class LoginForm;

class AccountPopups : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, ServerLoginErrorPopup)
  KM_WIDGET(Panel, InvalidUserPopUp)
  KM_WIDGET(Label, InvalidUserText)
  KM_WIDGET(Panel, LockUserPopUp)
  KM_WIDGET(Label, LockUserText)
  KM_WIDGET(Button, SignOutOtherDevicesButton)
  KM_WIDGET(Button, LockSecondButton)
  KM_WIDGET(Panel, noRankPanel)
  KM_WIDGET(Label, updateMessage)
  KM_WIDGET(Choice, RankChoice)
  KM_WIDGET(Label, updateRankErrorText)
  // Shown while there is no connection: the rank cannot be sent, and nobody is held at the panel.
  KM_WIDGET(Button, noRankLaterButton)

 public:
  AccountPopups(GameData& gd, LoginForm& form, QObject* parent);

  Q_INVOKABLE void ShowServerLoginErrorPanel() { ServerLoginErrorPopup->Show(); }
  Q_INVOKABLE void HideServerLoginErrorPanel() { ServerLoginErrorPopup->Hide(); }
  Q_INVOKABLE void ShowInvalidUserpopUp() { InvalidUserPopUp->Show(); }
  Q_INVOKABLE void HideInvalidUserPopUp();
  void ShowLockUserpopUp();
  Q_INVOKABLE void HideLockUserPopUp();
  /// Greets the player and asks for a rank when the profile has none.
  void showNoRankPanel();
  Q_INVOKABLE void HideNORankwithoutchange() { noRankPanel->Hide(); }
  /// Closes the panel once the profile has a rank.
  void HideNoRankPanel();

  bool Wrongpassword = false;

 private:
  GameData& gd_;
  LoginForm& form_;
};

}  // namespace km
