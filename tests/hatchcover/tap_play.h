// Plays a tap question of the hatch-cover course as a finger would: shared by the journeys that clear
// tap levels.

#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>

#include "hatchcover/hatch_cover_scene.h"
#include "support/game.h"
#include "support/photo_taps.h"

namespace km::testing {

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
    TapWorld(game, toc, MiddleOf(*area));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("rightClose"); }));
  ASSERT_TRUE(game.Tap("rightClose"));
  game.Advance(0.5);
}

}  // namespace km::testing
