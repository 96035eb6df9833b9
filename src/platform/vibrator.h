#pragma once
// The device's vibration motor: one short pulse, for the moments a player should feel.

namespace km {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate() = 0;
};

}  // namespace km
