// Every way out of a level ends on a page of the home scene, never on the bare splash.

#include <gtest/gtest.h>

#include "journeys/level_one.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

class LeavingLevel : public PracticeJourney {};

TEST_F(LeavingLevel, TheFailPanelsHomeButtonOpensTheHomePage) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(PlayLevel(game, false));
  ASSERT_TRUE(game.Tap("failHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 60));
  EXPECT_EQ(game.app().engine()->SceneName(), "Home");
}

TEST_F(LeavingLevel, TheLevelsBackButtonAndLeaveOpenTheLevelMap) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  ASSERT_TRUE(game.Tap("levelBack"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quitYes"); }));
  ASSERT_TRUE(game.Tap("quitYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }, 60));
}

}  // namespace
}  // namespace km::testing
