#include "platform/frame_driver.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/engine.h"

namespace km {

// Qt stops the driver whenever no animation runs and, at its next start, adds what elapsed() says
// to a start time of its own. So elapsed() counts game time from the driver's latest start, and a
// stopped driver is not advanced, which would start it again behind Qt's back. Either way an
// animation begun after a still stretch would leap by all of it.
class FrameDriver::Animations : public QAnimationDriver {
 public:
  explicit Animations(const Clock& clock) : clock_(clock) {}
  qint64 elapsed() const override { return static_cast<qint64>((clock_.Now() - origin_) * 1000.0); }
  void Tick() {
    if (isRunning()) advance();
  }

 protected:
  void start() override {
    origin_ = clock_.Now();
    QAnimationDriver::start();
  }

 private:
  const Clock& clock_;
  double origin_ = 0;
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
