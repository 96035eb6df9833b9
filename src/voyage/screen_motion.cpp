/*
 * Moves placements step by step: the background's place is worked out afresh from its start
 * position and the elapsed time, while the spinners add to the present angle and wrap it at 360
 * degrees.
 */
#include "voyage/screen_motion.h"

#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace km {

MovingBackground::MovingBackground(Engine& engine, QObject* parent, Placement& target, double unitsPerWorld)
    : Behaviour(engine, parent), target_(target), unitsPerWorld_(unitsPerWorld) {}

void MovingBackground::Start() {
  startPosition = QPointF(target_.x(), target_.y());
  startTime_ = engine().clock().Now();
}

void MovingBackground::FixedUpdate() {
  const double time = engine().clock().Now() - startTime_;
  double r = std::fmod(time * speed, clampPos);
  // The remainder keeps the sign of the time product: at speed -0.3, ten seconds give -3, lifted
  // to 10.34, so the offset stays from 0 up to clampPos.
  if (r < 0) r += clampPos;
  // Up on the screen is -y; a clockwise turn of the object turns its up direction with it.
  const double turn = target_.rotation() * std::numbers::pi / 180.0;
  const QPointF up(std::sin(turn), -std::cos(turn));
  target_.SetPosition(startPosition + up * (r * unitsPerWorld_));
}

void ObjRotate::Update() { target_.SetRotation(std::fmod(target_.rotation() + RotationSpeed, 360.0)); }

void Rotation::Update() {
  target_.SetRotation(std::fmod(target_.rotation() + rotationSpeed * engine().clock().Delta(), 360.0));
}

}  // namespace km
