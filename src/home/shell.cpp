/*
 * Runs the shell that stays alive across scenes: pop-ups, header, settings, confirmations and the
 * back key. Button handlers change the panels directly, while outcomes such as quitting or signing
 * out leave as signals for others to carry out. Update polls the back key each frame, and
 * OnBackKey offers the press to one candidate after another until one takes it. Other objects
 * extend the shell by adding retry rows, back rows and blockers, whose order of adding is their
 * priority.
 */
#include "home/shell.h"

#include "home/loading_panel.h"
#include "home/player_panels.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {
namespace {

// A QPointer turns null when its object is destroyed, so Instance() then returns null instead of a
// dangling pointer and a later shell can register.
QPointer<startscript> registered;

void Click() {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

}  // namespace

void NoInternet::ShowNoInternetPanel() {
  Click();
  ShowRetitled(QStringLiteral("No Internet Connection!"),
               QStringLiteral("Make sure that Wi-Fi or mobile data is turned on, then try again."), 38);
}

void NoInternet::ShowRetitled(const QString& heading, const QString& text, int fontSize) {
  NoInternetPanelHeading->SetText(heading);
  NoInternetPanelText->SetText(text);
  // The label keeps its last size, so every showing passes one.
  NoInternetPanelText->SetFontSize(fontSize);
  NoInternetPanel->SetActive(true);
}

void NoInternet::OnClickNoInternetPanel() {
  Click();
  NoInternetPanel->SetActive(false);
}

// A matching row leaves the panel open unless its action closes it; only when no row matches does
// the button act as a plain close.
void NoInternet::OnClickTryAgain() {
  for (const Row& row : rows_) {
    if (row.condition()) {
      row.action();
      return;
    }
  }
  OnClickNoInternetPanel();
}

void Header::Refresh(const QString& rank, int volumesCleared, const QList<int>& volumeScores) {
  Rank->SetText(rank);
  headerBadgeImg->SetColor(volumesCleared > 0 ? QStringLiteral("active") : QStringLiteral("disabled"));
  BadgeCount->SetText(volumesCleared > 0 ? QString::number(volumesCleared) : QString());
  int total = 0;
  // Only the first three volumes count, and a shorter list is fine: 300 and 200 give 500, an empty
  // list gives 0 and a blank text.
  for (int i = 0; i < 3 && i < volumeScores.size(); ++i) total += volumeScores[i];
  headerScoreImg->SetColor(total > 0 ? QStringLiteral("active") : QStringLiteral("disabled"));
  HeaderTotalcreditsText->SetText(total > 0 ? QString::number(total) : QString());
}

void SettingSwitches::ShowSettingPanel() {
  if (click_) click_();
  UpdateSetting();
  settingPanel->Show();
}

void SettingSwitches::OnClickSettingPanel() {
  if (click_) click_();
  settingPanel->Hide();
}

startscript::startscript(Engine& engine, KeyValueStore& store, GameData& gd, const Device& device,
                         QObject* parent)
    : Behaviour(engine, parent),
      store_(store),
      gd_(gd),
      device_(device),
      noInternet_(new NoInternet(this)),
      header_(new Header(this)),
      settings_(new SettingSwitches(*gd.switches(), Click, this)) {}

startscript* startscript::Instance() { return registered; }

QString startscript::FormatTimeRemaining(int limitedTimeSec) {
  // 75 gives "01:15" and 6000 gives "100:00", as the width of 2 is a minimum. Without the clamp a
  // negative count would put minus signs in the text.
  const int s = std::max(0, limitedTimeSec);
  return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void startscript::Awake() {
  // The first shell to wake stays registered; a later one is destroyed.
  if (!registered)
    registered = this;
  else if (registered != this)
    engine().Destroy(this);
  engine().KeepAcrossScenes(this);
}

void startscript::Start() { settings_->UpdateSetting(); }

void startscript::UpdateLevelData() {
  // The scores are reloaded before the refresh because the header gets the state's copy. The
  // scorecard's credit totals read the same list.
  gd_.progress.VolumeScores = StoreArrays::GetIntArray(store_, QStringLiteral("VolumeScores"));
  header_->UserName->SetText(gd_.usernameHome->text().trimmed());
  header_->Refresh(gd_.session.rank, gd_.progress.totalClearVol, gd_.progress.VolumeScores);
}

void startscript::OnClickFetchQuizData() {
  Click();
  QuizFetchNoNetPanel->Hide();
  Q_EMIT quizDataFetchRequested();
}

void startscript::HideQuizDataFetchPanel() {
  Click();
  QuizFetchNoNetPanel->Hide();
  QuizDataFetchPanel->Hide();
  Q_EMIT quizDataFetchClosed();
}

void startscript::ShowQuizAttemptErrorPopup() {
  Click();
  QuizAttemptErrorPopup->Show();
}

void startscript::HideCinfirmSyncProfile() {
  Click();
  CinfirmSyncProfile->Hide();
}

void startscript::HideNoNetForSyncProfile() {
  Click();
  NoNetForSyncPanel->Hide();
}

void startscript::OnClickokbtnofquizattempterror() {
  Click();
  gd_.level.IsOnGAmeQuit = false;
  QuizAttemptErrorPopup->Hide();
}

void startscript::ShowQuitConfirmPanel() {
  Click();
  CanQuit = true;
  quitConfirmPanel->Show();
}

void startscript::onClickYesQuitButton() {
  if (!CanQuit) return;
  // Cleared before any signal goes out, so a second tap gets no further than the check above. Only
  // ShowQuitConfirmPanel sets it again. The panel is not hidden here.
  CanQuit = false;
  if (engine().SceneName() == QLatin1String("Home")) {
    Click();
    Q_EMIT quitRequested();
    return;
  }
  Q_EMIT levelQuitConfirmed();
}

void startscript::ShowLevelSignOutPanel() {
  CanSignOut = true;
  levelSignOutPanel->Show();
}

void startscript::HideLevelSignOutPanel() {
  if (levelSignOutPanel->active()) levelSignOutPanel->Hide();
}

void startscript::OnClickSignOutButton() {
  if (!CanSignOut || !levelSignOutPanel->active()) return;
  CanSignOut = false;
  levelSignOutPanel->SetActive(false);
  Q_EMIT levelSignOutConfirmed();
}

void startscript::OnClickQuitReady() {
  Click();
  if (quitConfirmPanel->active()) quitConfirmPanel->Hide();
}

void startscript::ShowConfirmRegisterPanel() {
  Click();
  confirmRegisterPanel->Show();
  // The panel is passed as a parameter, not captured: a coroutine copies its parameters into its
  // frame, while captures would die with the temporary lambda before the wait ends. The QPointer
  // covers a panel destroyed meanwhile. Opacity is truncated, so 0.99 counts as 0 and only a fully
  // opaque panel is hidden.
  StartRoutine([](QPointer<Panel> shown) -> Routine {
    co_await Wait{3};
    // One closed by hand, or fading, is left alone.
    if (shown && shown->active() && int(shown->opacity()) == 1) shown->Hide();
  }(confirmRegisterPanel));
}

void startscript::HideShowConfirmRegisterPanel() {
  Click();
  if (confirmRegisterPanel->active()) confirmRegisterPanel->Hide();
}

void startscript::OnClickBackButton() {
  // The pointer is null once the home scene's page controller is gone, and the press then does
  // nothing.
  if (_lp) _lp->OnBackButton();
}

void startscript::OnClickHomeButton() {
  if (player && player->profile->Profile->active()) player->profile->BackopenprofilePanel();
  if (_lp) _lp->ShowHomePage();
  if (player) player->board->OnClickLeaderboardPanel();
}

void startscript::Update() {
  // The upload offer waits until the player has signed in.
  if (Loginpanel->active() && CinfirmSyncProfile->active()) CinfirmSyncProfile->SetActive(false);
  if (device_.BackPressed()) OnBackKey();
}

void startscript::OnBackKey() {
  // Blockers come before the debounce, so a press they swallow does not start the waiting time.
  for (const auto& open : blockers_)
    if (open()) return;
  // The debounce is a time, not a delayed call, so nothing can cancel its end.
  const double now = engine().clock().Now();
  // After a press accepted at 10.0, one at 11.5 is dropped without moving the mark, so one at 12.0
  // acts. The very low starting value lets the first press through.
  if (now - lastBack_ < kBackDebounce) return;
  lastBack_ = now;
  const bool home = engine().SceneName() == QLatin1String("Home");
  // On the home scene the page controller goes first, and a true result ends the press here.
  if (home && _lp && _lp->UpdateFunctionOfLoadingPanel()) return;
  if (settings_->settingPanel->active()) return settings_->OnClickSettingPanel();
  if (noInternet_->NoInternetPanel->active()) return noInternet_->OnClickNoInternetPanel();
  if (confirmRegisterPanel->active()) return HideShowConfirmRegisterPanel();
  // Back on the sign-out confirmation means no.
  if (levelSignOutPanel->active()) return HideLevelSignOutPanel();
  for (const BackRow& row : backRows_) {
    if (row.open()) {
      row.action();
      return;
    }
  }
  // Unlike on the sign-out confirmation, back here means yes. The yes handler leaves the panel
  // open, so the no handler is called after it just to close it.
  if (quitConfirmPanel->active()) {
    onClickYesQuitButton();
    return OnClickQuitReady();
  }
  // With nothing open, the home page gets the press; in a level it has no effect.
  if (home && _lp) _lp->LastUpdateFunOfHome();
}

}  // namespace km
