#include "platform/frame_driver.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/engine.h"

namespace km {

class FrameDriver::Animations : public QAnimationDriver {
 public:
  explicit Animations(const Clock& clock) : clock_(clock) {}
  qint64 elapsed() const override { return static_cast<qint64>(clock_.Now() * 1000.0); }
  void Tick() { advance(); }

 private:
  const Clock& clock_;
};

FrameDriver::FrameDriver(Engine& engine, Device& device, QObject* parent)
    : QObject(parent), engine_(engine), device_(device), animations_(new Animations(engine.clock())) {
  animations_->install();
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(16);
  connect(&timer_, &QTimer::timeout, this, [this] {
    const double now = double(real_.nsecsElapsed()) / 1e9;
    Frame(std::clamp(now - lastReal_, 0.0, 0.1));
    lastReal_ = now;
  });
}

FrameDriver::~FrameDriver() {
  animations_->uninstall();
  delete animations_;
}

void FrameDriver::StartRealTime() {
  real_.start();
  lastReal_ = 0;
  timer_.start();
}

void FrameDriver::Frame(double seconds) {
  engine_.Step(seconds);
  animations_->Tick();
  device_.EndFrame();
}

void FrameDriver::Advance(double seconds) {
  const double end = engine_.clock().Now() + seconds - 1e-9;
  do {
    Frame(kFrame);
  } while (engine_.clock().Now() < end);
}

}  // namespace km
