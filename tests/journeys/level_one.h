#pragma once
// Volume 1 level 1 played as a finger would: started from the map, each question found whole or
// lost by three misses.

#include <gtest/gtest.h>

#include <QQuickItem>

#include "state/game_data.h"
#include "support/game.h"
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

/// Taps the photo at a point of the world.
inline void TapWorld(Game& game, QPointF world) {
  TargetObjectsController& toc = *LevelOf(game).questions();
  QQuickItem* image = game.Find("photoImage");
  ASSERT_NE(image, nullptr);
  const QPointF local = toc.SearchArea->ToLocal(world);
  game.TapAt(
      image->mapToScene({image->width() / 2 + local.x() * 192, image->height() / 2 - local.y() * 192}));
  game.Advance(1.0 / 60);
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
      const HitShape& shape = area->shapes.front();
      QPointF centre = shape.offset;
      if (shape.kind == HitShape::Kind::Edge) centre += shape.points[shape.points.size() / 2];
      if (shape.kind == HitShape::Kind::Polygon)
        for (QPointF p : shape.points) centre += p / double(shape.points.size());
      ASSERT_NO_FATAL_FAILURE(TapWorld(game, area->WorldTransform().map(centre)));
    }
    ASSERT_TRUE(
        game.AdvanceUntil([&] { return game.Shows("rightClose") || game.Shows("rightMissingClose"); }));
    ASSERT_TRUE(game.Tap(game.Shows("rightClose") ? "rightClose" : "rightMissingClose"));
  } else {
    int misses = 0;
    for (double y = -3; y <= 3 && misses < 3; y += 0.25)
      for (double x = -1.9; x <= 1.9 && misses < 3; x += 0.25) {
        const QPointF world = toc.SearchArea->WorldTransform().map(QPointF(x, y));
        if (!toc.HitAreasAt(world).empty()) continue;
        ASSERT_NO_FATAL_FAILURE(TapWorld(game, world));
        ++misses;
      }
    ASSERT_EQ(misses, 3) << "no free spot on the photo";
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
