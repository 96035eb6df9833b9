#pragma once
// Turns taps on the photo into judged hits and misses, in single-tap or double-tap mode.

#include <QtQml/qqmlregistration.h>
#include <QPointF>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class GameController;
class TargetObjectsController;
class TimerController;

class UITouchController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")
  KM_VALUE(bool, IsSingleTouch, SetIsSingleTouch, true)

 public:
  static constexpr double timeBetweenTaps = 0.8;
  static constexpr double kDoubleTapDistance = 3;

  UITouchController(Engine& engine, QObject* parent, TargetObjectsController& toc, TimerController& timer,
                    GameController& gc);

  Q_INVOKABLE void SingleTouchSetting() { SetIsSingleTouch(true); }
  Q_INVOKABLE void DoubleTouchSetting() { SetIsSingleTouch(false); }
  /// A click at a point of the portrait canvas (1920 high).
  Q_INVOKABLE void Click(qreal x, qreal y);
  /// Judges a tap at a world point: a hit of the question, or a miss.
  void Judge(QPointF world);

 Q_SIGNALS:
  void changed();

 private:
  TargetObjectsController& toc_;
  TimerController& timer_;
  GameController& gc_;
  bool doubleTapInitialized_ = false;
  double firstTapTime_ = 0;
  QPointF pos_;
};

}  // namespace km
