#pragma once
// Watches how the device is held and the screen's size while the leaderboard is open, so that the
// leaderboard can lay itself out for the way it is held.

#include <QSize>

#include "platform/behaviour.h"
#include "platform/device.h"

namespace km {

class LeadOrientation : public Behaviour {
  Q_OBJECT

 public:
  static constexpr double kCheckDelay = 0.1;

  LeadOrientation(Engine& engine, const Device& device, QObject* parent);

  void StartDetection();
  /// Cleared to end the watch at its next check.
  bool IsOrientationStarted = false;

 Q_SIGNALS:
  void OnOrientationChange();
  void OnResolutionChange();

 protected:
  void Update() override;
  void OnDestroyStep() override { IsOrientationStarted = false; }

 private:
  Routine CheckForLeadChange();

  const Device& device_;
  Device::Orientation orientation_ = Device::Unknown;
  QSize resolution_;
  int routine_ = 0;
};

}  // namespace km
