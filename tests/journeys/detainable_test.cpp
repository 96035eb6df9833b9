// The swipe quiz from its first photo to its result.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "support/game.h"
#include "voyage/detainable_def.h"

namespace km::testing {
namespace {

TEST(DetainableQuiz, TenRightOfTwentyPassesAndALateSwipeCountsNothing) {
  GameSetup setup;
  setup.scene = QStringLiteral("Detainable");
  Game game(setup);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizCard"); }));
  auto& quiz = *qobject_cast<DetainableDef*>(game.app().engine()->Scene());
  const auto swipe = [&](bool left) {
    const QPointF from(game.app().window()->width() / 2.0, game.app().window()->height() / 2.0);
    game.Drag(from, from + QPointF(left ? -100 : 100, 0));
  };
  for (int photo = 0; photo < DetainableDef::kPhotos; ++photo) {
    SCOPED_TRACE(photo + 1);
    EXPECT_EQ(game.TextOf("quizCountText"), QStringLiteral("%1/20").arg(photo + 1));
    if (photo == DetainableDef::kPhotos - 1) {
      // The last photo runs out of time: nothing is earned, and closing it shows the result.
      ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizTimeOutClose"); }, 6));
      ASSERT_TRUE(game.Tap("quizTimeOutClose"));
      break;
    }
    const bool detainable = DetainableDef::Ans[size_t(photo)] == 0;
    const bool right = photo < 10;
    swipe(right ? detainable : !detainable);
    if (photo == 0) {
      swipe(detainable);  // a second swipe before the next photo is spent on nothing
      game.Advance(1.2);
      game.Screenshot("quiz-answered");
    }
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizAnswerClose"); }, 3));
    EXPECT_EQ(quiz.score, 10 * std::min(photo + 1, 10));
    ASSERT_TRUE(game.Tap("quizAnswerClose"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("quizAnswer"); }));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("quizPassHome"); }));
  EXPECT_EQ(quiz.numberOfCorrectAnsGiven, 10);
  EXPECT_EQ(quiz.numberOfWrongtAnsGiven, 9);
  game.Advance(0.5);
  game.Screenshot("quiz-passed");
  // Every reading, at its widest, stands whole in a phone's window.
  for (const char* reading : {"quizCount", "quizRight", "quizWrong", "quizScore"})
    EXPECT_TRUE(QRectF(QPointF(), game.app().window()->size()).contains(game.Drawn(reading))) << reading;
  ASSERT_TRUE(game.Tap("quizPassHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "Home"; }));
}

}  // namespace
}  // namespace km::testing
