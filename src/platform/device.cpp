/*
 * Stores what the window reports and emits the shared changed signal only when a property's value
 * differs, so repeated reports cause no updates. The back key emits nothing: it is polled, and
 * EndFrame clears its press after the frame.
 */
#include "platform/device.h"

namespace km {

void Device::SetOrientation(Orientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  Q_EMIT changed();
}

void Device::SetScreen(QSize size) {
  if (size == screen_) return;
  screen_ = size;
  Q_EMIT changed();
}

void Device::SetFlightMode(bool on) {
  if (on == flightMode_) return;
  flightMode_ = on;
  Q_EMIT changed();
}

void Device::SetKeyboard(bool up) {
  if (up == keyboard_) return;
  keyboard_ = up;
  Q_EMIT changed();
}

void Device::SetBackHeld(bool held) {
  if (held && !backHeld_ && !backSeen_) backPressed_ = true;
  backHeld_ = held;
  if (!held) backSeen_ = false;
}

void Device::EndFrame() {
  if (backPressed_) backSeen_ = true;
  backPressed_ = false;
}

}  // namespace km
