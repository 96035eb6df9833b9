/*
 * Watches the device and signals turns and size changes while its alive flag is set. Size is
 * compared on every update, orientation in a routine that pauses for CheckDelay between looks. The
 * flag is a reference to state owned elsewhere, and clearing it stops both.
 */
#include "voyage/orientation_changing.h"

namespace km {

OrientationChanging::OrientationChanging(Engine& engine, QObject* parent, const Device& device,
                                         bool& isOrientationalive)
    : Behaviour(engine, parent), device_(device), isOrientationalive_(isOrientationalive) {}

bool OrientationChanging::Counts(Device::Orientation orientation) {
  return orientation == Device::Portrait || orientation == Device::PortraitUpsideDown ||
         orientation == Device::LandscapeLeft || orientation == Device::LandscapeRight;
}

void OrientationChanging::OnEnable() {
  // Must be set before the routine starts, or its loop would end at once.
  isOrientationalive_ = true;
  orientation_ = device_.orientationValue();
  resolution_ = device_.screen();
  Q_EMIT OnOrientationChange();
  StartRoutine(CheckForChange());
}

void OrientationChanging::Update() {
  if (!isOrientationalive_) return;
  if (device_.screen() != resolution_) {
    resolution_ = device_.screen();
    Q_EMIT OnResolutionChange();
  }
}

Routine OrientationChanging::CheckForChange() {
  orientation_ = device_.orientationValue();
  while (isOrientationalive_) {
    const Device::Orientation now = device_.orientationValue();
    // Readings that do not count leave the stored orientation alone: portrait, an uncounted
    // reading, then portrait again signals nothing.
    if (Counts(now) && now != orientation_) {
      orientation_ = now;
      Q_EMIT OnOrientationChange();
    }
    co_await Wait{CheckDelay};
  }
}

void OrientationChanging::OnDestroyStep() { isOrientationalive_ = false; }

}  // namespace km
