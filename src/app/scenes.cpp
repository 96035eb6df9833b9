#include "app/scenes.h"

#include <QCoreApplication>
#include <QDir>
#include <map>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "app/app.h"
#include "home/home_scene.h"
#include "home/loading_panel.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/audio.h"
#include "platform/desktop/desktop_downloads.h"
#include "platform/device_info.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/attempt_upload.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/file_cipher.h"
#include "state/game_data.h"
#include "state/music_controller.h"
#include "state/sound_manager.h"
#include "voyage/built_in_levels.h"
#include "voyage/detainable_def.h"
#include "voyage/level_scene.h"
#include "voyage/timer_controller.h"

namespace km {
namespace {

/// What outlives every scene: the store, the network, the state, the shell and the accounts.
class Services : public QObject {
 public:
  Services(Engine& engine, App& app, QObject* parent)
      : QObject(parent),
        store(app.options().dataDir + QStringLiteral("/store"), this),
        reachability(*app.device(), this),
        files(app.settings().Text(QStringLiteral("file_key")).toStdString(),
              app.settings().Text(QStringLiteral("file_salt")).toStdString()),
        credentials(app.settings().Text(QStringLiteral("credential_key")).toStdString(),
                    app.settings().Text(QStringLiteral("credential_iv")).toStdString()),
        http(new Http(engine, reachability, this)),
        downloads(*http, app.options().dataDir),
        disk(Disk::Through(files)),
        gd(new GameData(engine, store, *http, disk,
                        {app.options().dataDir, app.settings().Text(QStringLiteral("server")),
                         app.settings().Text(QStringLiteral("app_key")), device_info::AppVersion(),
                         PlayerRecord::CredentialPlain(credentials)},
                        this)),
        shell(new startscript(engine, store, *gd, *app.device(), this)),
        umc(new UserManagementController(engine,
                                         {*gd, store, *http, reachability, *app.device(), disk, credentials,
                                          *shell, device_info::DeviceId(app.options().dataDir)},
                                         this)),
        sounds(new SoundManager(engine, &audio, SoundManager::DefaultFolder(), this)),
        music(new MusicController(engine, &audio,
                                  SoundManager::DefaultFolder() + QStringLiteral("/music.ogg"), this)),
        player(new PlayerPanels(
            {engine,
             *gd,
             store,
             *http,
             disk,
             *shell,
             {[this] { return reachability.Online(); }, [&engine] { return engine.clock().Date(); },
              QUrl(app.settings().Text(QStringLiteral("download_page")))}})) {
    engine.KeepAcrossScenes(this);
    Wire(app);
    WirePlayer(engine);
  }

