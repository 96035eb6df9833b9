#pragma once
// The one harness: the real game with its real QML, offscreen, in a temporary data folder, on a game
// clock that the test advances. It finds controls by name and uses them as a finger would.

#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"

namespace km::testing {

struct GameSetup {
  /// Settings to change from their defaults, key to text.
  std::vector<std::pair<QString, QString>> settings;
  /// Window size in pixels; a phone held upright by default.
  QSize window{443, 960};
  QString scene = QStringLiteral("Home");
  /// Use this data folder instead of a fresh temporary one (to start again on the same data).
  QString dataDir;
};

class Game {
 public:
  explicit Game(const GameSetup& setup = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  App& app() { return *app_; }
  QString dataDir() const { return dataDir_; }

  /// The visible item with this object name, or null.
  QQuickItem* Find(const QString& name) const;
  /// True when an item of this name is visible in the window.
  bool Shows(const QString& name) const { return Find(name) != nullptr; }
  QString TextOf(const QString& name) const;

  /// Where the visible item of this name is drawn in the window; empty when it does not show.
  QRectF Drawn(const QString& name) const;
  /// Where the card of the named pop-up is drawn; empty when it does not show.
  QRectF DrawnCard(const QString& popup) const;
  /// The screenshot buttons that show, of the shell or of the course, lie inside the window and over
  /// none of the named items, each of which must show: controls, the photo ("photoImage"), or a pop-up,
  /// which stands for its card.
  void ExpectScreenshotsClearOf(const QStringList& names) const;

  /// Taps the middle of a control as a finger would. Fails the test when the control is missing,
  /// hidden, disabled or covered by another item.
  bool Tap(const QString& name);
  void TapAt(QPointF windowPoint);
  /// What takes a finger at the middle of `item` instead of it, named by the nearest named item that
  /// holds it; empty when the item itself does.
  std::string CoverOf(QQuickItem* item) const;
  /// Types text into the focused control; Key sends one key (Enter, Tab, Escape...).
  void Type(const QString& text);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  /// Presses and releases the back key.
  void Back();
  /// Drags with one finger from one window point to another over `steps` frames.
  void Drag(QPointF from, QPointF to, int steps = 10);
  /// Two fingers about `centre`, from `startGap` to `endGap` pixels apart.
  void Pinch(QPointF centre, qreal startGap, qreal endGap, int steps = 10);
  /// Turns the device left or right (or back upright when held sideways).
  void Turn(bool left = true);
  void SetFlightMode(bool on);

  /// Advances game time by whole frames.
  void Advance(double seconds);
  /// Advances until `condition` holds, at most `limit` seconds of game time. True when it held.
  bool AdvanceUntil(const std::function<bool()>& condition, double limit = 10);

  /// Renders the window; saves it as <name>.png in $KEELMARK_SHOTS when that is set.
  QImage Screenshot(const QString& name);

  /// QML and game warnings seen so far (each fails the test at the end unless taken).
  std::vector<QString> TakeWarnings();

 private:
  QQuickItem* TopmostAt(QQuickItem* item, QPointF scenePoint) const;
  QQuickWindow& Window() const;

  std::unique_ptr<QTemporaryDir> temp_;
  QString dataDir_;
  std::unique_ptr<App> app_;
  std::unique_ptr<QPointingDevice> touch_;
};

}  // namespace km::testing
