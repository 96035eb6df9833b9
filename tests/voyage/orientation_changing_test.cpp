/*
 * Changes a simulated device's orientation and screen size and counts the signals the watcher
 * raises in answer. Each test builds its own Watch, alters the device, steps the engine and
 * compares the counts. The shared bool is the poll's switch: enabling the watcher raises it, and
 * lowering it ends the poll.
 */
#include "voyage/orientation_changing.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace km {
namespace {

struct Watch {
  Engine engine;
  Device device;
  bool alive = false;
  QObject scene;
  // Members initialise in declaration order, so the engine, scene, device and switch it takes must
  // stay above it.
  OrientationChanging* watcher = new OrientationChanging(engine, &scene, device, alive);
  int turns = 0;
  int resizes = 0;
  Watch() {
    QObject::connect(watcher, &OrientationChanging::OnOrientationChange, [this] { ++turns; });
    QObject::connect(watcher, &OrientationChanging::OnResolutionChange, [this] { ++resizes; });
    // Comes after both connections, or the signal raised on enabling would go uncounted.
    engine.Awaken();
  }
  void Run(double seconds) {
    // Time comes from the whole frame number, so no rounding error builds up: 0.3 seconds is 18
    // steps.
    for (int frame = 0; frame / 60.0 < seconds; ++frame) engine.Step(1.0 / 60);
  }
};

TEST(OrientationChanging, ReportsTurnsNotStates) {
  Watch w;
  EXPECT_TRUE(w.alive);
  EXPECT_EQ(w.turns, 1);  // once when enabled

  w.device.SetOrientation(Device::FaceUp);
  w.Run(0.3);
  w.device.SetOrientation(Device::Portrait);
  w.Run(0.3);
  EXPECT_EQ(w.turns, 1);  // flat and back raises nothing

  w.device.SetOrientation(Device::FaceDown);
  w.Run(0.3);
  w.device.SetOrientation(Device::LandscapeLeft);
  w.Run(0.3);
  // Only LandscapeLeft counts, taking 1 to 2; FaceDown adds nothing.
  EXPECT_EQ(w.turns, 2);
  EXPECT_EQ(w.watcher->orientation(), Device::LandscapeLeft);

  w.device.SetOrientation(Device::PortraitUpsideDown);
  w.Run(0.3);
  EXPECT_EQ(w.turns, 3);
}

TEST(OrientationChanging, ResizeIsSeenAtTheNextFrame) {
  Watch w;
  w.Run(0.05);
  w.device.SetScreen({1920, 886});
  w.engine.Step(1.0 / 60);
  EXPECT_EQ(w.resizes, 1);
  EXPECT_EQ(w.watcher->resolution(), QSize(1920, 886));
}

TEST(OrientationChanging, LoweredSwitchEndsThePollForGood) {
  Watch w;
  w.alive = false;
  w.device.SetScreen({1920, 886});
  w.device.SetOrientation(Device::LandscapeRight);
  w.Run(0.5);
  EXPECT_EQ(w.turns, 1);
  EXPECT_EQ(w.resizes, 0);

  w.alive = true;  // raising it again does not restart the poll
  w.Run(0.5);
  w.device.SetOrientation(Device::Portrait);
  w.Run(0.5);
  EXPECT_EQ(w.turns, 1);

  w.watcher->SetActive(false);  // only enabling the watcher again does
  w.watcher->SetActive(true);
  // Enabling reports at once, with no frame run in between.
  EXPECT_EQ(w.turns, 2);
  w.device.SetOrientation(Device::LandscapeLeft);
  w.Run(0.3);
  EXPECT_EQ(w.turns, 3);
}

TEST(OrientationChanging, DestructionLowersTheSwitch) {
  Watch w;
  w.engine.Destroy(w.watcher);
  w.engine.Step(1.0 / 60);
  // The switch belongs to Watch, so it can still be read after the watcher is destroyed.
  EXPECT_FALSE(w.alive);
}

}  // namespace
}  // namespace km
