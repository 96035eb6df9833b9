/*
 * Counts each pulse before logging it, so the first reads 1.
 */
#include "platform/desktop/desktop_vibrator.h"

#include <string>

#include "platform/log.h"

namespace km {

void DesktopVibrator::Vibrate() {
  ++pulses_;
  Log(LogLevel::Debug, "vibration pulse " + std::to_string(pulses_));
}

}  // namespace km
