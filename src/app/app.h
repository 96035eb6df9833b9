#pragma once
// The running game: settings, engine, device and the window, put together once. main() and the test
// harness both build one.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <future>
#include <memory>

#include "accounts/user_management_controller.h"
#include "content/asset_downloader.h"
#include "home/shell.h"
#include "platform/app_launcher.h"
#include "platform/desktop/desktop_camera.h"
#include "platform/desktop/desktop_cropper.h"
#include "platform/desktop/desktop_gallery.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame_driver.h"
#include "platform/settings.h"
#include "state/screenshots.h"

class QQuickWindow;

namespace km {

class DesktopCamera;
class DesktopCropper;
class DesktopGallery;
class DesktopKeys;
class NativeScreenshotShareUsingFileProvider;
class UserManagementController;
class startscript;

/// What the command line asked for.
struct Options {
  QString dataDir;
  QString scene = QStringLiteral("Home");
  bool realTime = true;
  /// What a companion app handed over at the start (taken from the environment).
  LaunchExtras launchExtras;
};

class App : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The game itself")
  Q_PROPERTY(km::Engine* engine READ engine CONSTANT)
  Q_PROPERTY(km::Device* device READ device CONSTANT)
  Q_PROPERTY(QString version READ version CONSTANT)
  Q_PROPERTY(km::startscript* shell READ shell CONSTANT)
  Q_PROPERTY(km::UserManagementController* accounts READ accounts CONSTANT)
  Q_PROPERTY(km::DesktopGallery* gallery READ gallery CONSTANT)
  Q_PROPERTY(km::DesktopCamera* camera READ camera CONSTANT)
  Q_PROPERTY(km::DesktopCropper* cropper READ cropper CONSTANT)
  Q_PROPERTY(km::NativeScreenshotShareUsingFileProvider* share READ share CONSTANT)

 public:
  App(std::unique_ptr<Settings> settings, Options options);
  ~App() override;

  /// Builds the scenes, opens the window and loads the first scene. False when the window failed.
  bool Start();

  Engine* engine() { return &engine_; }
  Device* device() { return &device_; }
  QString version() const { return QStringLiteral(KEELMARK_VERSION); }
  Settings& settings() { return *settings_; }
  FrameDriver& frames() { return frames_; }
  QQuickWindow* window() const { return window_; }
  QQmlEngine& qml() { return qml_; }
  startscript* shell() const { return shell_; }
  UserManagementController* accounts() const { return accounts_; }
  /// The shell and the accounts, made once with the scenes.
  void SetShell(startscript* shell, UserManagementController* accounts) {
    shell_ = shell;
    accounts_ = accounts;
  }
  const Options& options() const { return options_; }

 Q_SIGNALS:
  /// The window's first frame is on screen: what the player does not need before it starts now.
  void firstFrameShown();

 public:
  /// The content loader of a level scene, which the window draws over it; null for other scenes.
  Q_INVOKABLE km::AssetDownloader* contentOf(QObject* scene) const;

  /// The device's picture services and the share of a captured screen, which the screens draw.
  struct PictureServices {
    DesktopGallery* gallery = nullptr;
    DesktopCamera* camera = nullptr;
    DesktopCropper* cropper = nullptr;
    NativeScreenshotShareUsingFileProvider* share = nullptr;
  };
  void SetPictureServices(PictureServices services) { pictures_ = services; }
  DesktopGallery* gallery() const { return pictures_.gallery; }
  DesktopCamera* camera() const { return pictures_.camera; }
  DesktopCropper* cropper() const { return pictures_.cropper; }
  NativeScreenshotShareUsingFileProvider* share() const { return pictures_.share; }

 private:
  // First, so that it starts before the rest is made: fontconfig's files take longer to read than
  // the engine and the scenes take to make. The font database and the picture readers lock
  // themselves, so what uses them meanwhile waits; the mark it reads last is the pages' to draw. The
  // App's end waits for the thread.
  std::shared_future<QImage> firstPageReads_;
  std::unique_ptr<Settings> settings_;
  Options options_;
  Engine engine_;
  Device device_;
  FrameDriver frames_{engine_, device_};
  QQmlEngine qml_;
  QQuickWindow* window_ = nullptr;
  std::unique_ptr<DesktopKeys> keys_;
  startscript* shell_ = nullptr;
  UserManagementController* accounts_ = nullptr;
  PictureServices pictures_;
};

}  // namespace km
