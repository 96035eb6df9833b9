/*
 * Turns taps, drags, pinches, wheel turns and zoom keys on the canvas into judged answers and
 * movements of the photo. Click filters the taps and hands a world point to Judge, which looks up
 * the hit areas there and reports a hit or a miss to the game. Zooming and moving both change the
 * SearchArea node and end in MoveBackInRange, which holds the photo to the touch rectangle and
 * shows it. Update carries on a glide after a drag; a new drag or a pinch stops it.
 */
#include "voyage/touch_controller.h"

#include <QLineF>
#include <algorithm>

#include "platform/device.h"
#include "platform/engine.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"

namespace km {

UITouchController::UITouchController(Engine& engine, QObject* parent, TargetObjectsController& toc,
                                     TimerController& timer, GameController& gc)
    : Behaviour(engine, parent), toc_(toc), timer_(timer), gc_(gc) {}

void UITouchController::Click(qreal x, qreal y) {
  // Taps count only while the question's clock runs and detection is on, and never end a drag.
  if (_isDragging || !timer_.IsOn() || !timer_.canDetect || !gc_.QuestionOpen()) return;
  const QPointF world = toc_.ToWorld({x, y});
  if (IsSingleTouch()) {
    Judge(world);
    return;
  }
  const double now = engine().clock().Now();
  // Forgets a first tap that no second one follows in time.
  Invoke(QStringLiteral("SingleTap"), timeBetweenTaps, [this] { doubleTapInitialized = false; });
  if (!doubleTapInitialized) {
    doubleTapInitialized = true;
    pos = world;
    firstTapTime = now;
    return;
  }
  if (now - firstTapTime < timeBetweenTaps && QLineF(world, pos).length() <= kDoubleTapDistance) {
    CancelInvoke(QStringLiteral("SingleTap"));
    doubleTapInitialized = false;
    // The place of the first tap is judged, not that of the second, which may lie up to
    // kDoubleTapDistance away.
    Judge(pos);
  }
}

void UITouchController::Judge(QPointF world) {
  const std::vector<Node*> under = toc_.HitAreasAt(world);
  Node* picked = nullptr;
  // With several hit areas under the tap, the last one that can still count is taken.
  for (Node* area : under)
    if (TargetObject* target = toc_.Target(area); target && target->_isTarget) picked = area;
  if (picked) {
    toc_.OnClick(picked);
    gc_.CorrectClick(world);
  } else {
    gc_.Misclick(world);
  }
}

bool UITouchController::Zoomed() const {
  // The exact comparison works because the clamp in ScaleUpDown returns this very product when the
  // photo is zoomed fully out.
  return toc_.SearchArea && toc_.SearchArea->scale.x() != minScale * toc_.MinWidth;
}

void UITouchController::ScaleUpDown(QPointF canvas, double change) {
  Node* photo = toc_.SearchArea.get();
  if (!photo || toc_.MinWidth <= 0) return;
  // After a zoom-out step, one-finger drags are ignored until a step zooms in again; DragStep
  // checks this.
  canMove_ = change > 0;
  const QPointF c = toc_.ToWorld(canvas);
  const QPointF s = photo->scale, p = photo->position;
  const double x = std::clamp(s.x() + zoomSpeed * change, minScale * toc_.MinWidth, maxScale * toc_.MinWidth);
  const QPointF o = c - p;
  const double r = s.x() / x;
  // The height follows the width in the same ratio, so the photo keeps its proportions: a scale of
  // (2, 3) taken to x = 4 becomes (4, 6).
  photo->scale = QPointF(x, s.y() / s.x() * x);
  photo->position = p + o * r - o;
  // Taps are switched back on only if this step switched them off, so detection turned off
  // elsewhere stays off.
  if (change < 0 && timer_.canDetect) {
    // A zoom-out step blocks taps for a moment, so that lifting the fingers taps nothing.
    timer_.canDetect = false;
    Invoke(QStringLiteral("enabletouching"), kTapBlockAfterZoomOut, [this] { timer_.canDetect = true; });
  }
  MoveBackInRange();
}

// Each axis is handled alone. A photo narrower than the rectangle is centred on it; otherwise an
// uncovered edge is closed by the size of the gap: with the rectangle's left at -2 and the photo's
// at -1.5, the photo moves by -0.5.
void UITouchController::MoveBackInRange() {
  Node* photo = toc_.SearchArea.get();
  if (!photo) return;
  const QRectF bounds = toc_.PhotoBounds(), area = toc_.UITouchRect;
  QPointF at = photo->position;
  if (bounds.width() < area.width() - 1e-9)
    at.setX(area.center().x());
  else if (area.left() < bounds.left())
    at.rx() += area.left() - bounds.left();
  else if (area.right() > bounds.right())
    at.rx() += area.right() - bounds.right();
  if (bounds.height() < area.height() - 1e-9)
    at.setY(area.center().y());
  else if (area.top() < bounds.top())
    at.ry() += area.top() - bounds.top();
  else if (area.bottom() > bounds.bottom())
    at.ry() += area.bottom() - bounds.bottom();
  photo->position = at;
  toc_.Follow();
}

void UITouchController::MoveBy(QPointF step) {
  // The node's position is the recorded one: the next zoom step starts from where a drag left it.
  toc_.SearchArea->position += step;
  MoveBackInRange();
}

void UITouchController::MoveSearchArea(QPointF fromCanvas, QPointF toCanvas) {
  if (!toc_.SearchArea) return;
  const QPointF step = toc_.ToWorld(toCanvas) - toc_.ToWorld(fromCanvas);
  MoveBy(step);
  // The speed of a later glide is this last step, in world units per step and as asked for, before
  // the photo was held in range.
  _velocityLastMove = step;
}

void UITouchController::PinchStep(qreal ax, qreal ay, qreal bx, qreal by, qreal lastAx, qreal lastAy,
                                  qreal lastBx, qreal lastBy) {
  const QPointF a(ax, ay), b(bx, by), a0(lastAx, lastAy), b0(lastBx, lastBy);
  pinching_ = true;
  _isInterMoving = false;
  // The change of finger distance in canvas units: fingers going from 100 to 110 apart give 10,
  // which ScaleUpDown multiplies by zoomSpeed.
  const double change = QLineF(a, b).length() - QLineF(a0, b0).length();
  ScaleUpDown((a + b) / 2, change);
  MoveSearchArea((a0 + b0) / 2, (a + b) / 2);
}

void UITouchController::PinchEnd() {
  pinching_ = false;
  // Lifting the fingers one after the other can end a drag just after the pinch; this wait keeps
  // that from starting a glide.
  _interInvalidTimeLeft = InertiaInvalidTimeAfterScaling;
}

void UITouchController::DragBegin() {
  _isDragging = true;
  _isInterMoving = false;
  _velocityLastMove = {};
}

void UITouchController::DragStep(qreal x, qreal y, qreal lastX, qreal lastY) {
  if (!_isDragging || pinching_ || !canMove_) return;
  MoveSearchArea({lastX, lastY}, {x, y});
}

void UITouchController::DragEnd() {
  if (!_isDragging) return;
  // The limit is on the squared length, so a last step shorter than 0.00001 world units counts as
  // standing still.
  _isDragging = false;
  // A drag let go with some speed glides on, unless a pinch has just ended.
  if (QPointF::dotProduct(_velocityLastMove, _velocityLastMove) >= 1e-10 && _interInvalidTimeLeft <= 0) {
    _isInterMoving = true;
    _elapsedTime = 0;
  }
}

void UITouchController::Wheel(qreal x, qreal y, int direction) {
  if (direction == 0) return;
  ScaleUpDown({x, y}, direction > 0 ? kWheelStep : -kWheelStep);
  _interInvalidTimeLeft = InertiaInvalidTimeAfterScaling;
}

void UITouchController::Update() {
  // Checked each frame and only ever set here, so zooming back out does not clear it.
  if (Zoomed()) gc_.QuestionUsedPinchMode = true;
  // A zoom key held zooms a wheel step each frame, about the mouse or else the canvas's middle.
  if (const int key = gc_.context().device.ZoomKey()) {
    ScaleUpDown(mouse_.value_or(QPointF(toc_.canvasWidth / 2, 960)), key * kWheelStep);
    _interInvalidTimeLeft = InertiaInvalidTimeAfterScaling;
  }
  if (_isInterMoving) {
    if (_isDragging || !toc_.SearchArea ||
        QPointF::dotProduct(_velocityLastMove, _velocityLastMove) < 1e-10 || _elapsedTime >= _duringTime) {
      _isInterMoving = false;
    } else {
      // The step shrinks by the share of the glide time gone: a quarter of the way through, a
      // frame keeps three quarters of the step before it. The first frame, at time zero, repeats
      // the drag's last step in full.
      _velocityLastMove += (QPointF() - _velocityLastMove) * std::min(1.0, _elapsedTime / _duringTime);
      // MoveBy is used because MoveSearchArea would record a new speed over the fading one.
      MoveBy(_velocityLastMove);
      if (QLineF(QPointF(), _velocityLastMove).length() < _minVelocityMag) {
        _velocityLastMove = {};
        _isInterMoving = false;
      } else {
        _elapsedTime += engine().clock().Delta();
      }
    }
  }
  // Runs on below zero, which DragEnd reads as no wait left.
  _interInvalidTimeLeft -= engine().clock().Delta();
}

}  // namespace km
