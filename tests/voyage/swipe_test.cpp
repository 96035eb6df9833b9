// The swipe that closes a panel: once per arming of the latch, upwards as the player holds the device,
// and not at all while slow mode only records the finger.

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "voyage/swipe_up.h"

namespace km {
namespace {

struct Swipe : ::testing::Test {
  Engine engine;
  QObject scene;
  SwipeLatch latch;
  SwipeUp* swipe = new SwipeUp(engine, &scene, latch, 90);
  int raised = 0;

  void SetUp() override {
    QObject::connect(swipe, &SwipeUp::OnSwipeUp, [this] { ++raised; });
  }
  /// One finger from the middle of the screen by (dx, dy), y down, then the swipe's delay.
  void Stroke(double dx, double dy) {
    swipe->Began(200, 400);
    swipe->Moved(200 + dx / 2, 400 + dy / 2);
    swipe->Moved(200 + dx, 400 + dy);
    swipe->Ended(200 + dx, 400 + dy);
    for (int frame = 0; frame < 20; ++frame) engine.Step(0.02);
  }
};

TEST_F(Swipe, UpwardsClosesOnceForEachArmingOfTheLatch) {
  Stroke(0, -50);  // short of the threshold
  EXPECT_EQ(raised, 0);
  Stroke(0, -150);
  EXPECT_EQ(raised, 1);
  Stroke(0, -150);  // the latch is spent until play moves on
  EXPECT_EQ(raised, 1);
  latch.OnceSwipedUp = true;
  Stroke(0, 150);  // downwards is no close
  EXPECT_EQ(raised, 1);
}

TEST_F(Swipe, SidewaysIsUpwardsOnlyWhereTheDeviceIsTurnedThatWay) {
  const struct {
    int mode;
    double dx;
    bool closes;
  } cases[] = {{0, -150, false}, {0, 150, false}, {1, 150, true},
               {1, -150, false}, {2, -150, true}, {2, 150, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", dx " << c.dx);
    latch.OnceSwipedUp = true;
    latch.currentGameMode = c.mode;
    raised = 0;
    Stroke(c.dx, 0);
    EXPECT_EQ(raised, c.closes ? 1 : 0);
  }
}

TEST_F(Swipe, SlowModeOnlyRecordsTheFingerUntilItIsChangedBack) {
  swipe->changeMode();
  Stroke(0, -150);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(latch.OnceSwipedUp);
  swipe->changeMode();
  Stroke(0, -150);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace km