  void Wire(App& app) {
    password = app.settings().Text(QStringLiteral("content_password"));
    LoginForm* form = umc->form();
    AccountPopups* popups = umc->popups();
    // The attempt upload speaks through the shell's bar and panels.
    AttemptUpload* upload = gd->upload();
    QObject::connect(upload, &AttemptUpload::loadingBarShown, shell, &startscript::ActivateLoadingBar);
    QObject::connect(upload, &AttemptUpload::loadingBarHidden, shell, &startscript::DeactivateLoadingBar);
    QObject::connect(upload, &AttemptUpload::noInternetPanelShown, shell, &startscript::ShowNoInternetPanel);
    QObject::connect(upload, &AttemptUpload::confirmSyncShown, shell,
                     [this, upload] { shell->ShowCinfirmSyncProfile(upload->ConfirmSyncText->text()); });
    QObject::connect(upload, &AttemptUpload::confirmSyncHidden, shell, &startscript::HideCinfirmSyncProfile);
    QObject::connect(upload, &AttemptUpload::noNetForSyncShown, shell,
                     [this, upload] { shell->ShowNoNetForSyncProfile(upload->NoNetForSyncText->text()); });
    QObject::connect(upload, &AttemptUpload::confirmRegisterShown, shell, [this, upload] {
      shell->RegContratsText->SetText(upload->RegContratsText->text());
      shell->confirmRegisterPanel->Show();
      shell->Invoke(QStringLiteral("HideShowConfirmRegisterPanel"), 3,
                    [this] { shell->confirmRegisterPanel->Hide(); });
    });
    QObject::connect(upload, &AttemptUpload::attemptErrorMessage, shell, [this](const QString& message) {
      shell->QuizAttemptErrorPopupMessage->SetText(message);
    });
    QObject::connect(upload, &AttemptUpload::attemptErrorShown, shell,
                     &startscript::ShowQuizAttemptErrorPopup);
    QObject::connect(shell, &startscript::syncConfirmed, upload, [this, upload] {
      shell->HideCinfirmSyncProfile();
      upload->SyncProfileDtata();
    });
    // The retry button re-runs what is open, in the order of its rows.
    shell->noInternet()->AddRetryRow({[this] { return player->board->leaderboardPanel->active(); },
                                      [this] { player->board->RefreshLeaderBoard(); }});
    shell->noInternet()->AddRetryRow({[this] { return player->feedback->feedbackPanel->active(); },
                                      [this] { player->feedback->SendFeedBack(); }});
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->CinfirmSyncProfile->active(); }, [upload] { upload->SyncProfileDtata(); }});
    shell->noInternet()->AddRetryRow({[popups] { return popups->InvalidUserPopUp->active(); },
                                      [this] { umc->courseAccess()->ReqForAccess(); }});
    ProfileEdit* profile = umc->profile();
    QObject::connect(shell, &startscript::editProfileRequested, profile, &ProfileEdit::ShowEditProfilerPanel);
    // A code panel retries its check; an open code request is sent again; the form itself saves.
    ContactVerification* contacts = umc->contacts();
    OrganisationVerification* organisation = umc->organisation();
    shell->noInternet()->AddRetryRow({[contacts] { return contacts->EditGetOTPPanel->active(); },
                                      [contacts] { contacts->verifyEditOTP(); }});
    shell->noInternet()->AddRetryRow(
        {[organisation] { return organisation->verifyOrganisationPanel->active(); },
         [this] { shell->noInternet()->OnClickNoInternetPanel(); }});
    shell->noInternet()->AddRetryRow(
        {[profile, contacts] {
           return (profile->EditUserDetailPanel->active() || contacts->IsFromVerCldmMail) &&
                  (contacts->IsEditMailVerified || contacts->IsEditPhNumVerified);
         },
         [contacts] { contacts->ResendEditOTP(); }});
    shell->noInternet()->AddRetryRow({[profile] { return profile->EditUserDetailPanel->active(); },
                                      [profile] { profile->EditProfile(); }});
    shell->AddBackRow({[profile] { return profile->confirmprofiledataupdationpanel->active(); },
                       [profile] { profile->onclickconfirmprofilaupdationpanel(); }});
    shell->AddBackRow({[contacts] { return contacts->EditGetOTPPanel->active(); },
                       [contacts] { contacts->OnClickEditOTPPanel(); }});
    // The greeting that asks for a proven address or number is left only by its own buttons.
    shell->AddBackBlocker([contacts] { return contacts->NoNumMailVerifyPanel->active(); });
    shell->AddBackRow({[profile] { return profile->EditUserDetailPanel->active(); },
                       [profile] {
                         profile->OnClickCloseBtnofEditProfile();
                         profile->HideEditProfilerPanel();
                       }});
    PasswordChange* change = umc->passwordChange();
    QObject::connect(shell, &startscript::changePasswordRequested, change,
                     &PasswordChange::ShowChangePasswordPanel);
    shell->noInternet()->AddRetryRow({[change] { return change->changePasswordPanel->active(); },
                                      [change] { change->ChangePasswordApI(); }});
    shell->AddBackRow({[change] { return change->confirmChangePanel->active(); },
                       [change] { change->OnClickConfirmpasswordPanel(); }});
    shell->AddBackRow({[change] { return change->changePasswordPanel->active(); },
                       [change] { change->OnClickChangepasswordPanel(); }});
    DeleteAccount* deletion = umc->deletion();
    QObject::connect(shell, &startscript::deleteAccountRequested, deletion,
                     &DeleteAccount::ShowDeleteaccountPopup);
    shell->AddBackRow({[deletion] { return deletion->serverResponsePopUp->active(); },
                       [deletion] { deletion->HideServerResponsePopup(); }});
    shell->AddBackRow({[deletion] { return deletion->accountDeletionPopUp->active(); },
                       [deletion] { deletion->HideDeleteaccountPopup(); }});
    shell->AddBackRow({[deletion] { return deletion->SSO_accountDeletionPopUp->active(); },
                       [deletion] { deletion->HideSSO_accountDeletionPopUpPopup(); }});
    // The verification pop-up is left only by its own buttons.
    shell->AddBackBlocker([organisation] { return organisation->verifyOrganisationPanel->active(); });
    PasswordRecovery* recovery = umc->recovery();
    shell->noInternet()->AddRetryRow({[recovery] { return recovery->forgotPasswordPanel->active(); },
                                      [recovery] { recovery->recoverOTP(); }});
    shell->noInternet()->AddRetryRow({[recovery] { return recovery->resetPasswordPanel->active(); },
                                      [recovery] { recovery->ResetPasswordAPI(); }});
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->Loginpanel->active(); }, [form] { form->loginUser(); }});
    shell->noInternet()->AddRetryRow(
        {[popups] { return popups->noRankPanel->active(); }, [this] { umc->updateRank(); }});
    shell->AddBackBlocker([this] { return shell->Loginpanel->active(); });
    // Signing up goes back by its own back buttons only.
    Registration* registration = umc->registration();
    shell->AddBackBlocker([registration] { return registration->AnyOpen(); });
    shell->noInternet()->AddRetryRow({[registration] { return registration->MoblieNoPanel->active(); },
                                      [registration] { registration->GetOTP(); }});
    shell->noInternet()->AddRetryRow({[registration] { return registration->RegistrationPanel->active(); },
                                      [registration] { registration->RegisterUser(); }});
    // The rank is asked for until it is given; the back key does not close that panel.
    shell->AddBackBlocker([popups] { return popups->noRankPanel->active(); });
    shell->AddBackRow({[popups] { return popups->InvalidUserPopUp->active(); },
                       [popups] { popups->HideInvalidUserPopUp(); }});
    shell->AddBackRow(
        {[popups] { return popups->LockUserPopUp->active(); }, [popups] { popups->HideLockUserPopUp(); }});
    shell->AddBackRow({[popups] { return popups->ServerLoginErrorPopup->active(); },
                       [popups] { popups->HideServerLoginErrorPanel(); }});
    QObject::connect(shell, &startscript::quitRequested, &app, [] { QCoreApplication::quit(); });
  }

  /// The player's panels: the update prompts sign out, and a panel over a level holds its timer.
  void WirePlayer(Engine& engine) {
    QObject::connect(player->updates, &UpdatePrompts::signOutRequested, umc,
                     &UserManagementController::signOutClickYes);
    QObject::connect(player, &PlayerPanels::levelTimerHeld, this, [&engine](bool held) {
      TimerController* timer = TimerController::Instance();
      if (engine.SceneName() == QLatin1String("Home") || !timer) return;
      if (held)
        timer->StopTimer();
      else
        timer->StartTimer();
    });
    UserProfile* profile = player->profile;
    Leaderboard* board = player->board;
    ScorecardPanel* card = player->scorecard;
    EarlierScorecard* earlier = player->earlier;
    shell->AddBackRow({[earlier] { return earlier->EarlierScoreCardPanel->active(); },
                       [earlier] { earlier->HideEarlierScorePanel(); }});
    shell->AddBackRow({[board] { return board->leaderboardPanel->active(); },
                       [board] { board->OnClickLeaderboardPanel(); }});
    shell->AddBackRow(
        {[card] { return card->userDetailsPanel->active(); }, [card] { card->HideUserDetailsPanel(); }});
    shell->AddBackRow(
        {[profile] { return profile->Profile->active(); }, [profile] { profile->OffProfilePanel(); }});
    // A shell panel over a level holds its music as well as its timer.
    Panel* settings = shell->settings()->settingPanel;
    Panel* quit = shell->quitConfirmPanel;
    gd->switches()->musicHeld = [settings, quit, card, board] {
      return settings->active() || quit->active() || card->userDetailsPanel->active() ||
             board->leaderboardPanel->active();
    };
  }

  KeyValueStore store;
  Reachability reachability;
  Encryption files;
  EncryptionDecryption credentials;
  Http* http;
  // Level downloads outlive the home scene, as the phone's own service does.
  DesktopDownloads downloads;
  Disk disk;
  GameData* gd;
  startscript* shell;
  UserManagementController* umc;
  Audio audio;
  // Both keep themselves across scenes; their sources touch the audio only when asked to play.
  SoundManager* sounds;
  MusicController* music;
  QString password;  // the level archives'
  PlayerPanels* player;
};

