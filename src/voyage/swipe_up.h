#pragma once
// Turns the first finger's movement over a panel into the gesture that closes it: a swipe upwards,
// or sideways where the device is held so that sideways is up for the player.

#include <QtQml/qqmlregistration.h>
#include <QPointF>

#include "platform/behaviour.h"

namespace km {

/// The latch that a gesture consumes; one per level scene, set again when play moves on.
struct SwipeLatch {
  bool OnceSwipedUp = true;
  /// 0 portrait, 1 landscape left, 2 landscape right.
  int currentGameMode = 0;
  /// Sideways swipes count only on tap levels.
  bool tapLevel = true;
};

class SwipeUp : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")

 public:
  static constexpr double kDelay = 0.3;
  SwipeUp(Engine& engine, QObject* parent, SwipeLatch& latch, double swipeRange = 90)
      : Behaviour(engine, parent), swipeRange(swipeRange), latch_(latch) {}

  /// The threshold in the portrait screen's units.
  double swipeRange;
  bool enableSlowSwipe = false;

  /// The first finger, in the portrait screen's units with y down, as the screen reports it.
  Q_INVOKABLE void Began(qreal x, qreal y);
  Q_INVOKABLE void Moved(qreal x, qreal y);
  Q_INVOKABLE void Ended(qreal x, qreal y);
  Q_INVOKABLE void changeMode() { enableSlowSwipe = !enableSlowSwipe; }

 Q_SIGNALS:
  void OnSwipeUp();

 private:
  SwipeLatch& latch_;
  QPointF startTouchPosition, currentPosition, endTouchPosition;
  bool stopTouch = false;
};

}  // namespace km
