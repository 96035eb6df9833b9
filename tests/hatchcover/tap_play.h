// Plays a tap question of the hatch-cover course as a finger would: shared by the journeys that clear
// tap levels.

#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>

#include "hatchcover/hatch_cover_scene.h"
#include "support/game.h"

namespace km::testing {

/// The hit areas of `node` that a tap can land on, in the order they were drawn.
inline void TapAreas(Node* node, std::vector<Node*>& out) {
  if (!node->shapes.empty()) out.push_back(node);
  for (const auto& child : node->children()) TapAreas(child.get(), out);
}

/// Closes the question's card, taps every defect of the question in play at its middle, on the photo as
/// drawn, until the right-answer card shows, and closes that card.
inline void TapEveryDefect(Game& game, HatchCoverScene& scene) {
  GameController& gc = *scene.voyage()->controller();
  TargetObjectsController& toc = *scene.voyage()->questions();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || gc.timer().IsOn(); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.QuestionOpen() && gc.timer().IsOn(); }));
  game.Advance(0.4);  // the last card's fade
  std::vector<Node*> areas;
  TapAreas(toc.Group(), areas);
  ASSERT_FALSE(areas.empty());
  for (Node* area : areas) {
    if (game.Shows("rightClose")) break;
    const HitShape& shape = area->shapes.front();
    QPointF centre = shape.offset;
    if (!shape.points.empty()) {
      QPointF sum;
      for (QPointF p : shape.points) sum += p;
      centre += shape.kind == HitShape::Kind::Edge ? shape.points[shape.points.size() / 2]
                                                   : sum / double(shape.points.size());
    }
    QQuickItem* image = game.Find("photoImage");
    ASSERT_NE(image, nullptr);
    const QPointF local = toc.SearchArea->ToLocal(area->WorldTransform().map(centre));
    game.TapAt(
        image->mapToScene({image->width() / 2 + local.x() * 192, image->height() / 2 - local.y() * 192}));
    game.Advance(1.0 / 60);
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("rightClose"); }));
  ASSERT_TRUE(game.Tap("rightClose"));
  game.Advance(0.5);
}

}  // namespace km::testing
