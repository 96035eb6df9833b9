#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "accounts/user_management_controller.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "server/practice_server.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

/// Against the practice server: the leaderboard online and then from its cache in flight mode, the
/// profile's scorecard, and feedback.
using StandingJourney = PracticeJourney;

PlayerPanels& Player() { return *UserManagementController::Instance()->shell().player; }

QStringList Names() {
  QStringList names;
  for (const QVariantMap& row : Player().board->rows->All()) names.append(row["fullName"].toString());
  return names;
}

TEST_F(StandingJourney, LeaderboardOnlineThenFromItsCacheInFlightMode) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));

  ASSERT_TRUE(game.Tap("homeLeaderboard"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("leadRow0"); }, 30));
  const QStringList online = Names();
  EXPECT_TRUE(online.contains("Priya Anand")) << online.join(", ").toStdString();
  game.Screenshot("journey-leaderboard");
  ASSERT_TRUE(game.Tap("leaderboardPageBack"));
  game.Advance(1);

  game.SetFlightMode(true);
  ASSERT_TRUE(game.Tap("homeLeaderboard"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noInternetPanel"); }, 30));
  EXPECT_EQ(Names(), online);
  ASSERT_TRUE(game.Tap("noInternetClose"));
  game.Advance(1);
  ASSERT_TRUE(game.Tap("leaderboardPageBack"));
  game.Advance(1);
  game.SetFlightMode(false);

  ASSERT_TRUE(game.Tap("homeProfile"));
  ASSERT_TRUE(game.Shows("profileRows"));
  // One row per level the server configured for the first volume.
  const int levels = UserManagementController::Instance()->gd().tuning.LevelCountFromSerevr.value(0);
  EXPECT_GT(levels, 0);
  EXPECT_EQ(Player().profile->Dp->levels->count(), levels);
  // A player without a picture of their own is offered to add one, once.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("suggestPictureLater"); }));
  ASSERT_TRUE(game.Tap("suggestPictureLater"));
  game.Advance(1);
  ASSERT_TRUE(game.Tap("profilePageBack"));
  game.Advance(1);

  ASSERT_TRUE(game.Tap("homeFeedback"));
  ASSERT_TRUE(game.Tap("feedbackStar5"));
  ASSERT_TRUE(game.Tap("feedbackSend"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("feedbackThanks"); }, 30));
  game.TakeWarnings();
}

// The picture prompt comes once for each sign-in of the run, so the next player at the tablet gets it.
TEST_F(StandingJourney, ThePicturePromptComesAgainAfterASignOut) {
  Game game(Setup());
  for (int signIn = 0; signIn < 2; ++signIn) {
    SCOPED_TRACE(signIn);
    ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
    ASSERT_TRUE(game.Tap("homeProfile"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("suggestPictureLater"); }));
    ASSERT_TRUE(game.Tap("suggestPictureLater"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("profilePageBack"));
    game.Advance(1);
    ASSERT_TRUE(game.Tap("homeSignOut"));
    ASSERT_TRUE(game.Tap("signOutYes"));
  }
}

}  // namespace
}  // namespace km::testing
