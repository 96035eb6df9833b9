/*
 * Runs the whole game inside a test and plays it through its window with mouse, touch and key
 * events. Controls are found by object name in the visual tree, and only if they show. Each input
 * method ends in Advance, which moves the game's time, handles events and draws, so the next look
 * sees a finished layout. Problems are recorded as test failures, not thrown, so a test runs on
 * after them. Warnings are collected from construction on, and those nobody took fail the test at
 * the end.
 */
#include "support/game.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include "app/settings_table.h"
#include "support/warnings.h"

namespace km::testing {

// Collecting starts before anything else so that start-up warnings count too. If the app does not
// start, the constructor returns early, without a touch device or a first frame.
Game::Game(const GameSetup& setup) {
  CollectWarnings();
  if (setup.dataDir.isEmpty()) {
    // A folder of its own disappears with this object. A given one stays, so a later Game can
    // start on the same data.
    temp_ = std::make_unique<QTemporaryDir>();
    dataDir_ = temp_->path();
  } else {
    dataDir_ = setup.dataDir;
  }
  auto settings = std::make_unique<Settings>(DefaultSettings());
  for (const auto& [key, value] : setup.settings) {
    // A refused setting is reported, and the remaining ones are still applied.
    if (auto problem = settings->Set(key, value)) ADD_FAILURE() << problem->toStdString();
  }
  Options options;
  options.dataDir = dataDir_;
  options.scene = setup.scene;
  options.realTime = false;
  options.launchExtras = TakeLaunchExtras();
  app_ = std::make_unique<App>(std::move(settings), options);
  if (!app_->Start()) {
    ADD_FAILURE() << "the game did not start";
    return;
  }
  Window().resize(setup.window);
  touch_.reset(QTest::createTouchDevice());
  Advance(0.1);
  // The scene is made once the first frame has been drawn, as it is in the window of the game.
  Advance(1.0 / 60);
}

Game::~Game() {
  // The app goes first, so that warnings from its shutdown are in the list when it is read.
  app_.reset();
  for (const QString& warning : TakeCollectedWarnings())
    ADD_FAILURE() << "warning: " << warning.toStdString();
}

// Needs a game whose window exists. Find() checks for that itself.
QQuickWindow& Game::Window() const { return *app_->window(); }

namespace {
// Walks the visual tree, not the object tree: that is what is on screen.
QQuickItem* FindShown(QQuickItem* item, const QString& name) {
  // A hidden or fully transparent item hides its whole subtree, so its children are not searched.
  if (!item->isVisible() || item->opacity() <= 0) return nullptr;
  // A match without size does not end the search: its children and later siblings may carry the
  // same name. The first match, depth first, wins.
  if (item->objectName() == name && item->width() > 0 && item->height() > 0) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = FindShown(child, name)) return found;
  return nullptr;
}
}  // namespace

QQuickItem* Game::Find(const QString& name) const {
  if (!app_ || !app_->window()) return nullptr;
  return FindShown(app_->window()->contentItem(), name);
}

// In scene coordinates. An empty rectangle means that the control does not show.
QRectF Game::Drawn(const QString& name) const {
  QQuickItem* item = Find(name);
  return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

QRectF Game::DrawnCard(const QString& popup) const {
  QQuickItem* item = Find(popup);
  // An item without a "card" property gives a null pointer here, and so an empty rectangle.
  QQuickItem* card = item ? item->property("card").value<QQuickItem*>() : nullptr;
  return card ? card->mapRectToScene(card->boundingRect()) : QRectF();
}

// Builds nine button names, such as "landScreenshotOpen". Buttons that do not show are skipped,
// but every given name must show whenever a button does.
void Game::ExpectScreenshotsClearOf(const QStringList& names) const {
  const QRectF window(QPointF(), Window().size());
  for (const char* group : {"screenshot", "landScreenshot", "courseScreenshot"}) {
    for (const QString& button : {group + QStringLiteral("Open"), group + QStringLiteral("Capture"),
                                  group + QStringLiteral("Close")}) {
      const QRectF over = Drawn(button);
      if (over.isEmpty()) continue;
      EXPECT_TRUE(window.contains(over)) << button.toStdString();
      for (const QString& name : names) {
        const QRectF card = DrawnCard(name);
        const QRectF control = card.isEmpty() ? Drawn(name) : card;
        EXPECT_FALSE(control.isEmpty()) << name.toStdString() << " does not show";
        // Touching edges do not intersect: a button ending at x = 100 beside a control starting
        // there passes.
        EXPECT_FALSE(over.intersects(control)) << button.toStdString() << " over " << name.toStdString();
      }
    }
  }
}

QString Game::TextOf(const QString& name) const {
  QQuickItem* item = Find(name);
  return item ? item->property("text").toString() : QString();
}

// Returns the item that would get a tap at this point, or null. Children are tried before their
// parent, front to back.
QQuickItem* Game::TopmostAt(QQuickItem* item, QPointF scenePoint) const {
  if (!item->isVisible() || item->opacity() <= 0) return nullptr;
  // Later children, and those with a higher z, are drawn over the earlier ones.
  auto children = item->childItems();
  // The sort must be stable: siblings with equal z keep their order, and the later one is drawn on
  // top.
  std::stable_sort(children.begin(), children.end(),
                   [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (QQuickItem* hit = TopmostAt(*it, scenePoint)) return hit;
  }
  const QPointF local = item->mapFromScene(scenePoint);
  const bool inside = item->contains(local);
  // Items that take no input are passed over, so a label lying on a button does not cover it.
  const bool takesInput = item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
  return inside && takesInput ? item : nullptr;
}

bool Game::Tap(const QString& name) {
  QQuickItem* item = Find(name);
  if (!item) {
    ADD_FAILURE() << "no visible control named " << name.toStdString();
    return false;
  }
  if (!item->isEnabled()) {
    ADD_FAILURE() << name.toStdString() << " is disabled";
    return false;
  }
  // Positioners lay out at the next render; a finger sees the layout as it will be drawn.
  for (QQuickItem* p = item; p; p = p->parentItem()) p->ensurePolished();
  if (const std::string cover = CoverOf(item); !cover.empty()) {
    ADD_FAILURE() << name.toStdString() << " is covered by " << cover;
    return false;
  }
  TapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
  return true;
}

// Empty means free to tap. Otherwise the text names the covering class and its nearest named
// ancestor, such as "QQuickMouseArea of shop".
std::string Game::CoverOf(QQuickItem* item) const {
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QQuickItem* top = TopmostAt(Window().contentItem(), centre);
  // A relative on top is no cover: the input area may sit inside the named item or around it.
  if (top == item || (top && (item->isAncestorOf(top) || top->isAncestorOf(item)))) return {};
  if (!top) return "nothing that takes taps";
  std::string cover = top->metaObject()->className();
  for (QQuickItem* named = top; named; named = named->parentItem())
    if (!named->objectName().isEmpty()) return cover + " of " + named->objectName().toStdString();
  return cover;
}

// Taps whatever is there, without Tap's checks. Time passes between press and release, so the game
// sees the button held.
void Game::TapAt(QPointF point) {
  QTest::mousePress(&Window(), Qt::LeftButton, {}, point.toPoint());
  Advance(0.05);
  QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point.toPoint());
  Advance(0.05);
}

// The events carry text but no known key code, so they reach the focused text field without
// matching shortcuts by key.
void Game::Type(const QString& text) {
  for (const QChar ch : text)
    QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
  Advance(0.02);
}

void Game::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&Window(), key, modifiers);
  Advance(0.02);
}

