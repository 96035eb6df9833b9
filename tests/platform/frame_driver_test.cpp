#include "platform/frame_driver.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QVariantAnimation>
#include <cmath>

#include "platform/device.h"
#include "platform/engine.h"

namespace km {
namespace {

// An animation runs on game time from the frame it starts in, however long the game ran before
// without one, and whether the frames come by hand or at real time.
TEST(FrameDriver, AnimationStartedAfterAnIdleStretchRunsItsWholeLength) {
  Engine engine;
  Device device;
  FrameDriver frames(engine, device);
  // Frames as the event loop gives them: the animation system starts and stops its timers in
  // posted calls between frames.
  const auto play = [&frames](double seconds) {
    const int count = static_cast<int>(std::lround(seconds / FrameDriver::kFrame));
    for (int frame = 0; frame < count; ++frame) {
      QCoreApplication::processEvents();
      frames.Frame(FrameDriver::kFrame);
    }
    QCoreApplication::processEvents();
  };
  for (const double idle : {0.0, 30.0, 0.5}) {
    play(idle);
    QVariantAnimation animation;
    animation.setDuration(1000);
    animation.start();
    play(0.5);
    EXPECT_NEAR(animation.currentTime(), 500, 50) << "after " << idle << " s idle";
    play(0.6);
    EXPECT_EQ(animation.state(), QAbstractAnimation::Stopped) << "after " << idle << " s idle";
  }
}

}  // namespace
}  // namespace km
