#pragma once
// The page controller of the home scene: where a load of the scene opens, the entry into the home
// page after a sign-in, the screen change of a sign-out, and the scene's part of the back key.

#include <QtQml/qqmlregistration.h>

#include "home/info_pages.h"
#include "home/level_journey.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class GameData;
class InfoPages;
class KeyValueStore;
class LevelJourney;
class PLayerRecordKeys;
class startscript;

class LoadingPanel : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home scene")
  KM_WIDGET(Panel, HomePanel)
  KM_WIDGET(Panel, VolPanel)
  KM_WIDGET(Panel, LevelJournyPanel)
  KM_WIDGET(Panel, SplashScrn)
  KM_WIDGET(Panel, signOutConfirmPanel)
  KM_WIDGET(Button, SwitchApp)
  Q_PROPERTY(km::InfoPages* pages READ pages CONSTANT)
  Q_PROPERTY(km::LevelJourney* journey READ journey CONSTANT)

 public:
  LoadingPanel(Engine& engine, startscript& shell, GameData& gd, KeyValueStore& store, QObject* parent);
  ~LoadingPanel() override;

  static LoadingPanel* Instance();
  InfoPages* pages() { return pages_; }
  LevelJourney* journey() { return journey_; }

  /// The one entry into the home page after any sign-in.
  void OnClickSignInButton();
  /// The companion-app buttons show for the client firm's players only.
  void SwitchOffAppSwitcherIcon();
  /// The screen change of a sign-out: the login page shows, the state is saved and the store wiped,
  /// and the scene loads again.
  void OnClickYesSignOutButton();
  void HomePage();
  void LoginPage();

  Q_INVOKABLE void OnClickPlayVol();
  /// Leaves whatever page or map is open for the home page itself.
  void ShowHomePage();
  Q_INVOKABLE void ShowSignOutConfirmPanel();
  Q_INVOKABLE void OnClkNoSignOutButton();
  Q_INVOKABLE void SignOutYesClk() { Q_EMIT signOutConfirmed(); }
  Q_INVOKABLE void ShowSettingPanel();
  /// The header's back button and the back key when nothing else took it.
  void OnBackButton();

  /// The home scene's back-key step; true when it took the press.
  bool UpdateFunctionOfLoadingPanel();
  void LastUpdateFunOfHome();

 Q_SIGNALS:
  /// The sign-out confirmation's yes: the accounts sign the player out.
  void signOutConfirmed();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowVolumes(bool show);
  startscript& sc_;
  GameData& gd_;
  KeyValueStore& store_;
  PLayerRecordKeys* prk_;
  InfoPages* pages_;
  LevelJourney* journey_;
};

}  // namespace km
