#include "voyage/touch_controller.h"

#include <QLineF>

#include "platform/engine.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"

namespace km {

UITouchController::UITouchController(Engine& engine, QObject* parent, TargetObjectsController& toc,
                                     TimerController& timer, GameController& gc)
    : Behaviour(engine, parent), toc_(toc), timer_(timer), gc_(gc) {}

void UITouchController::Click(qreal x, qreal y) {
  // Taps count only while the question's clock runs and detection is on.
  if (!timer_.IsOn() || !timer_.canDetect || !gc_.QuestionOpen()) return;
  const QPointF world = toc_.ToWorld({x, y});
  if (IsSingleTouch()) {
    Judge(world);
    return;
  }
  const double now = engine().clock().Now();
  Invoke(QStringLiteral("SingleTap"), timeBetweenTaps, [this] { doubleTapInitialized_ = false; });
  if (!doubleTapInitialized_) {
    doubleTapInitialized_ = true;
    pos_ = world;
    firstTapTime_ = now;
    return;
  }
  if (now - firstTapTime_ < timeBetweenTaps && QLineF(world, pos_).length() <= kDoubleTapDistance) {
    CancelInvoke(QStringLiteral("SingleTap"));
    doubleTapInitialized_ = false;
    Judge(pos_);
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

}  // namespace km
