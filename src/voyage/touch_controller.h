#pragma once
// Turns the player's fingers on the photo into judged hits and misses (single-tap or double-tap
// mode), zoom about a point, a drag of the zoomed photo with a glide after it, and keeps the photo
// covering the area it rests in.

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <optional>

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
  static constexpr double zoomSpeed = 0.002;  // scale per canvas unit of finger-gap change
  static constexpr double minScale = 1, maxScale = 3;
  static constexpr double kWheelStep = 60;
  static constexpr double kTapBlockAfterZoomOut = 0.5;
  static constexpr double InertiaInvalidTimeAfterScaling = 0.2;
  // A glide's length in seconds, and the step under which it stops.
  static constexpr double _duringTime = 0.8, _minVelocityMag = 1;

  UITouchController(Engine& engine, QObject* parent, TargetObjectsController& toc, TimerController& timer,
                    GameController& gc);

  Q_INVOKABLE void SingleTouchSetting() { SetIsSingleTouch(true); }
  Q_INVOKABLE void DoubleTouchSetting() { SetIsSingleTouch(false); }
  /// A click at a point of the portrait canvas (1920 high).
  Q_INVOKABLE void Click(qreal x, qreal y);
  /// Judges a tap at a world point: a hit of the question, or a miss.
  void Judge(QPointF world);

  // Fingers, in canvas units: two fingers now and in the last step; one finger dragging.
  Q_INVOKABLE void PinchStep(qreal ax, qreal ay, qreal bx, qreal by, qreal lastAx, qreal lastAy, qreal lastBx,
                             qreal lastBy);
  Q_INVOKABLE void PinchEnd();
  Q_INVOKABLE void DragBegin();
  Q_INVOKABLE void DragStep(qreal x, qreal y, qreal lastX, qreal lastY);
  Q_INVOKABLE void DragEnd();
  /// The mouse wheel: one step in (1) or out (-1) about a point.
  Q_INVOKABLE void Wheel(qreal x, qreal y, int direction);
  /// The mouse over the photo, about which the zoom keys zoom.
  Q_INVOKABLE void Hover(qreal x, qreal y) { mouse_ = {x, y}; }

  /// A zoom step about a canvas point; `change` is the growth of the fingers' gap in canvas units.
  void ScaleUpDown(QPointF canvas, double change);
  /// Keeps the photo over the area it rests in: a larger photo covers it, a smaller one is centred.
  void MoveBackInRange();
  bool Zoomed() const;
  bool CanMove() const { return canMove_; }
  bool Gliding() const { return _isInterMoving; }

 Q_SIGNALS:
  void changed();

 protected:
  void Update() override;

 private:
  void MoveSearchArea(QPointF fromCanvas, QPointF toCanvas);
  void MoveBy(QPointF step);

  TargetObjectsController& toc_;
  TimerController& timer_;
  GameController& gc_;
  bool doubleTapInitialized = false;
  double firstTapTime = 0;
  QPointF pos;
  bool canMove_ = false;
  bool _isDragging = false;
  bool pinching_ = false;
  bool _isInterMoving = false;
  QPointF _velocityLastMove;
  std::optional<QPointF> mouse_;
  double _interInvalidTimeLeft = 0;
  double _elapsedTime = 0;
};

}  // namespace km
