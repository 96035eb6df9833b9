#include <gtest/gtest.h>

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

}  // namespace
}  // namespace km
