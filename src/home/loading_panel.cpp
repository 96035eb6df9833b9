/*
 * Decides which page of the home scene shows by switching panels on and off. Awake registers the
 * live controller with the shell, then Start reads "PageNum" from the store to choose the page
 * this load opens on. A sign-in enters through OnClickSignInButton, and a sign-out puts the login
 * page up and loads the scene again. Back presses work from the innermost open page outward,
 * asking the level journey's navigation whether a map is open.
 */
#include "home/loading_panel.h"

#include "home/player_panels.h"

#include <QPointer>

#include "home/info_pages.h"
#include "home/level_journey.h"
#include "home/level_map.h"
#include "home/shell.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/player_record_keys.h"
#include "state/sound_manager.h"

namespace km {
namespace {

// A QPointer turns null when its controller is destroyed, so the next scene's controller finds the
// place free and Instance() never returns a dangling pointer.
QPointer<LoadingPanel> registered;

// Takes the clip as a member function pointer so that the null check stands in one place; without
// a sound manager the pages work silently.
void Play(void (SoundManager::*clip)()) {
  if (SoundManager* sounds = SoundManager::Instance()) (sounds->*clip)();
}

}  // namespace

LoadingPanel::LoadingPanel(Engine& engine, startscript& shell, GameData& gd, KeyValueStore& store,
                           QObject* parent)
    : Behaviour(engine, parent),
      sc_(shell),
      gd_(gd),
      store_(store),
      prk_(new PLayerRecordKeys(engine, store, this)),
      pages_(new InfoPages(gd, this)),
      journey_(new LevelJourney(engine, gd, store, this)) {
  SplashScrn->SetActive(true);
  // The header's home button leads away from the volumes and maps; on the home page it has nowhere to go.
  connect(HomePanel, &Panel::changed, this,
          [this] { sc_.headerValues()->homeBtn->SetVisible(!HomePanel->active()); });
}

LoadingPanel::~LoadingPanel() = default;

LoadingPanel* LoadingPanel::Instance() { return registered; }

void LoadingPanel::Awake() {
  // The previous scene's page controller went with its scene.
  if (registered && registered != this) {
    // Returning here keeps a second controller from overwriting the shell's _lp, which must go on
    // pointing at the registered one.
    engine().Destroy(this);
    return;
  }
  registered = this;
  // Written at creation, so that a sign-in decided in the first frame finds this page.
  sc_._lp = this;
  journey_->SetGameName();
}

void LoadingPanel::Start() {
  journey_->LoadingScenePanel->SetActive(false);
  // Whichever page this load opens, the home page it leads back to shows the companion apps to the
  // firm's players only.
  SwitchOffAppSwitcherIcon();
  // 2 opens the home page, 3 and 6 the volumes with the selected volume's map, and 4 the login
  // page. Any other value leaves the panels as they are.
  const int page = store_.GetInt(QStringLiteral("PageNum"));
  if (page == 2) {
    HomePage();
  } else if (page == 3 || page == 6) {
    sc_.headerValues()->header->SetActive(true);
    const int volume = gd_.level.selectedVol;
    // A selected volume outside 1 to 4 has no map to open, so only the header is shown.
    if (volume >= 1 && volume <= 4) {
      ShowVolumes(true);
      journey_->OnSelectionVolume(volume);
    }
    // 1 matches none of the branches above, so a page request is used once and a later load does
    // not repeat it. HomePage and LoginPage reset it for the same reason.
    store_.SetInt(QStringLiteral("PageNum"), 1);
  } else if (page == 4) {
    LoginPage();
  }
  gd_.level.IsGameStarted = false;
  sc_.settings()->UpdateSetting();
}

void LoadingPanel::HomePage() {
  sc_.Loginpanel->SetActive(false);
  sc_.UpdateLevelData();
  sc_.headerValues()->header->SetActive(true);
  HomePanel->SetActive(true);
  VolPanel->SetActive(false);
  SwitchOffAppSwitcherIcon();
  // A failed attempt save is reported before any update check, and clearing the flag makes the
  // popup appear once per failure. The update check waits for a later visit to the page.
  if (gd_.upload()->IsAttempSaveError) {
    sc_.ShowQuizAttemptErrorPopup();
    gd_.upload()->IsAttempSaveError = false;
  } else if (sc_.player) {
    sc_.player->updates->IsApplicationUpdated();
  }
  store_.SetInt(QStringLiteral("PageNum"), 1);
}

void LoadingPanel::SwitchOffAppSwitcherIcon() { SwitchApp->SetVisible(gd_.session.InFirm()); }

void LoadingPanel::LoginPage() {
  sc_.Loginpanel->SetActive(true);
  sc_.headerValues()->header->SetActive(false);
  HomePanel->SetActive(false);
  VolPanel->SetActive(false);
  store_.SetInt(QStringLiteral("PageNum"), 1);
}

void LoadingPanel::OnClickSignInButton() {
  prk_->SetData();
  Play(&SoundManager::PlaySeStart);
  sc_.Loginpanel->SetActive(false);
  sc_.headerValues()->header->SetActive(true);
  journey_->SetGameName();
  journey_->navigation()->OnOffVolumeButtonOnServerInput();
  HomePanel->SetActive(true);
  sc_.DeactivateLoadingBar();
  // Raised before HomePage and the upload's own login handling, so that both run with the flag
  // already set.
  gd_.upload()->IsHAndlingFromLogin = true;
  HomePage();
  if (sc_.player) sc_.player->ShowExistingVolumes();
  gd_.connectivity().IsInternetConnection();
  gd_.upload()->HandlingFromLogIn();
}

void LoadingPanel::OnClickYesSignOutButton() {
  sc_.Loginpanel->SetActive(true);
  Play(&SoundManager::PlaySeButton1);
  sc_.headerValues()->header->SetActive(false);
  LevelJournyPanel->SetActive(false);
  SplashScrn->SetActive(true);
  journey_->LoadingScenePanel->SetActive(false);
  HomePanel->SetActive(false);
  VolPanel->SetActive(false);
  // The record is made before SignedOut ends the session, so it is taken from the state as the
  // player left it.
  gd_.record().Makefileofplayerprefs();
  gd_.session.SignedOut();
  if (signOutConfirmPanel->active()) OnClkNoSignOutButton();
  engine().LoadScene(QStringLiteral("Home"));
}

void LoadingPanel::OnClickPlayVol() {
  Play(&SoundManager::PlaySeBest);
  journey_->ShowStatusOfAllVolumn();
  journey_->navigation()->OnOffVolumeButtonOnServerInput();
  ShowVolumes(true);
}

void LoadingPanel::ShowHomePage() {
  pages_->CloseAll();
  // Closing a map brings the volume list back, so this has to run before ShowVolumes(false), which
  // then hides that list.
  if (journey_->navigation()->OpenMap()) journey_->navigation()->OnclickBack();
  journey_->LoadingScenePanel->SetActive(false);
  SplashScrn->SetActive(true);
  ShowVolumes(false);
  SwitchOffAppSwitcherIcon();
}

// The home panel is always the opposite of the two volume panels here. Its change also drives the
// header's home button, through the connection made in the constructor.
void LoadingPanel::ShowVolumes(bool show) {
  HomePanel->SetActive(!show);
  VolPanel->SetActive(show);
  LevelJournyPanel->SetActive(show);
}

void LoadingPanel::ShowSettingPanel() { sc_.settings()->ShowSettingPanel(); }

void LoadingPanel::ShowSignOutConfirmPanel() {
  Play(&SoundManager::PlaySeButton2);
  signOutConfirmPanel->Show();
}

void LoadingPanel::OnClkNoSignOutButton() {
  Play(&SoundManager::PlaySeButton2);
  signOutConfirmPanel->Hide();
}

// Each press goes one step out: with a map open, the first closes it, the second leaves the
// volumes for the home page and the third asks about signing out.
void LoadingPanel::OnBackButton() {
  Play(&SoundManager::PlaySeBest);
  if (journey_->navigation()->OpenMap()) return journey_->navigation()->OnclickBack();
  if (VolPanel->active()) return ShowVolumes(false);
  ShowSignOutConfirmPanel();
}

// The checks run from the topmost layer down and stop at the first that is open, so one press
// closes one thing. False leaves the press to the caller.
bool LoadingPanel::UpdateFunctionOfLoadingPanel() {
  if (pages_->CloseTopPage()) return true;
  if (journey_->ComingSoon->active()) {
    journey_->HideComingPanel();
    return true;
  }
  if (journey_->navigation()->OpenMap()) {
    journey_->navigation()->OnclickBack();
    return true;
  }
  if (signOutConfirmPanel->active()) {
    Q_EMIT signOutConfirmed();
    return true;
  }
  return false;
}

void LoadingPanel::LastUpdateFunOfHome() {
  if (VolPanel->active()) return ShowVolumes(false);
  // On the login page nobody is there to sign out, so the press just closes the sync confirmation
  // and the question below is not reached.
  if (sc_.Loginpanel->active()) return sc_.CinfirmSyncProfile->SetActive(false);
  ShowSignOutConfirmPanel();
}

}  // namespace km