void Game::Back() {
  QTest::keyPress(&Window(), Qt::Key_Escape);
  Advance(0.05);
  QTest::keyRelease(&Window(), Qt::Key_Escape);
  Advance(0.05);
}

// Moves in equal parts: from x = 0 to 100 in 4 steps it visits 25, 50, 75 and 100, one frame each.
void Game::Drag(QPointF from, QPointF to, int steps) {
  QTest::mousePress(&Window(), Qt::LeftButton, {}, from.toPoint());
  Advance(1.0 / 60);
  for (int i = 1; i <= steps; ++i) {
    const QPointF at = from + (to - from) * (double(i) / steps);
    QTest::mouseMove(&Window(), at.toPoint());
    Advance(1.0 / 60);
  }
  QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to.toPoint());
  Advance(1.0 / 60);
}

// The fingers lie level, half the gap either side of the centre: a gap of 100 around x = 200 puts
// them at 150 and 250. Both points travel in one event, as a pinch needs.
void Game::Pinch(QPointF centre, qreal startGap, qreal endGap, int steps) {
  auto at = [&](qreal gap, int finger) {
    return (centre + QPointF(finger ? gap / 2 : -gap / 2, 0)).toPoint();
  };
  QTest::touchEvent(&Window(), touch_.get()).press(0, at(startGap, 0)).press(1, at(startGap, 1));
  Advance(1.0 / 60);
  for (int i = 1; i <= steps; ++i) {
    const qreal gap = startGap + (endGap - startGap) * (double(i) / steps);
    QTest::touchEvent(&Window(), touch_.get()).move(0, at(gap, 0)).move(1, at(gap, 1));
    Advance(1.0 / 60);
  }
  QTest::touchEvent(&Window(), touch_.get()).release(0, at(endGap, 0)).release(1, at(endGap, 1));
  Advance(1.0 / 60);
}

void Game::Turn(bool left) {
  Key(left ? Qt::Key_F2 : Qt::Key_F3);
  Advance(0.2);
}

void Game::SetFlightMode(bool on) { app_->device()->SetFlightMode(on); }

// The order matters: the frame changes the state, the events it posted are handled, and the
// drawing then shows the result.
void Game::Advance(double seconds) {
  app_->frames().Advance(seconds);
  QCoreApplication::processEvents();
  // The window draws on a real-time timer; draw it now so that layouts are done before the next look.
  if (app_->window()) (void)app_->window()->grabWindow();
}

// The limit is in the game's seconds, not real ones. The condition is asked before the time, so
// one already true costs no frame and one met in the last frame still counts.
bool Game::AdvanceUntil(const std::function<bool()>& condition, double limit) {
  const double end = app_->engine()->clock().Now() + limit;
  while (!condition()) {
    if (app_->engine()->clock().Now() >= end) return false;
    Advance(1.0 / 60);
  }
  return true;
}

QImage Game::Screenshot(const QString& name) {
  Advance(1.0 / 60);
  QImage image = Window().grabWindow();
  const QByteArray folder = qgetenv("KEELMARK_SHOTS");
  // Saved only if the variable names a folder, which must already exist. The image is returned
  // either way.
  if (!folder.isEmpty())
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
  return image;
}

// For tests that expect a warning: they take it here, before the destructor turns what is left
// into failures.
std::vector<QString> Game::TakeWarnings() { return TakeCollectedWarnings(); }

}  // namespace km::testing
