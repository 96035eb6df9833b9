#include <gtest/gtest.h>
#include <cmath>

#include "voyage/play_items.h"
#include "voyage_fixture.h"

namespace km {
namespace {

/// One of the views a level is laid out in.
struct LaidOut {
  VoyageFixture& f;
  int course;
  double width;
  Device::Orientation reading;
  bool full;
};

/// Lays a level of questions with `defects` out in every view and hands each to `check`: Volumes 1
/// and 2 and the course's frame, a phone's and a tablet's canvas, each reading, normal and full screen,
/// and a portrait and a landscape picture (stored turned, as tall as a portrait one).
template <typename Check>
void InEveryView(const QList<int>& defects, Check check) {
  for (const int course : {0, 1})
    for (const double width : {886.0, 1440.0})
      for (const auto reading : {Device::Portrait, Device::LandscapeLeft, Device::LandscapeRight})
        for (const bool full : {false, true})
          for (const int view : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << (course ? "course " : "") << width << " reading " << reading
                                              << (full ? " full" : "") << " view " << view);
            VoyageFixture f;
            f.courseType = course;
            f.toc->canvasWidth = width;
            // The course enlarges its question pictures.
            if (course) f.toc->zoomView.show = [](const QString&, qreal, qreal) {};
            f.Level(defects);
            f.toc->View[0] = view;
            f.device.SetOrientation(reading);
            f.toc->RotateImage();
            if (full) f.toc->FullScreen();
            check(LaidOut{f, course, width, reading, full});
          }
}

/// A box in world units on a canvas `width` wide.
QRectF OnCanvas(const QRectF& world, double width) {
  return {width / 2 + world.left() * 192, 960 - world.bottom() * 192, world.width() * 192,
          world.height() * 192};
}

// On a phone and on a 3:4 tablet, in each of the six views, a portrait or a landscape photo keeps its own
// proportions and stands whole on the canvas, above the play bar at the foot of the portrait canvas, and
// inside its touch panel: on Volumes 1 and 2 and in the course's frame.
TEST(PhotoLayout, ThePhotoKeepsItsShapeAndStandsWholeOnTheCanvasInEveryView) {
  InEveryView({1, 1}, [](const LaidOut& v) {
    VoyageFixture& f = v.f;
    const bool full = v.full;
    EXPECT_EQ(f.toc->IsFullscrn, full);
    const Node& photo = *f.toc->SearchArea;
    EXPECT_NEAR(std::abs(photo.scale.x()), std::abs(photo.scale.y()), 1e-3);
    const QRectF canvas = OnCanvas(f.toc->PhotoBounds(), v.width);
    EXPECT_GE(canvas.left(), -1);
    EXPECT_LE(canvas.right(), v.width + 1);
    EXPECT_GE(canvas.top(), -1);
    EXPECT_LE(canvas.bottom(), 1730);
    const Placement& panel = *f.toc->UiTouch;
    if (!full) {
      EXPECT_TRUE(QRectF(panel.x(), panel.y(), panel.width(), panel.height())
                      .adjusted(-1, -1, 1, 1)
                      .contains(canvas));
    }
    // Full screen never shows the photo smaller than the normal view of the same reading.
    if (full) {
      f.toc->FullScreen();
      EXPECT_GE(canvas.width() * canvas.height(),
                f.toc->PhotoBounds().width() * f.toc->PhotoBounds().height() * 192 * 192 - 1);
    }
  });
}

// The game's mark sits in the photo's lower right corner and reads upright as the player holds the
// device, for a portrait and a landscape picture in every view.
TEST(PhotoLayout, TheWaterMarkReadsUprightInThePhotosLowerRightCorner) {
  InEveryView({1}, [](const LaidOut& v) {
    const Node& photo = *v.f.toc->SearchArea;
    const Placement& mark = *v.f.toc->photo->WaterMark;
    const double held = v.reading == Device::LandscapeLeft    ? -90
                        : v.reading == Device::LandscapeRight ? 90
                                                              : 0;
    EXPECT_NEAR(std::remainder(photo.rotation + mark.rotation() - held, 360), 0, 1e-9);
    const QSizeF size = photo.spriteSize;
    EXPECT_LT(std::abs(mark.x()), size.width() / 2);
    EXPECT_LT(std::abs(mark.y()), size.height() / 2);
    // The mark's place turned as the player sees the photo.
    const double a = (photo.rotation - held) * M_PI / 180;
    const QPointF seen(mark.x() * std::cos(a) - mark.y() * std::sin(a),
                       mark.x() * std::sin(a) + mark.y() * std::cos(a));
    EXPECT_GT(seen.x(), 0);
    EXPECT_LT(seen.y(), 0);
  });
}

// The play items stand whole on the canvas and clear of each other in every view, and in the normal
// views clear of the photo's panel, between the upper band (420) and the play bar (from 1730); the
// screenshot buttons find room clear of them and of the photo.
TEST(PhotoLayout, ThePlayItemsNeitherOverlapNorLeaveTheCanvasInAnyView) {
  InEveryView({1}, [](const LaidOut& v) {
    const bool full = v.full;
    const double width = v.width;
    TargetObjectsController& t = *v.f.toc;
    const std::pair<const char*, Placement*> items[] = {{"skip", t.rectofskip},
                                                        {"hint", t.rectofhint},
                                                        {"attempts", t.rectofattempt},
                                                        {"question count", t.rectofquecount},
                                                        {"defects", t.rectofdefectitem},
                                                        {"full screen", t.rectoffullscrn},
                                                        {"credits", t.rectofcreditcount},
                                                        {"settings", t.rectofsetting},
                                                        {"timer", t.QuestionTimer},
                                                        {"music", t.MusicToggle},
                                                        {"back", t.backItem},
                                                        {"title", t.titleItem},
                                                        {"freeze", t.freezeItem},
                                                        {"common timer", t.CommonTimer},
                                                        {"info", t.infobtn},
                                                        {"left credits", t.LevCredits},
                                                        {"right credits", t.LevRightCredits},
                                                        {"full-screen timer", t.fullScrnTimer}};
    const QRectF canvas(0, 0, width, 1920);
    const QRectF panel(t.UiTouch->x(), t.UiTouch->y(), t.UiTouch->width(), t.UiTouch->height());
    for (size_t i = 0; i < std::size(items); ++i) {
      const auto& [name, place] = items[i];
      if (!place->visible()) continue;
      const QRectF box = play_items::Covered(*place);
      EXPECT_TRUE(canvas.contains(box)) << name;
      if (!full) {
        EXPECT_FALSE(box.intersects(panel)) << name;
      }
      for (size_t j = i + 1; j < std::size(items); ++j) {
        if (items[j].second->visible()) {
          EXPECT_FALSE(box.intersects(play_items::Covered(*items[j].second)))
              << name << " and " << items[j].first;
        }
      }
    }
    // The rooms of the screenshot buttons in play are clear of every item (the course's zoom button too)
    // and of the photo at rest: room for them opened out, or (in the course's upright frame on a phone)
    // for their opener in the play bar. Turned, one room is clear of the widest card too (900 wide,
    // centred across the canvas's length).
    const bool turned = v.reading != Device::Portrait;
    const QRectF cards(0, 960 - 450, width, 900);
    for (const Placement* place : {t.screenshotRoom, t.screenshotRoomBesideCards}) {
      const bool besideCards = place == t.screenshotRoomBesideCards;
      SCOPED_TRACE(besideCards ? "beside the cards" : "room");
      ASSERT_EQ(place->visible(), !besideCards || turned);
      if (!place->visible()) continue;
      const QRectF room = play_items::Covered(*place);
      EXPECT_TRUE(canvas.contains(room));
      for (const auto& [name, item] : items) {
        if (item->visible()) {
          EXPECT_FALSE(room.intersects(play_items::Covered(*item))) << name;
        }
      }
      ASSERT_EQ(t.zoomItem->visible(), v.course == 1);
      if (v.course) {
        EXPECT_FALSE(room.intersects(play_items::Covered(*t.zoomItem))) << "zoom";
      }
      EXPECT_FALSE(room.intersects(OnCanvas(t.PhotoBounds(), width)));
      if (besideCards) {
        EXPECT_FALSE(room.intersects(cards));
      }
      const QSizeF size(place->width(), place->height());
      if (size == play_items::kScreenshotOpener) {
        EXPECT_GE(room.top(), panel.bottom());
      } else {
        EXPECT_TRUE(size == play_items::kScreenshotBox || size == play_items::kScreenshotBox.transposed());
      }
    }
    // The items turn with the view, so that the player reads them upright.
    EXPECT_EQ(t.rectofskip->rotation(), v.reading == Device::LandscapeLeft    ? 90
                                        : v.reading == Device::LandscapeRight ? -90
                                                                              : 0);
  });
}

// Where the photo rests in each view, and the touch rectangle it must cover, around its middle: on
// Volume 1 (a straight photo's is the panel's height at its proportions), and in the course's frame, where
// a straight photo's takes 0.96 of that and a turned one's the canvas's width. A phone's canvas.
TEST(PhotoLayout, ThePhotoRestsWhereTheViewPutsItOverItsTouchRectangle) {
  struct Case {
    const char* name = nullptr;
    int course = 0;
    int view = 0;
    Device::Orientation reading = Device::Portrait;
    bool full = false;
    QPointF position;
    double rotation = 0, scale = 1;
    QSizeF touch;
  };
  const Case cases[] = {
      {"volume 1, portrait", 0, 0, Device::Portrait, false, {0, -0.586}, 0, 1, {4.251302, 6.802083}},
      {"volume 1, left",
       0,
       0,
       Device::LandscapeLeft,
       false,
       {0, -0.586},
       -90,
       0.678344,
       {4.614583, 2.884115}},
      {"course, portrait", 1, 0, Device::Portrait, false, {0, -0.3789568}, 0, 1, {4.08125, 6.53}},
      // Turned, the panel gives up twice the photo's shift from the middle (111.6 and 121.8 units).
      {"course, left",
       1,
       0,
       Device::LandscapeLeft,
       false,
       {-0.2905, 0.2999},
       -90,
       0.592937,
       {4.614583, 2.884115}},
      {"course, right",
       1,
       0,
       Device::LandscapeRight,
       false,
       {0.317207, 0.2999},
       90,
       0.585085,
       {4.614583, 2.884115}},
      {"course, full portrait", 1, 0, Device::Portrait, true, {0, 0.5}, 0, 1.085251, {4.614583, 7.383334}},
      {"course, full left", 1, 0, Device::LandscapeLeft, true, {0, 0.5}, -90, 0.678344, {4.615007, 2.884379}},
      {"course, full right",
       1,
       0,
       Device::LandscapeRight,
       true,
       {0, 0.5},
       90,
       0.678344,
       {4.615007, 2.884379}},
      // A landscape photo at its own size, made smaller to the narrowed panel.
      {"course, landscape photo, left",
       1,
       1,
       Device::LandscapeLeft,
       false,
       {-0.2905, 0.2999},
       0,
       0.948612,
       {4.08125, 6.53}},
      {"course, landscape photo, portrait",
       1,
       1,
       Device::Portrait,
       false,
       {0, -0.3789568},
       90,
       0.678344,
       {4.614583, 2.884115}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VoyageFixture f;
    f.courseType = c.course;
    f.Level({1});
    f.toc->View[0] = c.view;
    f.device.SetOrientation(c.reading);
    f.toc->RotateImage();
    if (c.full) f.toc->FullScreen();
    const Node& photo = *f.toc->SearchArea;
    EXPECT_NEAR(photo.position.x(), c.position.x(), 1e-6);
    EXPECT_NEAR(photo.position.y(), c.position.y(), 1e-6);
    EXPECT_NEAR(photo.rotation, c.rotation, 1e-9);
    EXPECT_NEAR(photo.scale.x(), c.scale, 1e-5);
    EXPECT_NEAR(photo.scale.y(), c.scale, 1e-5);
    const QRectF touch = f.toc->UITouchRect;
    EXPECT_NEAR(touch.width(), c.touch.width(), 1e-5);
    EXPECT_NEAR(touch.height(), c.touch.height(), 1e-5);
    EXPECT_NEAR(touch.center().x(), c.position.x(), 1e-6);
    EXPECT_NEAR(touch.center().y(), c.position.y(), 1e-6);
  }
}

// An item's pivot lands on its anchor plus the view's offset (both read with y up), and the item turns
// about it: read back from the widget's box and turn, as the screen draws it, on a phone's canvas.
TEST(PhotoLayout, EachItemsPivotStandsAtItsAnchorPlusTheViewsOffset) {
  struct Case {
    const char* name = nullptr;
    const PlayItem& item;
    int view = 0;
    QPointF pivot;
  };
  const Case cases[] = {
      // A point anchor of ours, upright: 0.638 of the width, offset (-64, -66.59).
      {"skip, portrait", play_items::skip, 0, {0.638 * 886 - 64, 1809 + 66.59}},
      // The lower band 1420 to 1920, anchor (0.05, 0.13), offset (7, 4), turned left.
      {"music, left", play_items::music, 1, {0.05 * 886 + 7, 1920 - 0.13 * 500 - 4}},
      // The upper band's top right corner, offset (-46, -93), in full screen turned right.
      {"defects, full right", play_items::defects, 5, {886 - 46, 93}},
      // The play area inside the side margins, from 820 down: anchor (0.945, 0.139), offset (-57, -56).
      {"full screen, full left",
       play_items::fullScreen,
       4,
       {16 + 0.945 * 854 - 57, 1920 - 0.139 * 1100 + 56}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Placement place;
    play_items::Place(place, c.item, c.view, 886);
    ASSERT_TRUE(place.visible());
    const double w = place.width(), h = place.height(), turn = place.rotation() * M_PI / 180;
    const QPointF own(c.item.pivot.x() * w - w / 2, (1 - c.item.pivot.y()) * h - h / 2);
    const QPointF drawn = QPointF(place.x() + w / 2, place.y() + h / 2) +
                          QPointF(own.x() * std::cos(turn) - own.y() * std::sin(turn),
                                  own.x() * std::sin(turn) + own.y() * std::cos(turn));
    EXPECT_NEAR(drawn.x(), c.pivot.x(), 1e-6);
    EXPECT_NEAR(drawn.y(), c.pivot.y(), 1e-6);
  }
}

}  // namespace
}  // namespace km
