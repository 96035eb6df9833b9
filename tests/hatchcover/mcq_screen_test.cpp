// The multiple-choice level on the real screens, started from the level map against the practice
// server: choices, judging, turns of the device at each stage, the level's end and its review.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "hatchcover/hatch_cover_scene.h"
#include "platform/engine.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

struct McqScreen : PracticeJourney {
  std::unique_ptr<Game> game;

  void SetUp() override {
    PracticeJourney::SetUp();
    // The second question's picture, which the game fetches at sign-in.
    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(QColor("#5B6770"));
    QPainter(&picture).fillRect(40, 250, 560, 60, QColor("#2B2F33"));
    ASSERT_TRUE(QDir().mkpath(serverDir_.path() + "/content/questions"));
    ASSERT_TRUE(picture.save(serverDir_.path() + "/content/questions/hatch-2.png"));
    game = std::make_unique<Game>(Setup());
    SignInToHome(*game);
    // The first question and its first option are long: they must wrap or shrink, never be cut.
    Questions& first = GameData::Instance()->tuning.vol3Data[9].voyage_quizDetails.questions[0];
    first.question = QStringLiteral(
        "When the hatch covers of a bulk carrier are closed after loading and the cleats are fastened, which "
        "check tells the chief officer most reliably that the covers are weathertight before the ship sails "
        "into heavy weather in the winter North Atlantic?");
    first.options = {{"A",
                      "An ultrasonic tightness test over every joint, with the readings logged and "
                      "compared against the maker's openness value, and a walk along the coamings "
                      "looking for daylight and wear"},
                     {"B", "No"},
                     {"C", "A hose test"},
                     {"D", "A chalk test on the compression bars and the packing"},
                     {"E", "None of these"}};
    first.correct_option = "No";
    ASSERT_TRUE(game->Tap("homePlay"));
    ASSERT_TRUE(game->Tap("volume3"));
    ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("level10"); }));
    // The tenth level lies at the foot of the map.
    game->Drag({220, 800}, {220, 200}, 20);
    game->Advance(1);
    ASSERT_TRUE(game->Tap("level10"));
    ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("goalPanel"); }, 20));
    game->Advance(0.5);
    game->Screenshot("mcq-goal");
    ASSERT_TRUE(game->Tap("goalStart"));
    // The level has no tutorial to show: play starts as the goal panel goes.
    bool tutorial = false;
    ASSERT_TRUE(game->AdvanceUntil(
        [&] {
          tutorial = tutorial || game->Shows("courseTutorial");
          return GameData::Instance()->level.IsGameStarted;
        },
        15));
    EXPECT_FALSE(tutorial);
    game->Advance(0.5);
  }
  GameControls& Gc() { return *qobject_cast<HatchCoverScene*>(game->app().engine()->Scene())->gc(); }
  /// The text item `name` shows all of its text.
  bool Whole(const QString& name) {
    QQuickItem* text = game->Find(name);
    return text && text->property("contentHeight").toReal() <= text->height() + 1 &&
           text->property("contentWidth").toReal() <= text->width() + 1;
  }
  QString Color(int option) { return Gc().mcq()->options->get(option)["color"].toString(); }
  bool Landscape() { return Gc().ResolNum == 1 || Gc().ResolNum == 2; }
  /// Chooses `option` in the tree shown and submits it.
  void Answer(int option) {
    const QString p = Landscape() ? "lands" : "";
    ASSERT_TRUE(game->Tap((Landscape() ? "landsMcqOption" : "mcqOption") + QString::number(option)));
    ASSERT_TRUE(game->Tap(p + "submitBtn"));
    game->Advance(0.2);
  }
  void NextQuestion(int number) {
    ASSERT_TRUE(game->AdvanceUntil(
        [&] { return Gc().mcq()->QuestionCount->text().startsWith(QString("Question %1 ").arg(number)); },
        8));
    game->Advance(0.3);
  }
};

