#pragma once
// Vibration on the desktop, which has no motor: each pulse is a line of the debug log and is
// counted, so that a player at the desktop, or a test, can see where the phone would buzz.

#include "platform/vibrator.h"

namespace km {

class DesktopVibrator : public Vibrator {
 public:
  void Vibrate() override;
  int Pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

}  // namespace km
