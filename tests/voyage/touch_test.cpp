// Zoom, drag and glide of the photo.

#include <gtest/gtest.h>

#include "voyage/voyage_fixture.h"

namespace km {
namespace {

struct Zoom : ::testing::Test {
  VoyageFixture f;
  void SetUp() override { f.Level({1, 1}); }
  Node& Photo() { return *f.toc->SearchArea; }
  /// The canvas point of a world point.
  QPointF Canvas(QPointF world) const {
    return {f.toc->canvasWidth / 2 + world.x() * 192, 960 - world.y() * 192};
  }
  void ExpectCovers() {
    const QRectF bounds = f.toc->PhotoBounds(), area = f.toc->restBounds;
    EXPECT_LE(bounds.left(), area.left() + 1e-9);
    EXPECT_GE(bounds.right(), area.right() - 1e-9);
    EXPECT_LE(bounds.top(), area.top() + 1e-9);
    EXPECT_GE(bounds.bottom(), area.bottom() - 1e-9);
  }
};

TEST_F(Zoom, ADragKeepsThePhotoCoveringItsAreaAndTheNextZoomStepStartsWhereItLeftIt) {
  const QPointF centre = Canvas(Photo().position);
  f.touch->ScaleUpDown(centre, 400);  // well in
  ASSERT_TRUE(f.touch->Zoomed());
  ASSERT_TRUE(f.touch->CanMove());
  f.touch->DragBegin();
  f.touch->DragStep(centre.x() + 60, centre.y() + 40, centre.x(), centre.y());
  f.touch->DragEnd();
  const QPointF dragged = Photo().position;
  EXPECT_NE(dragged, f.toc->restBounds.center());
  // A zoom step of nothing after the drag leaves the photo where the drag put it: no jump back.
  f.touch->ScaleUpDown(centre, 0);
  EXPECT_NEAR(Photo().position.x(), dragged.x(), 1e-9);
  EXPECT_NEAR(Photo().position.y(), dragged.y(), 1e-9);
  // A drag far past the edge stops with the photo's edge on the area's edge.
  f.touch->ScaleUpDown(centre, 1);  // a step of nothing ended dragging; a step in allows it again
  f.touch->DragBegin();
  f.touch->DragStep(centre.x() + 5000, centre.y(), centre.x(), centre.y());
  f.touch->DragEnd();
  ExpectCovers();
  EXPECT_NEAR(f.toc->PhotoBounds().left(), f.toc->restBounds.left(), 1e-9);
  // Zooming all the way out comes back to the rest scale, centred, no longer zoomed.
  f.touch->ScaleUpDown(centre, -5000);
  EXPECT_FALSE(f.touch->Zoomed());
  EXPECT_NEAR(Photo().position.x(), f.toc->restBounds.center().x(), 1e-9);
  EXPECT_NEAR(Photo().position.y(), f.toc->restBounds.center().y(), 1e-9);
}

TEST_F(Zoom, AtRestTheFingerDoesNotMoveThePhotoAndAZoomOutHoldsTapsBriefly) {
  const QPointF rest = Photo().position;
  f.touch->DragBegin();
  f.touch->DragStep(500, 900, 400, 900);
  f.touch->DragEnd();
  EXPECT_EQ(Photo().position, rest);
  EXPECT_FALSE(f.gc->QuestionUsedPinchMode);

  f.touch->ScaleUpDown(Canvas(rest), 200);
  f.Run(1.0 / 60);
  EXPECT_TRUE(f.gc->QuestionUsedPinchMode);  // the review learns the view changed
  f.touch->ScaleUpDown(Canvas(rest), -50);
  EXPECT_FALSE(f.touch->CanMove());  // zooming out ends one-finger dragging
  const int misses = f.state.level.AttemptCount;
  f.Miss();
  EXPECT_EQ(f.state.level.AttemptCount, misses);  // taps are held just after a zoom-out
  f.Run(0.55);
  f.Miss();
  EXPECT_EQ(f.state.level.AttemptCount, misses + 1);
}

// A zoom key held zooms a wheel step each frame about the mouse, and stops when let go.
TEST_F(Zoom, AHeldZoomKeyZoomsEachFrameAboutTheMouse) {
  const double rest = Photo().scale.x();
  const QPointF start = Photo().position;
  const QPointF mouse = Canvas(start + QPointF(0.5, 0.5));
  f.touch->Hover(mouse.x(), mouse.y());
  f.device.SetZoomKey(1);
  f.Run(5.0 / 60);
  const double in = Photo().scale.x();
  EXPECT_NEAR(in, rest + 5 * 0.12, 1e-9);
  EXPECT_LT(Photo().position.x(), start.x());  // grown towards the mouse's side
  ExpectCovers();
  f.device.SetZoomKey(0);
  f.Run(5.0 / 60);
  EXPECT_EQ(Photo().scale.x(), in);
  f.device.SetZoomKey(-1);
  f.Run(10.0 / 60);
  EXPECT_FALSE(f.touch->Zoomed());
}

TEST_F(Zoom, ALetGoDragGlidesOnceUnlessAPinchHasJustEnded) {
  const QPointF centre = Canvas(Photo().position);
  f.touch->ScaleUpDown(centre, 800);
  f.Run(0.3);
  // The last step is 0.25 world units: the glide repeats it once and stops.
  f.touch->DragBegin();
  f.touch->DragStep(centre.x() + 48, centre.y(), centre.x(), centre.y());
  f.touch->DragEnd();
  const QPointF released = Photo().position;
  f.Run(0.2);
  EXPECT_NEAR(Photo().position.x() - released.x(), 0.25, 1e-9);
  EXPECT_FALSE(f.touch->Gliding());

  // Fingers that part a little zoom in, which lets one finger drag again.
  f.touch->PinchStep(centre.x() - 100, centre.y(), centre.x() + 100, centre.y(), centre.x() - 90, centre.y(),
                     centre.x() + 90, centre.y());
  ASSERT_TRUE(f.touch->CanMove());
  f.touch->PinchEnd();
  f.touch->DragBegin();
  f.touch->DragStep(centre.x(), centre.y(), centre.x() + 48, centre.y());
  f.touch->DragEnd();
  const QPointF after = Photo().position;
  EXPECT_NE(after, released);
  f.Run(0.2);
  EXPECT_EQ(Photo().position, after);
}

// In double-tap mode only a second tap within 0.8 s, near the first, is judged, at the first's place.
TEST(Taps, DoubleTapModeJudgesTwoTapsCloseInTimeAndPlace) {
  VoyageFixture f;
  f.Level({1, 1});
  f.touch->DoubleTouchSetting();
  f.Miss();
  f.Run(0.85);
  f.Miss();  // too late: it only begins another double tap
  EXPECT_EQ(f.state.level.AttemptCount, 0);
  f.Run(0.3);
  f.Miss();
  EXPECT_EQ(f.state.level.AttemptCount, 1);
  f.Hit(0);
  f.Run(0.2);
  f.TapLocal(VoyageFixture::DefectAt(0) + QPointF(0, 2));  // close enough: the first tap's place counts
  f.Run(1);
  EXPECT_TRUE(f.gc->RightAnswerPanel->active());
  f.touch->SingleTouchSetting();
  f.gc->HideRightAnswerPanel();
  f.Run(1);
  f.Miss();
  EXPECT_EQ(f.state.level.AttemptCount, 1);
}

}  // namespace
}  // namespace km
