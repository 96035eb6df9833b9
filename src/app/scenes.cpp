#include "app/scenes.h"

#include <QCoreApplication>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "app/app.h"
#include "home/home_scene.h"
#include "home/loading_panel.h"
#include "home/shell.h"
#include "platform/audio.h"
#include "platform/desktop/desktop_downloads.h"
#include "platform/device_info.h"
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
                                         {*gd, store, *http, reachability, disk, credentials, *shell,
                                          device_info::DeviceId(app.options().dataDir)},
                                         this)),
        sounds(new SoundManager(engine, &audio, SoundManager::DefaultFolder(), this)),
        music(new MusicController(engine, &audio,
                                  SoundManager::DefaultFolder() + QStringLiteral("/music.ogg"), this)) {
    engine.KeepAcrossScenes(this);
    Wire(app);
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
    QObject::connect(upload, &AttemptUpload::confirmSyncShown, shell, [this, upload] {
      shell->CinfirmSyncProfileText->SetText(upload->ConfirmSyncText->text());
      shell->CinfirmSyncProfile->Show();
    });
    QObject::connect(upload, &AttemptUpload::confirmSyncHidden, shell, &startscript::HideCinfirmSyncProfile);
    QObject::connect(upload, &AttemptUpload::noNetForSyncShown, shell, [this, upload] {
      shell->NoNetForSyncText->SetText(upload->NoNetForSyncText->text());
      shell->NoNetForSyncPanel->Show();
    });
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
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->CinfirmSyncProfile->active(); }, [upload] { upload->SyncProfileDtata(); }});
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->Loginpanel->active(); }, [form] { form->loginUser(); }});
    shell->noInternet()->AddRetryRow(
        {[popups] { return popups->noRankPanel->active(); }, [this] { umc->updateRank(); }});
    shell->AddBackBlocker([this] { return shell->Loginpanel->active(); });
    // The rank is asked for until it is given; the back key does not close that panel.
    shell->AddBackBlocker([popups] { return popups->noRankPanel->active(); });
    shell->AddBackRow({[popups] { return popups->InvalidUserPopUp->active(); },
                       [popups] { popups->HideInvalidUserPopUp(); }});
    shell->AddBackRow(
        {[popups] { return popups->LockUserPopUp->active(); }, [popups] { popups->HideLockUserPopUp(); }});
    shell->AddBackRow({[popups] { return popups->ServerLoginErrorPopup->active(); },
                       [popups] { popups->HideServerLoginErrorPanel(); }});
    QObject::connect(shell, &startscript::quitRequested, &app, [] { QCoreApplication::quit(); });
    // The settings switches mute the effects, and the music unless a level is in play: it never
    // plays on the home scene.
    SettingSwitches* switches = shell->settings();
    auto follow = [this, switches] {
      sounds->audioSource->SetMute(!switches->sound());
      music->MusicaudioSource->SetMute(!switches->music() || !gd->level.IsGameStarted);
    };
    QObject::connect(switches, &SettingSwitches::changed, this, follow);
    follow();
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
};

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
}

}  // namespace km
