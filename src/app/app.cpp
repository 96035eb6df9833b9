#include "app/app.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStandardPaths>

#include "app/desktop_keys.h"
#include "app/scenes.h"
#include "content/asset_downloader.h"
#include "hatchcover/hatch_cover_scene.h"
#include "home/mark_picture.h"
#include "platform/log.h"
#include "ui/measures.h"
#include "voyage/level_scene.h"

Q_IMPORT_QML_PLUGIN(Keelmark_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Keelmark_UiPlugin)
Q_IMPORT_QML_PLUGIN(Keelmark_HomePlugin)
Q_IMPORT_QML_PLUGIN(Keelmark_AccountsPlugin)
Q_IMPORT_QML_PLUGIN(Keelmark_StatePlugin)
Q_IMPORT_QML_PLUGIN(Keelmark_AppPlugin)

namespace km {
namespace {

// The icon font's package holds it compressed as well, and the font list may pick that file, which
// takes more than twice as long to open. The plain file, added as the game's own, is taken instead.
void PreferPlainIconFont() {
  const QString plain = QStandardPaths::locate(
      QStandardPaths::GenericDataLocation,
      QStringLiteral("fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
  if (!plain.isEmpty()) QFontDatabase::addApplicationFont(plain);
}

}  // namespace

App::App(std::unique_ptr<Settings> settings, Options options)
    // On a thread of its own, what the first page's text and pictures wait for: the fonts, the
    // picture readers, which the first picture loads all of, and the mark. Either policy: where no
    // thread can be started they are read at the first text and picture instead.
    : firstPageReads_(std::async(std::launch::async | std::launch::deferred,
                                 [] {
                                   QFontDatabase::families();
                                   PreferPlainIconFont();
                                   QImageReader::supportedImageFormats();
                                   return MarkPicture::Read();
                                 })),
      settings_(std::move(settings)),
      options_(std::move(options)) {
  qml_.addImportPath(QStringLiteral("qrc:/qt/qml"));
  qml_.addImageProvider(QStringLiteral("mark"), new MarkPicture(firstPageReads_));
}

App::~App() {
  // The screens go first: they are bound to the shell, which the engine's quit destroys.
  delete window_;
  window_ = nullptr;
  engine_.Quit();
  keys_.reset();
}

AssetDownloader* App::contentOf(QObject* scene) const {
  if (auto* course = qobject_cast<HatchCoverScene*>(scene))
    return qobject_cast<AssetDownloader*>(course->loader());
  auto* level = qobject_cast<LevelScene*>(scene);
  return level ? qobject_cast<AssetDownloader*>(level->content) : nullptr;
}

bool App::Start() {
  const QUrl main(QStringLiteral("qrc:/qt/qml/Keelmark/App/qml/Main.qml"));
  // The window's types load on the engine's loader thread while the scenes are made here; the load
  // below then only waits for what is left.
  const QQmlComponent early(&qml_, main, QQmlComponent::Asynchronous);
  AddScenes(engine_, *this);
  // Meanwhile the fonts of the first page are readied here, where its text is laid out: each one
  // opens and matches a face and makes its engine, time the first page would spend otherwise. Before
  // each, what the loader thread has asked of this one is answered (in this Qt, events of type User),
  // so that it never waits on a font for long; the rest is left once the types have loaded.
  for (const QFont& font : Measures::FirstPageFonts()) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
    if (!early.isLoading()) break;
    Measures::Ready(font);
  }
  // A plain engine: the application engine's file selectors and translations cost every file the
  // first page loads, and the game has neither.
  QQmlComponent component(&qml_, main);
  // A component with errors is not made at all: making one crashes in this Qt.
  if (component.isReady())
    window_ = qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(this)}}));
  if (!window_) {
    LogError("the main window did not load: " + component.errorString().toStdString());
    return false;
  }
  keys_ = std::make_unique<DesktopKeys>(*window_, device_);
  // Queued: what waits for the first frame starts once it is shown, not while it is being drawn.
  QObject::connect(window_, &QQuickWindow::frameSwapped, this, &App::firstFrameShown,
                   Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  QObject::connect(window_, &QWindow::activeChanged, this, [this] { engine_.SetFocus(window_->isActive()); });
  engine_.LoadScene(options_.scene);
  frames_.Frame(0);
  // Game time runs from the first frame the player sees: a clock that starts with its scene must not
  // spend its seconds while the window is still being drawn.
  if (options_.realTime)
    QObject::connect(
        this, &App::firstFrameShown, this, [this] { frames_.StartRealTime(); }, Qt::SingleShotConnection);
  return true;
}

}  // namespace km