/// The voyage's effects by name, played by the sound manager when one is alive.
void PlayVoyageSound(const QString& clip) {
  static const std::map<QString, void (SoundManager::*)()> kClips = {
      {QStringLiteral("button_1"), &SoundManager::PlaySeButton1},
      {QStringLiteral("button_2"), &SoundManager::PlaySeButton2},
      {QStringLiteral("correct"), &SoundManager::PlaySeCorrect},
      {QStringLiteral("magnify"), &SoundManager::PlayMagnifySound},
      {QStringLiteral("start"), &SoundManager::PlaySeStart},
      {QStringLiteral("wrong_click"), &SoundManager::PlayWrongClkSound},
      {QStringLiteral("wrong_answer"), &SoundManager::WrongAnsSound},
      {QStringLiteral("right_answer"), &SoundManager::RightAnsSound},
      {QStringLiteral("time_is_up"), &SoundManager::PlaySeTimeIsUp},
      {QStringLiteral("hint"), &SoundManager::PlaySeHint},
      {QStringLiteral("miss"), &SoundManager::PlaySeMis},
      {QStringLiteral("voyage_pass"), &SoundManager::VoyagePassSound},
      {QStringLiteral("voyage_fail"), &SoundManager::VoyageFailSound},
      {QStringLiteral("game_clear"), &SoundManager::PlaySeGameClear},
      {QStringLiteral("volume_clear"), &SoundManager::GameClearSound}};
  SoundManager* sounds = SoundManager::Instance();
  const auto it = kClips.find(clip);
  if (sounds && it != kClips.end()) (sounds->*(it->second))();
}

