#include "app/scenes.h"

#include <QCoreApplication>
#include <QDir>

#include "accounts/account_popups.h"
#include "accounts/login_form.h"
#include "accounts/user_management_controller.h"
#include "app/app.h"
#include "home/home_scene.h"
#include "home/loading_panel.h"
#include "home/shell.h"
#include "platform/device_info.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/store.h"
#include "state/credential_cipher.h"
#include "state/disk.h"
#include "state/file_cipher.h"
#include "state/game_data.h"
#include "voyage/built_in_levels.h"
#include "voyage/detainable_def.h"
#include "voyage/level_scene.h"

namespace km {
namespace {

/// What outlives every scene: the store, the network, the state, the shell and the accounts.
class Services : public QObject {
 public:
  Services(Engine& engine, App& app, QObject* parent)
      : QObject(parent),
        store(app.options().dataDir + QStringLiteral("/store"), this),
        files(app.settings().Text(QStringLiteral("file_key")).toStdString(),
              app.settings().Text(QStringLiteral("file_salt")).toStdString()),
        credentials(app.settings().Text(QStringLiteral("credential_key")).toStdString(),
                    app.settings().Text(QStringLiteral("credential_iv")).toStdString()),
        reachability(*app.device(), this),
        http(new Http(engine, reachability, this)),
        disk({[this](const QString& text) {
                return QString::fromStdString(files.Encrypt(text.toStdString()));
              },
              [this](const QString& text) -> std::optional<QString> {
                try {
                  return QString::fromStdString(files.Decrypt(text.toStdString()));
                } catch (const std::exception&) {
                  return std::nullopt;
                }
              }}),
        gd(new GameData(engine, store, *http, disk,
                        {app.options().dataDir, app.settings().Text(QStringLiteral("server")),
                         app.settings().Text(QStringLiteral("app_key")), device_info::AppVersion(),
                         [this](const QString& text) -> std::optional<QString> {
                           try {
                             return QString::fromStdString(credentials.AESDecryption(text.toStdString()));
                           } catch (const std::exception&) {
                             return std::nullopt;
                           }
                         }},
                        this)),
        shell(new startscript(engine, store, *gd, *app.device(), this)),
        umc(new UserManagementController(engine,
                                         {*gd, store, *http, reachability, disk, credentials, *shell,
                                          device_info::DeviceId(app.options().dataDir)},
                                         this)) {
    engine.KeepAcrossScenes(this);
    Wire(app);
  }

  void Wire(App& app) {
    (void)app;
    LoginForm* form = umc->form();
    AccountPopups* popups = umc->popups();
    // The retry button re-runs the form that is open.
    shell->noInternet()->AddRetryRow(
        {[this] { return shell->Loginpanel->active(); }, [form] { form->loginUser(); }});
    shell->AddBackBlocker([this] { return shell->Loginpanel->active(); });
    shell->AddBackRow({[popups] { return popups->InvalidUserPopUp->active(); },
                       [popups] { popups->HideInvalidUserPopUp(); }});
    shell->AddBackRow(
        {[popups] { return popups->LockUserPopUp->active(); }, [popups] { popups->HideLockUserPopUp(); }});
    shell->AddBackRow({[popups] { return popups->ServerLoginErrorPopup->active(); },
                       [popups] { popups->HideServerLoginErrorPanel(); }});
    QObject::connect(shell, &startscript::quitRequested, &app, [] { QCoreApplication::quit(); });
  }

  KeyValueStore store;
  Encryption files;
  EncryptionDecryption credentials;
  Reachability reachability;
  Http* http;
  Disk disk;
  GameData* gd;
  startscript* shell;
  UserManagementController* umc;
};

/// A voyage scene: its parts over the central state, and the shell's panels it leans on.
LevelScene* BuildLevelScene(Engine& engine, App& app, Services& services) {
  GameData& gd = *services.gd;
  const QString pictures =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../assets/pictures"));
  const VoyageContext context{services.store, *app.device(), gd.level, gd.tuning, gd.progress,
                              gd.queue(),     gd.results(),  pictures, {}};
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
  return scene;
}

}  // namespace

void AddScenes(Engine& engine, App& app) {
  auto* services = new Services(engine, app, engine.Persistent());
  app.SetShell(services->shell, services->umc);
  engine.AddScene({QStringLiteral("Home"), 0,
                   QUrl(QStringLiteral("qrc:/qt/qml/Keelmark/Home/qml/HomeScene.qml")), [&engine, services] {
                     auto* scene = new HomeScene(engine, *services->shell, *services->gd, services->store);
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
                     return new DetainableDef(engine, services->store, photos, {});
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
