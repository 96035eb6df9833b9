#pragma once
// Tells a level scene when the device has turned and when the screen size has changed, so that its
// layout routines can switch between their portrait and landscape layouts.

#include <QSize>

#include "platform/behaviour.h"
#include "platform/device.h"

namespace km {

class OrientationChanging : public Behaviour {
  Q_OBJECT

 public:
  static constexpr double CheckDelay = 0.1;

  /// `isOrientationalive` is the shared switch of the loaded level: true while a watcher is alive.
  OrientationChanging(Engine& engine, QObject* parent, const Device& device, bool& isOrientationalive);

  Device::Orientation orientation() const { return orientation_; }
  QSize resolution() const { return resolution_; }

 Q_SIGNALS:
  void OnOrientationChange();
  void OnResolutionChange();

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroyStep() override;

 private:
  Routine CheckForChange();
  static bool Counts(Device::Orientation orientation);

  const Device& device_;
  bool& isOrientationalive_;
  Device::Orientation orientation_ = Device::Unknown;
  QSize resolution_;
};

}  // namespace km