/// A voyage scene: its parts over the central state, and the shell's panels it leans on.
LevelScene* BuildLevelScene(Engine& engine, App& app, Services& services) {
  GameData& gd = *services.gd;
  const QString pictures =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../assets/pictures"));
  const VoyageContext context{services.store, *app.device(), gd.level, gd.tuning,      gd.progress,
                              gd.queue(),     gd.results(),  pictures, PlayVoyageSound};
  auto* scene =
      new LevelScene(engine, context, [&gd, pictures](TargetObjectsController& toc, GameController& gc) {
        toc.diagnostic_flag = gd.session.diagnostic_flag;
        return LoadPrefab(pictures, gd.level, gd.tuning, toc, gc);
      });
  startscript* shell = services.shell;
  // The level draws its own top bar with the level's name; the home scene shows the header again.
  shell->headerValues()->header->SetActive(false);
  Panel* settings = shell->settings()->settingPanel;
  scene->SetShell({shell->quitConfirmPanel, [shell] { shell->ShowQuitConfirmPanel(); },
                   [shell] { shell->OnClickQuitReady(); },
                   [shell] { shell->settings()->ShowSettingPanel(); }});
  GameController* gc = scene->controller();
  // The back key with no level panel open offers to leave, unless a shell panel took the press.
  gc->onBackUnhandled = [scene, shell, settings] {
    if (!settings->active() && !shell->noInternet()->NoInternetPanel->active()) scene->Leave();
  };
  // A shell panel over the level holds its clock; closing it lets the level decide whether to restart.
  QObject::connect(settings, &Panel::changed, scene, [scene, settings] {
    if (settings->active() && settings->trigger() == QStringLiteral("Show")) scene->timer()->StopTimer();
  });
  QObject::connect(settings, &Panel::hidden, scene, [gc] { gc->StartTimer(); });
  // The shell draws the quit confirmation; its answer is the level's to act on.
  QObject::connect(shell, &startscript::levelQuitConfirmed, scene, &LevelScene::QuitYes);
  QObject::connect(shell->quitConfirmPanel, &Panel::hidden, scene, [gc] { gc->StartTimer(); });
  return scene;
}

}  // namespace

void AddScenes(Engine& engine, App& app) {
  auto* services = new Services(engine, app, engine.Persistent());
  app.SetShell(services->shell, services->umc);
  engine.AddScene({QStringLiteral("Home"), 0,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Home/qml/HomeScene.qml")), [&engine, services] {
                     auto* scene = new HomeScene(engine, *services->shell, *services->gd, services->store,
                                                 {*services->http, services->downloads,
                                                  services->reachability, services->password.toStdString()});
                     QObject::connect(scene->panel(), &LoadingPanel::signOutConfirmed, services->umc,
                                      &UserManagementController::signOutClickYes);
                     return scene;
                   }});
  const QUrl levelQml(QStringLiteral("qrc:/qt/qml/Keelmark/Voyage/qml/LevelScene.qml"));
  engine.AddScene({QStringLiteral("Levels"), 1, levelQml,
                   [&engine, &app, services] { return BuildLevelScene(engine, app, *services); }});
  engine.AddScene({QStringLiteral("Vol2_Levels"), 2, levelQml,
                   [&engine, &app, services] { return BuildLevelScene(engine, app, *services); }});
  // The swipe quiz has no place on the level map; it is started by name.
  engine.AddScene({QStringLiteral("Detainable"), 5,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Voyage/qml/DetainableScene.qml")),
                   [&engine, services] {
                     services->shell->headerValues()->header->SetActive(false);
                     const QString photos = QDir(QCoreApplication::applicationDirPath())
                                                .filePath(QStringLiteral("../assets/pictures/swipe"));
                     return new DetainableDef(engine, services->store, photos, PlayVoyageSound);
                   }});
  // Back with the quit confirmation open over a level confirms it.
  services->shell->AddBackRow({[&engine, services] {
                                 return services->shell->quitConfirmPanel->active() &&
                                        qobject_cast<LevelScene*>(engine.Scene());
                               },
                               [&engine] {
                                 if (auto* level = qobject_cast<LevelScene*>(engine.Scene()))
                                   level->QuitYes();
                               }});
}

}  // namespace km
