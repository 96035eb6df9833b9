#pragma once
// Volume 1 level 1 played as a finger would: started from the map, each question found whole or
// lost by three misses.

#include <gtest/gtest.h>

#include <QQuickItem>

#include "state/game_data.h"
#include "support/game.h"
#include "support/photo_taps.h"
#include "voyage/level_scene.h"

namespace km::testing {

inline LevelScene& LevelOf(Game& game) { return *qobject_cast<LevelScene*>(game.app().engine()->Scene()); }

/// From the home page to the level's briefing, and past it.
inline void StartLevelOne(Game& game) {
  ASSERT_TRUE(game.Tap("homePlay"));
  ASSERT_TRUE(game.Tap("volume1"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
  ASSERT_TRUE(game.Tap("level1"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }));
  ASSERT_TRUE(game.Tap("readyStart"));
}

/// Waits for the question in play, past its list of defects.
inline void OpenQuestion(Game& game) {
  GameController& gc = *LevelOf(game).controller();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || gc.timer().IsOn(); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil(
      [&] { return gc.QuestionOpen() && gc.timer().IsOn() && !game.Shows("defectPanel"); }));
}

/// Plays the question in play: every defect found, or three misses.
inline void PlayQuestion(Game& game, bool find) {
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  GameController& gc = *LevelOf(game).controller();
  TargetObjectsController& toc = *LevelOf(game).questions();
  if (find) {
    for (int d = 0; d < gc.Defects.value(toc._questionIndex); ++d) {
      Node* group = toc.Group();
      Node* area = group->children().empty() ? group : group->children()[std::size_t(d)].get();
      TapWorld(game, toc, MiddleOf(*area));
    }
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.Shows("rightClose") || game.Shows("rightMissingClose"); }));
    ASSERT_TRUE(game.Tap(game.Shows("rightClose") ? "rightClose" : "rightMissingClose"));
  } else {
    for (int miss = 0; miss < 3; ++miss) {
      const std::optional<QPointF> spot = FreeSpot(toc, miss);
      ASSERT_TRUE(spot) << "no free spot on the photo";
      game.TapAt(OnPhoto(game, *spot));
      game.Advance(1.0 / 60);
    }
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("wrongClose"); }));
    ASSERT_TRUE(game.Tap("wrongClose"));
  }
  game.Advance(0.5);
}

/// Plays every question of the level to its result panel.
inline void PlayLevel(Game& game, bool find) {
  const int questions = GameData::Instance()->level.numberOfQuestions;
  ASSERT_GT(questions, 0);
  for (int q = 0; q < questions; ++q) {
    SCOPED_TRACE(q);
    ASSERT_NO_FATAL_FAILURE(PlayQuestion(game, find));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows(find ? "clearHome" : "failHome"); }));
}

}  // namespace km::testing
