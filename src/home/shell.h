#pragma once
// The shell that every scene shares and that lives as long as the app.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/widgets.h"
#include "state/sound_switches.h"

namespace km {

class Device;
class GameData;
class KeyValueStore;
class LoadingPanel;
class OutsideLinks;
class PlayerPanels;
class ScreenshotBar;

/// The no-internet panel and its retry: the first retry row whose condition holds decides.
class NoInternet : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, NoInternetPanel)
  KM_WIDGET(Label, NoInternetPanelHeading)
  KM_WIDGET(Label, NoInternetPanelText)

 public:
  struct Row {
    std::function<bool()> condition;
    std::function<void()> action;
  };
  using QObject::QObject;

  void ShowNoInternetPanel();
  /// The same panel with the texts of a failed sign-in.
  void ShowRetitled(const QString& heading, const QString& text, int fontSize);
  Q_INVOKABLE void OnClickNoInternetPanel();
  Q_INVOKABLE void OnClickTryAgain();
  /// Rows are tested in the order they were added.
  void AddRetryRow(Row row) { rows_.push_back(std::move(row)); }

 private:
  std::vector<Row> rows_;
};

/// The header's values: rank, badge count and total credits.
class Header : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, header)
  KM_WIDGET(Label, UserName)
  KM_WIDGET(Label, Rank)
  KM_WIDGET(Label, BadgeCount)
  KM_WIDGET(Label, HeaderTotalcreditsText)
  KM_WIDGET(Picture, headerBadgeImg)
  KM_WIDGET(Picture, headerScoreImg)
  KM_WIDGET(Button, backBtn)
  KM_WIDGET(Button, homeBtn)
  KM_WIDGET(Button, headerBadge)
  KM_WIDGET(Button, headerStars)

 public:
  using QObject::QObject;
  /// Shows what the state holds now.
  void Refresh(const QString& rank, int volumesCleared, const QList<int>& volumeScores);
};

/// The settings panel over the three switches of the central state.
class SettingSwitches : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, settingPanel)
  Q_PROPERTY(km::SoundSwitches* flags MEMBER flags CONSTANT)

 public:
  SettingSwitches(SoundSwitches& switches, std::function<void()> click, QObject* parent)
      : QObject(parent), flags(&switches), click_(std::move(click)) {}
  /// Reads the switches back from the store; a missing key reads as off.
  void UpdateSetting() { flags->UpdateSetting(); }
  Q_INVOKABLE void ShowSettingPanel();
  Q_INVOKABLE void OnClickSettingPanel();
  Q_INVOKABLE void OnClickSoundButton() { Flip(QStringLiteral("IsSound")); }
  Q_INVOKABLE void OnClickMusicButton() { Flip(QStringLiteral("IsMusic")); }
  Q_INVOKABLE void OnClickVibrationButton() { Flip(QStringLiteral("IsVibration")); }

  SoundSwitches* const flags;

 private:
  void Flip(const QString& key) {
    if (click_) click_();
    flags->Flip(key);
  }
  std::function<void()> click_;
};

