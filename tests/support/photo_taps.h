// Where a finger lands on a level's photo: the middle of a hit area and its point in the window, shared
// by the tests that play voyages and the course's tap levels.

#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

#include "support/game.h"
#include "voyage/level_scene.h"
#include "voyage/target_objects_controller.h"
#include "voyage/touch_controller.h"

namespace km::testing {

/// The hit areas of `node` that a tap can land on, in the order they were drawn.
inline void TapAreas(Node* node, std::vector<Node*>& out) {
  if (!node->shapes.empty()) out.push_back(node);
  for (const auto& child : node->children()) TapAreas(child.get(), out);
}

/// The world point inside `area`'s first shape: an edge on its middle point, a polygon at the mean of
/// its corners (a corner lies on its rim), the other shapes at their centre.
inline QPointF MiddleOf(const Node& area) {
  const HitShape& shape = area.shapes.front();
  QPointF centre = shape.offset;
  if (shape.kind == HitShape::Kind::Edge) centre += shape.points[shape.points.size() / 2];
  if (shape.kind == HitShape::Kind::Polygon)
    for (QPointF p : shape.points) centre += p / double(shape.points.size());
  return area.WorldTransform().map(centre);
}

/// The window point of a point of the photo, in the photo's own units.
inline QPointF OnPhoto(Game& game, QPointF local) {
  QQuickItem* image = game.Find("photoImage");
  EXPECT_NE(image, nullptr);
  if (!image) return {};
  return image->mapToScene({image->width() / 2 + local.x() * 192, image->height() / 2 - local.y() * 192});
}

/// From the briefing into the first question's play, its defect card closed where it has one.
inline void IntoPlay(Game& game, const LevelScene& level) {
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || level.timer()->IsOn(); }, 10));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
}

/// Taps the photo at a point of the world, and lets the tap's frame pass.
inline void TapWorld(Game& game, const TargetObjectsController& toc, QPointF world) {
  game.TapAt(OnPhoto(game, toc.SearchArea->ToLocal(world)));
  game.Advance(1.0 / 60);
}

/// A point of the photo, in its own units, that no hit area of the question in play covers.
inline std::optional<QPointF> FreeSpot(const TargetObjectsController& toc, int skip = 0) {
  // A grid a quarter of a unit apart, rows from -3 to 3 and columns from -1.9 to 1.85.
  for (int row = 0; row <= 24; ++row)
    for (int column = 0; column <= 15; ++column) {
      const QPointF spot(-1.9 + column * 0.25, -3 + row * 0.25);
      if (!toc.HitAreasAt(toc.SearchArea->WorldTransform().map(spot)).empty()) continue;
      if (skip-- == 0) return spot;
    }
  return std::nullopt;
}

/// Where each defect of the question in play is drawn, read back as the touch layer under the canvas item
/// `canvas` reads a tap there, must be that defect: at rest, and zoomed in about the photo's middle.
inline void ExpectEachDefectUnderTheFinger(Game& game, const QString& canvas, TargetObjectsController& toc,
                                           const UITouchController& touch) {
  QQuickItem* layer = game.Find(canvas);
  ASSERT_NE(layer, nullptr);
  const auto under = [&](bool zoomed) {
    const QRectF window(QPointF(), game.app().window()->size());
    std::vector<Node*> areas;
    TapAreas(toc.Group(), areas);
    ASSERT_FALSE(areas.empty());
    for (Node* area : areas) {
      const QPointF point = OnPhoto(game, toc.SearchArea->ToLocal(MiddleOf(*area)));
      const bool inside = window.contains(point);
      EXPECT_TRUE(zoomed || inside) << area->name.toStdString();
      if (!inside) continue;  // zoomed in, a defect may lie outside the window
      const std::vector<Node*> found = toc.HitAreasAt(toc.ToWorld(layer->mapFromScene(point)));
      EXPECT_NE(std::find(found.begin(), found.end(), area), found.end())
          << area->name.toStdString() << (zoomed ? " zoomed" : "");
    }
  };
  under(false);
  QQuickItem* image = game.Find("photoImage");
  ASSERT_NE(image, nullptr);
  const QPointF middle = image->mapToScene({image->width() / 2, image->height() / 2});
  game.Pinch(middle, 60, 200);
  EXPECT_TRUE(touch.Zoomed());
  under(true);
  game.Pinch(middle, 300, 20);
  EXPECT_FALSE(touch.Zoomed());
}

/// Runs `check` in each of the six layouts, reached as the player reaches them: by the full-screen
/// button and by turning the device.
inline void InSixLayouts(Game& game, const std::function<void(const char*)>& check) {
  check("portrait");
  ASSERT_TRUE(game.Tap("fullScreenButton"));
  check("portrait-full");
  game.Turn(true);
  check("left-full");
  ASSERT_TRUE(game.Tap("fullScreenButton"));
  check("left");
  game.Turn();
  game.Turn(false);
  check("right");
  ASSERT_TRUE(game.Tap("fullScreenButton"));
  check("right-full");
}

}  // namespace km::testing