TEST_F(McqScreen, ChoicesAndTheReviewKeepTheirStateThroughEveryTurn) {
  GameData& gd = *GameData::Instance();
  // Before answering: a choice made upright stays chosen in the landscape tree.
  game->Screenshot("mcq-open");
  game->ExpectScreenshotsClearOf({"mcqOption4"});
  EXPECT_TRUE(Whole("mcqQuestion"));
  EXPECT_TRUE(Whole("mcqOption0Text"));
  ASSERT_TRUE(game->Tap("mcqOption0"));
  EXPECT_EQ(Color(0), "yellow");
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("landsMcqOption1"); }, 2));
  EXPECT_EQ(Color(0), "yellow");
  EXPECT_TRUE(game->Find("landssubmitBtn")->isEnabled());
  game->Advance(0.5);
  game->Screenshot("mcq-open-lands");
  game->ExpectScreenshotsClearOf({"landsMcqOption4"});
  EXPECT_TRUE(Whole("landsMcqQuestion"));
  EXPECT_TRUE(Whole("landsMcqOption0Text"));

  // Judged wrong in landscape; turned upright, the red answer stays and submit stays locked.
  ASSERT_TRUE(game->Tap("landssubmitBtn"));
  game->Advance(0.2);
  EXPECT_EQ(Color(0), "red");
  game->Screenshot("mcq-judged-lands");
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("mcqOption0"); }, 2));
  EXPECT_EQ(Color(0), "red");
  EXPECT_FALSE(game->Find("submitBtn")->isEnabled());
  EXPECT_FALSE(game->Find("mcqOption1")->isEnabled());
  game->Screenshot("mcq-judged");

  // The question with a picture lays its options in two columns; it is answered right.
  NextQuestion(2);
  ASSERT_NE(game->Find("mcqPicture"), nullptr);
  EXPECT_EQ(game->Find("mcqPicture")->property("status").toInt(), 1);  // Image.Ready
  game->Screenshot("mcq-picture");
  Answer(0);
  EXPECT_EQ(Color(0), "green");
  game->Screenshot("mcq-picture-right");
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("landsMcqOption0"); }, 2));
  game->Screenshot("mcq-picture-right-lands");
  NextQuestion(3);
  Answer(0);  // wrong
  NextQuestion(4);
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("mcqOption2"); }, 2));
  Answer(2);  // wrong
  // The rest with the first option: right on 6, 7, 9 and 10.
  for (int n = 5; n <= 10; ++n) {
    NextQuestion(n);
    Answer(0);
  }
  EXPECT_EQ(gd.level.TotalNumberMisclicksForReview, 5);

  // Five right answers of ten are short of the pass mark; the fail panel offers the review, which
  // opens once.
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("courseFailPanel"); }, 8));
  game->Advance(0.5);
  ASSERT_TRUE(game->Tap("courseFailReview"));
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("mcqReviewCounter"); }, 2));
  EXPECT_EQ(game->TextOf("mcqReviewCounter"), "1/5");
  EXPECT_TRUE(game->Shows("mcqReviewDescription"));
  EXPECT_FALSE(game->Find("mcqReviewPrev")->isEnabled());
  game->Advance(0.5);
  game->Screenshot("mcq-review");
  game->ExpectScreenshotsClearOf({"mcqReviewOption4"});
  EXPECT_TRUE(Whole("mcqReviewQuestion"));
  EXPECT_TRUE(Whole("mcqReviewOption0Text"));
  ASSERT_TRUE(game->Tap("mcqReviewNext"));
  EXPECT_EQ(game->TextOf("mcqReviewCounter"), "2/5");
  game->Advance(McqReview::kDescriptionSeconds + 1);
  EXPECT_FALSE(game->Shows("mcqReviewDescription"));

  // Turned in the review: the same page in the landscape twin, its description shown again.
  game->Turn();
  ASSERT_TRUE(game->AdvanceUntil([&] { return game->Shows("landsMcqReviewCounter"); }, 2));
  EXPECT_EQ(game->TextOf("landsMcqReviewCounter"), "2/5");
  EXPECT_TRUE(game->Shows("landsMcqReviewDescription"));
  game->Advance(0.5);
  game->Screenshot("mcq-review-lands");
  for (int page = 3; page <= 5; ++page) ASSERT_TRUE(game->Tap("landsMcqReviewNext"));
  EXPECT_EQ(game->TextOf("landsMcqReviewCounter"), "5/5");
  EXPECT_FALSE(game->Find("landsMcqReviewNext")->isEnabled());
  ASSERT_TRUE(game->Tap("landsMcqReviewClose"));
  game->Advance(0.5);
  EXPECT_TRUE(game->Shows("courseFailPanel"));
  game->Screenshot("mcq-fail-lands");
}

}  // namespace
}  // namespace km::testing
