#include <gtest/gtest.h>
#include <cmath>

#include "voyage/play_items.h"
#include "voyage_fixture.h"

namespace km {
namespace {

// On a phone and on a 3:4 tablet, in each of the six views, a portrait or a landscape photo keeps its own
// proportions and stands whole on the canvas, above the play bar at the foot of the portrait canvas.
TEST(PhotoLayout, ThePhotoKeepsItsShapeAndStandsWholeOnTheCanvasInEveryView) {
  for (const double width : {886.0, 1440.0})
    for (const auto reading : {Device::Portrait, Device::LandscapeLeft, Device::LandscapeRight})
      for (const bool full : {false, true})
        for (const int view : {0, 1}) {
          SCOPED_TRACE(::testing::Message()
                       << width << " reading " << reading << (full ? " full" : "") << " view " << view);
          VoyageFixture f;
          f.toc->canvasWidth = width;
          f.Level({1, 1});
          f.toc->View[0] = view;  // a landscape picture is stored turned, as tall as a portrait one
          f.device.SetOrientation(reading);
          f.toc->RotateImage();
          if (full) f.toc->FullScreen();
          EXPECT_EQ(f.toc->IsFullscrn, full);
          const Node& photo = *f.toc->SearchArea;
          EXPECT_NEAR(std::abs(photo.scale.x()), std::abs(photo.scale.y()), 1e-3);
          const QRectF world = f.toc->PhotoBounds();
          const QRectF canvas(width / 2 + world.left() * 192, 960 - world.bottom() * 192, world.width() * 192,
                              world.height() * 192);
          EXPECT_GE(canvas.left(), -1);
          EXPECT_LE(canvas.right(), width + 1);
          EXPECT_GE(canvas.top(), -1);
          EXPECT_LE(canvas.bottom(), 1730);
          // Full screen never shows the photo smaller than the normal view of the same reading.
          if (full) {
            f.toc->FullScreen();
            EXPECT_GE(canvas.width() * canvas.height(),
                      f.toc->PhotoBounds().width() * f.toc->PhotoBounds().height() * 192 * 192 - 1);
          }
        }
}

// The play items stand whole on the canvas and clear of each other in every view, and in the normal
// views clear of the photo's panel, between the upper band (420) and the play bar (from 1730); the
// screenshot buttons find room clear of them and of the photo.
TEST(PhotoLayout, ThePlayItemsNeitherOverlapNorLeaveTheCanvasInAnyView) {
  for (const double width : {886.0, 1440.0})
    for (const auto reading : {Device::Portrait, Device::LandscapeLeft, Device::LandscapeRight})
      for (const bool full : {false, true})
        for (const int view : {0, 1}) {
          SCOPED_TRACE(::testing::Message()
                       << width << " reading " << reading << (full ? " full" : "") << " view " << view);
          VoyageFixture f;
          f.toc->canvasWidth = width;
          f.Level({1});
          f.toc->View[0] = view;  // a landscape picture: across the whole of a turned screen in full view
          f.device.SetOrientation(reading);
          f.toc->RotateImage();
          if (full) f.toc->FullScreen();
          TargetObjectsController& t = *f.toc;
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
                                                              {"freeze", t.freezeItem}};
          const QRectF canvas(0, 0, width, 1920);
          for (size_t i = 0; i < std::size(items); ++i) {
            const auto& [name, place] = items[i];
            if (!place->visible()) continue;
            const QRectF box = play_items::Covered(*place);
            EXPECT_TRUE(canvas.contains(box)) << name;
            if (!full) {
              EXPECT_TRUE(box.bottom() <= 420 || box.top() >= 1730) << name;
            }
            for (size_t j = i + 1; j < std::size(items); ++j) {
              if (items[j].second->visible()) {
                EXPECT_FALSE(box.intersects(play_items::Covered(*items[j].second)))
                    << name << " and " << items[j].first;
              }
            }
          }
          // The room of the screenshot buttons in play is clear of every item and of the photo at rest.
          ASSERT_TRUE(t.screenshotRoom->visible());
          const QRectF room = play_items::Covered(*t.screenshotRoom);
          EXPECT_TRUE(canvas.contains(room));
          for (const auto& [name, place] : items) {
            if (place->visible()) {
              EXPECT_FALSE(room.intersects(play_items::Covered(*place))) << name;
            }
          }
          const QRectF world = t.PhotoBounds();
          EXPECT_FALSE(room.intersects(QRectF(width / 2 + world.left() * 192, 960 - world.bottom() * 192,
                                              world.width() * 192, world.height() * 192)));
          // The items turn with the view, so that the player reads them upright.
          EXPECT_EQ(t.rectofskip->rotation(), reading == Device::LandscapeLeft    ? 90
                                              : reading == Device::LandscapeRight ? -90
                                                                                  : 0);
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
