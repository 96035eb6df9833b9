/*
 * Counts frame time up to the waiting time, then swaps the countdown group for the resend control.
 */
#include "accounts/code_countdown.h"

#include <cmath>

namespace km {

void CodeCountdown::Reset() {
  _elsedTime = 0;
  waitingseconds = kWaitingSeconds;
  running = true;
  group_->SetVisible(true);
  resend_->SetVisible(false);
  Show();
}

void CodeCountdown::Step(double delta) {
  if (!running) return;
  _elsedTime += delta;
  if (_elsedTime >= waitingseconds) {
    running = false;
    resend_->SetVisible(true);
    group_->SetVisible(false);
  }
  Show();
}

void CodeCountdown::Show() {
  // Truncated and held at zero: 0.5 s into 180 shows 179, and 180.02 shows 0.
  seconds_->SetText(QString::number(int(std::trunc(std::max(0.0, waitingseconds - _elsedTime)))));
  ring_->SetFill(std::max(0.0, 1 - _elsedTime / waitingseconds));
}

}  // namespace km
