#pragma once
// The one clock of the game. Frames, delayed calls, routines, panel fades and the date read it;
// the frame loop advances it from real time, a test advances it by hand.

#include <QDateTime>
#include <cstdint>

namespace km {

class Clock {
 public:
  /// Seconds of game time since the clock began.
  double Now() const { return now_; }
  /// Length of the frame being stepped, in seconds.
  double Delta() const { return delta_; }
  std::int64_t Frame() const { return frame_; }

  /// Begins the next frame, `seconds` after the last one.
  void Advance(double seconds);

  /// The calendar date and time: the start date moved on by game time.
  QDateTime Date() const;
  /// Sets what the calendar reads now (tests travel in time with it).
  void SetDate(const QDateTime& now);

 private:
  double now_ = 0;
  double delta_ = 0;
  std::int64_t frame_ = 0;
  QDateTime start_ = QDateTime::currentDateTimeUtc();
  double startNow_ = 0;
};

}  // namespace km
