#pragma once
// Small movers of scene objects: an endless scrolling background and two spinners.

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

/// Scrolls an object along its own up direction, wrapping around: an endless background.
class MovingBackground : public Behaviour {
  Q_OBJECT

 public:
  /// `unitsPerWorld` turns world units into the placement's units (192 on the canvas).
  MovingBackground(Engine& engine, QObject* parent, Placement& target, double unitsPerWorld = 192);

  double speed = -0.3;
  double clampPos = 13.34;
  QPointF startPosition;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  Placement& target_;
  double unitsPerWorld_;
  double startTime_ = 0;
};

/// Turns an object clockwise by a fixed step every frame.
class ObjRotate : public Behaviour {
  Q_OBJECT

 public:
  ObjRotate(Engine& engine, QObject* parent, Placement& target)
      : Behaviour(engine, parent), target_(target) {}
  double RotationSpeed = 2;

 protected:
  void Update() override;

 private:
  Placement& target_;
};

/// Turns an object clockwise at a steady speed in degrees a second.
class Rotation : public Behaviour {
  Q_OBJECT

 public:
  Rotation(Engine& engine, QObject* parent, Placement& target) : Behaviour(engine, parent), target_(target) {}
  double rotationSpeed = 300;

 protected:
  void Update() override;

 private:
  Placement& target_;
};

}  // namespace km
