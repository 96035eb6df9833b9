// Every way out of a level ends on a page of the home scene, never on the bare splash; the leaderboard
// opens over a level and hands it back as it was.

#include <gtest/gtest.h>

#include "home/shell.h"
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

TEST_F(LeavingLevel, TheLeaderboardOpensOverALevelAndHoldsItsClock) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
  TimerController& timer = LevelOf(game).controller()->timer();
  ASSERT_TRUE(game.Tap("levelLeaderboard"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("leadRow0"); }, 30));
  const int left = timer._seconds;
  game.Advance(3);
  EXPECT_EQ(timer._seconds, left);
  // The back key closes the leaderboard only; the level goes on.
  game.Back();
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("leaderboardPage"); }));
  game.Advance(1);
  EXPECT_FALSE(game.Shows("quitConfirm"));
  EXPECT_TRUE(timer.IsOn());
}

// A level whose play could not start offers to fetch the game data again, which offline says so and
// online signs in again in the background and leaves the briefing to be tried again; or to go back to
// the voyages.
TEST_F(LeavingLevel, APlayThatCannotStartFetchesTheGameDataAgainOrGoesBack) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  auto failAtBriefing = [&] {
    ASSERT_TRUE(game.Tap("homePlay"));
    ASSERT_TRUE(game.Tap("volume1"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level1"); }));
    ASSERT_TRUE(game.Tap("level1"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }));
    Q_EMIT LevelOf(game).controller()->playFailed();
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizDataFetchRetry"); }));
  };
  ASSERT_NO_FATAL_FAILURE(failAtBriefing());
  ASSERT_TRUE(game.Tap("quizDataFetchClose"));
  ASSERT_TRUE(game.AdvanceUntil(
      [&] { return game.Shows("level1") && !startscript::Instance()->QuizDataFetchPanel->active(); }, 60));
  game.Advance(1);
  ASSERT_TRUE(game.Tap("level1"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }));
  Q_EMIT LevelOf(game).controller()->playFailed();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizDataFetchRetry"); }));
  game.SetFlightMode(true);
  ASSERT_TRUE(game.Tap("quizDataFetchRetry"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizFetchNoNetRetry"); }));
  EXPECT_FALSE(game.Shows("noInternetPanel"));
  game.Advance(1);
  ASSERT_TRUE(startscript::Instance()->QuizFetchNoNetPanel->active());
  game.SetFlightMode(false);
  ASSERT_TRUE(game.Tap("quizFetchNoNetRetry"));
  startscript& shell = *startscript::Instance();
  ASSERT_TRUE(game.AdvanceUntil(
      [&] {
        return !shell.LoadingBar->active() && !shell.QuizDataFetchPanel->active() &&
               !shell.QuizFetchNoNetPanel->active() && game.Shows("readyStart");
      },
      60));
  game.Advance(1);
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_NO_FATAL_FAILURE(OpenQuestion(game));
}

}  // namespace
}  // namespace km::testing
