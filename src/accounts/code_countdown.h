#pragma once
// The countdown of a code panel: a new code can be asked for once it has run out.

#include "platform/widgets.h"

namespace km {

/// Seconds left and a ring that empties; when the time is up the resend control shows.
class CodeCountdown {
 public:
  static constexpr double kWaitingSeconds = 180;

  CodeCountdown(Placement* group, Label* seconds, Picture* ring, Button* resend)
      : group_(group), seconds_(seconds), ring_(ring), resend_(resend) {}

  /// From the full length again: running, the group shown, the resend control hidden.
  void Reset();
  /// One frame of `delta` seconds while running.
  void Step(double delta);
  /// Stops without showing the resend control (the panel was closed).
  void Stop() { running = false; }

  bool running = false;
  double _elsedTime = 0, waitingseconds = kWaitingSeconds;

 private:
  void Show();
  Placement* group_;
  Label* seconds_;
  Picture* ring_;
  Button* resend_;
};

}  // namespace km
