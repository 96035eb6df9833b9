#include "home/lead_orientation.h"

namespace km {
namespace {

/// Lying flat says nothing about which way the player reads.
bool Definite(Device::Orientation o) {
  return o == Device::Portrait || o == Device::PortraitUpsideDown || o == Device::LandscapeLeft ||
         o == Device::LandscapeRight;
}

}  // namespace

LeadOrientation::LeadOrientation(Engine& engine, const Device& device, QObject* parent)
    : Behaviour(engine, parent), device_(device) {}

void LeadOrientation::StartDetection() {
  IsOrientationStarted = true;
  resolution_ = device_.screen();
  // One watch at a time: opening again restarts it.
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(CheckForLeadChange());
}

Routine LeadOrientation::CheckForLeadChange() {
  orientation_ = device_.orientationValue();
  while (IsOrientationStarted) {
    const Device::Orientation now = device_.orientationValue();
    if (Definite(now) && now != orientation_) {
      orientation_ = now;
      Q_EMIT OnOrientationChange();
    }
    co_await Wait{kCheckDelay};
  }
}

void LeadOrientation::Update() {
  if (!IsOrientationStarted || device_.screen() == resolution_) return;
  resolution_ = device_.screen();
  Q_EMIT OnResolutionChange();
}

}  // namespace km
