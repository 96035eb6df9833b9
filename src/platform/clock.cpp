/*
 * Adds up frame lengths, counting negative ones as zero, and derives the date from the time passed
 * since SetDate.
 */
#include "platform/clock.h"

namespace km {

void Clock::Advance(double seconds) {
  delta_ = seconds < 0 ? 0 : seconds;
  now_ += delta_;
  ++frame_;
}

QDateTime Clock::Date() const {
  return start_.addMSecs(static_cast<qint64>((now_ - startNow_) * 1000.0)).toLocalTime();
}

void Clock::SetDate(const QDateTime& now) {
  start_ = now.toUTC();
  startNow_ = now_;
}

}  // namespace km