/// The home controller: loading bar, no-internet panel, message pop-ups, header, settings and the back
/// key. One lives for the app's life; the scenes reach it through `Instance`.
class startscript : public Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(HomeShell)
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Panel, LoadingBar)
  KM_WIDGET(Panel, Loginpanel)
  KM_WIDGET(Panel, quitConfirmPanel)
  KM_WIDGET(Panel, levelSignOutPanel)
  KM_WIDGET(Panel, QuizAttemptErrorPopup)
  KM_WIDGET(Panel, QuizDataFetchPanel)
  KM_WIDGET(Panel, QuizFetchNoNetPanel)
  KM_WIDGET(Label, QuizAttemptErrorPopupMessage)
  KM_WIDGET(Panel, CinfirmSyncProfile)
  KM_WIDGET(Label, CinfirmSyncProfileText)
  KM_WIDGET(Panel, NoNetForSyncPanel)
  KM_WIDGET(Label, NoNetForSyncText)
  KM_WIDGET(Panel, confirmRegisterPanel)
  KM_WIDGET(Label, RegContratsText)
  Q_PROPERTY(km::NoInternet* noInternet READ noInternet CONSTANT)
  Q_PROPERTY(km::Header* headerValues READ headerValues CONSTANT)
  Q_PROPERTY(km::SettingSwitches* settings READ settings CONSTANT)
  Q_PROPERTY(km::PlayerPanels* player MEMBER player CONSTANT)
  Q_PROPERTY(km::ScreenshotBar* screenshots MEMBER screenshots CONSTANT)
  Q_MOC_INCLUDE("home/screenshot_bar.h")
  Q_PROPERTY(km::OutsideLinks* links MEMBER links CONSTANT)
  Q_MOC_INCLUDE("home/outside_links.h")

 public:
  /// A row of the back key: when its panel is open, a press runs its action.
  struct BackRow {
    std::function<bool()> open;
    std::function<void()> action;
  };
  static constexpr double kBackDebounce = 2.0;

  startscript(Engine& engine, KeyValueStore& store, GameData& gd, const Device& device, QObject* parent);
  static startscript* Instance();
  /// The time text of every scorecard and the leaderboard: minutes with at least two digits, ":",
  /// two-digit seconds; a negative count is 00:00.
  static QString FormatTimeRemaining(int limitedTimeSec);

  NoInternet* noInternet() { return noInternet_; }
  Header* headerValues() { return header_; }
  SettingSwitches* settings() { return settings_; }

  void ActivateLoadingBar() { LoadingBar->SetActive(true); }
  void DeactivateLoadingBar() {
    if (LoadingBar->active()) LoadingBar->SetActive(false);
  }
  void ShowNoInternetPanel() { noInternet_->ShowNoInternetPanel(); }
  /// Refreshes the header from the state.
  void UpdateLevelData();
  Q_INVOKABLE void ShowQuizAttemptErrorPopup();
  Q_INVOKABLE void OnClickokbtnofquizattempterror();
  /// The quiz-data fetch panel (a level whose play could not start) and its no-network variant: fetch
  /// the game data again, or close it and go back to the level map.
  Q_INVOKABLE void OnClickFetchQuizData();
  Q_INVOKABLE void HideQuizDataFetchPanel();
  /// Opens the upload confirmation with the text the attempt upload wrote.
  void ShowCinfirmSyncProfile(const QString& text) {
    CinfirmSyncProfileText->SetText(text);
    CinfirmSyncProfile->Show();
  }
  Q_INVOKABLE void HideCinfirmSyncProfile();
  /// The upload confirmation's yes: the queued attempts are sent.
  Q_INVOKABLE void OnClickConfirmSync() { Q_EMIT syncConfirmed(); }
  /// Opens the queued-attempts-offline notice with the upload's text.
  void ShowNoNetForSyncProfile(const QString& text) {
    NoNetForSyncText->SetText(text);
    NoNetForSyncPanel->Show();
  }
  Q_INVOKABLE void HideNoNetForSyncProfile();
  /// The confirmation card of a registration, an access request, a verification or an upload: its
  /// text is set first; it closes by its button, the back key, or by itself 3 seconds after.
  void ShowConfirmRegisterPanel();
  Q_INVOKABLE void HideShowConfirmRegisterPanel();
  Q_INVOKABLE void ShowQuitConfirmPanel();
  /// The quit confirmation's no.
  Q_INVOKABLE void OnClickQuitReady();
  /// The quit confirmation's yes; it acts once per opening.
  Q_INVOKABLE void onClickYesQuitButton();
  /// The settings' sign-out inside a level: it asks first, over the held level.
  Q_INVOKABLE void ShowLevelSignOutPanel();
  /// Its no, and the back key on it.
  Q_INVOKABLE void HideLevelSignOutPanel();
  /// Its yes: the level saves the attempt and the player is signed out; it acts once per opening.
  Q_INVOKABLE void OnClickSignOutButton();
  /// The settings' change-password button; the accounts open their panel.
  Q_INVOKABLE void ShowChangePasswordPanel() { Q_EMIT changePasswordRequested(); }
  /// The settings' delete-account button; the accounts take it from there.
  Q_INVOKABLE void ShowDeleteAccount() { Q_EMIT deleteAccountRequested(); }
  /// The settings' edit-profile button; the accounts open their form.
  Q_INVOKABLE void ShowEditProfile() { Q_EMIT editProfileRequested(); }
  /// The home page's companion-app buttons; the accounts open the app with the player's sign-in.
  Q_INVOKABLE void OpenVideoApp() { Q_EMIT videoAppRequested(); }
  Q_INVOKABLE void OpenMentoringApp() { Q_EMIT mentoringAppRequested(); }
  /// The header's back button: closes the open map or page, or offers to sign out.
  Q_INVOKABLE void OnClickBackButton();
  /// The header's home button: from any page or map straight to the home page.
  Q_INVOKABLE void OnClickHomeButton();

  /// Panels that take the back key to mean nothing (the sign-in forms).
  void AddBackBlocker(std::function<bool()> open) { blockers_.push_back(std::move(open)); }
  /// Shell panels the back key closes, tested in the order added, after the home page's own.
  void AddBackRow(BackRow row) { backRows_.push_back(std::move(row)); }
  /// The common row: while `panel` is open, a press runs `action`.
  void AddBackRow(const Panel* panel, std::function<void()> action) {
    AddBackRow({[panel] { return panel->active(); }, std::move(action)});
  }

  /// The page controller of the home scene now loaded; it writes itself in when it is made.
  QPointer<LoadingPanel> _lp;
  /// Profile, scorecards, leaderboard, feedback and update prompts; they write themselves in when made.
  PlayerPanels* player = nullptr;
  /// The screenshot buttons over every scene; the app makes them with the device's gallery.
  ScreenshotBar* screenshots = nullptr;
  /// The firm's and the maker's web sites; the app makes them with the addresses of its settings.
  OutsideLinks* links = nullptr;

 Q_SIGNALS:
  /// The quit confirmation's yes on the home scene: the app should close.
  void quitRequested();
  /// The quit confirmation's yes in a level: the level scene saves the attempt and returns home.
  void levelQuitConfirmed();
  /// The sign-out confirmation's yes in a level.
  void levelSignOutConfirmed();
  void syncConfirmed();
  void changePasswordRequested();
  void deleteAccountRequested();
  void editProfileRequested();
  void videoAppRequested();
  void quizDataFetchRequested();
  void quizDataFetchClosed();
  void mentoringAppRequested();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnBackKey();

  KeyValueStore& store_;
  GameData& gd_;
  const Device& device_;
  NoInternet* noInternet_;
  Header* header_;
  SettingSwitches* settings_;
  std::vector<std::function<bool()>> blockers_;
  std::vector<BackRow> backRows_;
  double lastBack_ = -1e9;
  bool CanQuit = true;
  bool CanSignOut = true;
};

}  // namespace km
