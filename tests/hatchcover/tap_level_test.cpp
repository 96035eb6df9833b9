// A tap level of the hatch-cover course from the level map to its result: downloaded, played by real
// taps on the voyage's photo inside the course scene, with its attempt on the practice server.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QQuickItem>
#include <QTest>
#include <QtMath>
#include <cmath>

#include "hatchcover/hatch_cover_scene.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"
#include "tap_play.h"

namespace km::testing {
namespace {

class TapLevel : public PracticeJourney {
 protected:
  TapLevel() { contentDir_ = QStringLiteral(KEELMARK_CONTENT_DIR); }

  static HatchCoverScene& Scene(Game& game) {
    return *qobject_cast<HatchCoverScene*>(game.app().engine()->Scene());
  }

  /// Signs in and opens level 4 from the level map, up to its briefing.
  void StartLevelFour(Game& game) {
    ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
    ASSERT_TRUE(game.Tap("homePlay"));
    ASSERT_TRUE(game.Tap("volume3"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level4"); }));
    ASSERT_TRUE(game.Tap("level4"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmDownloadButton"); }, 30));
    ASSERT_TRUE(game.Tap("confirmDownloadButton"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.app().engine()->SceneName() == "HatchCover"; }, 300));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("readyStart"); }, 60));
    ASSERT_NE(Scene(game).voyage(), nullptr);
  }

  /// The records the server keeps of Volume 3 level `level`, in the order they came.
  std::vector<Json> ServerRecords(int level) {
    std::vector<Json> rows;
    sqlite3* db = nullptr;
    const QString path = serverDir_.path() + "/keelmark-server.sqlite";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      return rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT record FROM attempts WHERE volume = 3 AND level = ? ORDER BY id", -1,
                       &statement, nullptr);
    sqlite3_bind_int(statement, 1, level);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
      if (auto record = ParseJson(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))))
        rows.push_back(*record);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }
};

TEST_F(TapLevel, LevelFourIsClearedByTapsAndBookedWithTheCourseMarks) {
  const size_t seeded = ServerRecords(4).size();
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(StartLevelFour(game));
  const LevelInPlay& level = GameData::Instance()->level;
  // Five questions of type 1, one defect each at 10 marks; 60% to pass.
  EXPECT_EQ(level.numberOfQuestions, 5);
  EXPECT_FLOAT_EQ(level.TotalScore, 50);
  EXPECT_FLOAT_EQ(level.PassingScore, 30);
  game.Advance(0.5);
  game.Screenshot("tap-level-briefing");
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] {
    QQuickItem* photo = game.Find("photoImage");
    return photo && photo->property("status").toInt() == 1;
  }));
  game.Screenshot("tap-level-play");
  EXPECT_EQ(Scene(game).timer()->limitedTimeSec, 30);  // type 1's limit, not a voyage's
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE(q);
    ASSERT_NO_FATAL_FAILURE(TapEveryDefect(game, Scene(game)));
  }
  // The course's result card shows the voyage's numbers: 50 credits and the bonus of five quick finds.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseResultNext"); }, 10));
  game.Advance(0.5);
  game.Screenshot("tap-level-result");
  GameControls& gc = *Scene(game).gc();
  EXPECT_EQ(gc.resultCreditsText->text(), "Credits Earned: 50");
  EXPECT_EQ(gc.bonusResultText->text(), "Bonus Credits: 13");
  EXPECT_EQ(gc.totalQueResultText->text(), "Voyage Credits: 63");
  EXPECT_FALSE(gc.ReviewButton->visible());  // nothing was lost
  game.Turn();
  game.Advance(0.6);
  game.Screenshot("tap-level-result-landscape");
  EXPECT_TRUE(game.Shows("courseResultNext"));
  EXPECT_EQ(gc.ResolNum, 0);  // a tap level's turn leaves the course's trees as they were
  ASSERT_TRUE(game.AdvanceUntil([&] { return ServerRecords(4).size() > seeded; }, 20));
  const std::vector<Json> records = ServerRecords(4);
  ASSERT_EQ(records.size(), seeded + 1);
  const Json& questions = records.back()["questions"];
  ASSERT_EQ(questions.size(), 5u);
  for (const Json& answer : questions) {
    EXPECT_EQ(answer["graderight"], true);
    EXPECT_EQ(answer["score"], 10);
    EXPECT_DOUBLE_EQ(answer["bonus"].get<double>(), 2.5);
    EXPECT_EQ(answer["quesType"], 1);
    EXPECT_TRUE(answer["name"].get<std::string>().rfind("l4_q", 0) == 0) << answer.dump();
  }
  ASSERT_TRUE(game.Tap("courseResultNext"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("level4"); }, 10));
}

// A tap level failed: one question found and four skipped fall short of the pass mark, and the
// course's fail card says so with the voyage's counts, credits and pass mark.
TEST_F(TapLevel, LevelFourFailedShowsTheVoyagesNumbersOnTheCoursesFailCard) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(StartLevelFour(game));
  // The briefing's switch chooses the tap mode, and back.
  const UITouchController& touch = *Scene(game).voyage()->touch();
  ASSERT_TRUE(game.Tap("readyDoubleTap"));
  EXPECT_FALSE(touch.IsSingleTouch());
  ASSERT_TRUE(game.Tap("readyDoubleTap"));
  EXPECT_TRUE(touch.IsSingleTouch());
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_NO_FATAL_FAILURE(TapEveryDefect(game, Scene(game)));
  GameController& voyage = *Scene(game).voyage()->controller();
  for (int q = 1; q < 5; ++q) {
    SCOPED_TRACE(q);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || voyage.timer().IsOn(); }));
    if (game.Shows("defectClose")) {
      ASSERT_TRUE(game.Tap("defectClose"));
    }
    ASSERT_TRUE(game.AdvanceUntil([&] { return voyage.QuestionOpen() && voyage.timer().IsOn(); }));
    game.Advance(0.4);
    ASSERT_TRUE(game.Tap("skipButton"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("skipClose"); }));
    ASSERT_TRUE(game.Tap("skipClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("courseFailRetry"); }, 10));
  game.Advance(0.5);
  game.Screenshot("tap-level-failed");
  GameControls& gc = *Scene(game).gc();
  EXPECT_EQ(gc.failLevText->text(), "Unsuccessful Attempt!");
  EXPECT_EQ(game.TextOf("failText"), "You have not earned enough credits to complete the " +
                                         GameData::Instance()->tuning.Vol3_Lev_Name.value(3));
  EXPECT_EQ(game.TextOf("TotalQuestionTextss"), "Total Questions: 5");
  EXPECT_EQ(game.TextOf("CorrectAnswertextss"), "Correct Answers: 1");
  EXPECT_EQ(game.TextOf("incoorrect"), "Incorrect Answers: -");
  EXPECT_EQ(game.TextOf("skipped"), "Skipped Questions: 4");
  EXPECT_EQ(gc.totalQueFailText->text(), "Credits Earned: 10");
  EXPECT_EQ(gc.failCreditsText->text(), "Voyage Credits: 10");
  EXPECT_EQ(gc.correctedQueFailText->text(), "30");
  EXPECT_EQ(gc.incorrectQueFailText->text(), "0");
  EXPECT_FALSE(game.Shows("courseResultPanel"));
}

/// The way an item's own x axis points on the screen, in degrees.
double ScreenAngle(const QQuickItem& item) {
  const QPointF origin = item.mapToScene({0, 0}), across = item.mapToScene({item.width(), 0});
  return std::remainder(qRadiansToDegrees(std::atan2(across.y() - origin.y(), across.x() - origin.x())), 360);
}

// A tap level opens with its tutorial and voice, and its clock waits for its end. During play the
// photo enlarges in the course's zoom view, which holds the clock, lies as the photo does, follows a
// turn of the device, and closes by its button or the back key; the turned level plays on by taps.
// The tap that closes the tutorial is the button's alone: the photo under it takes no miss.
TEST_F(TapLevel, TheTutorialsButtonIsNoTapOnThePhoto) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(StartLevelFour(game));
  GameController& gc = *Scene(game).voyage()->controller();
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("tapTutorialClose"); }, 2));
  game.Advance(0.5);
  ASSERT_TRUE(game.Tap("tapTutorialClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.PlayStarted() && gc.timer().IsOn(); }, 2));
  game.Advance(0.5);
  EXPECT_EQ(GameData::Instance()->level.AttemptCount, 0);
}

TEST_F(TapLevel, TheTutorialAndTheZoomViewOfATapLevelHoldTheClockAndFollowTheDevice) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(StartLevelFour(game));
  HatchCoverScene& scene = Scene(game);
  GameController& gc = *scene.voyage()->controller();
  TargetObjectsController& toc = *scene.voyage()->questions();
  // The voyage goes by the server's name for it, not by its place on the map.
  EXPECT_EQ(game.TextOf("levelName"), "Voyage 3:Loaded");
  EXPECT_FALSE(game.Shows("levelVolume"));
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("tapTutorialClose"); }, 2));
  game.Advance(0.5);
  game.Screenshot("tap-level-tutorial");
  game.Advance(5.3);
  EXPECT_TRUE(game.Shows("tapTutorial"));
  EXPECT_FALSE(GameData::Instance()->level.IsGameStarted);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("tapTutorial") && gc.PlayStarted(); }, 2));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || gc.timer().IsOn(); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.QuestionOpen() && gc.timer().IsOn(); }));
  game.Advance(0.5);

  // The picture lies in the zoom view as the photo lies beneath it, upright and turned.
  const auto zoomLiesAsThePhoto = [&] {
    QQuickItem* photo = game.Find("photoImage");
    QQuickItem* zoomed = game.Find("courseZoomPicture");
    ASSERT_TRUE(photo && zoomed);
    EXPECT_NEAR(std::remainder(ScreenAngle(*zoomed) - ScreenAngle(*photo), 360), 0, 0.5);
  };
  ASSERT_TRUE(game.Tap("zoomButton"));
  game.Advance(0.5);
  ASSERT_TRUE(game.Shows("courseZoomPanel"));
  ASSERT_NO_FATAL_FAILURE(zoomLiesAsThePhoto());
  EXPECT_TRUE(QTest::qWaitFor([&] {
    QQuickItem* picture = game.Find("courseZoomPicture");
    return picture && picture->property("status").toInt() == 1;
  }));
  game.Screenshot("tap-level-zoom");
  // Two fingers zoom the enlarged picture, at most three times.
  QQuickItem* area = game.Find("courseZoomArea");
  ASSERT_NE(area, nullptr);
  game.Pinch(area->mapToScene({area->width() / 2, area->height() / 2}), 60, 400);
  game.Advance(0.2);
  EXPECT_GT(scene.gc()->zoomInPlace->scale(), 1.5);
  EXPECT_LE(scene.gc()->zoomInPlace->scale(), 3);
  game.Screenshot("tap-level-zoom-pinched");
  const int held = gc.timer()._seconds;
  game.Advance(3);
  EXPECT_EQ(gc.timer()._seconds, held);
  game.Turn();
  game.Advance(0.6);
  game.Screenshot("tap-level-zoom-landscape");
  EXPECT_EQ(gc.landscapemode(), 1);
  EXPECT_EQ(scene.gc()->ResolNum, 0);  // the course's own trees stay as they were
  EXPECT_FALSE(game.Shows("LandsModePanels"));
  EXPECT_TRUE(toc.IsZoomInOpen);
  ASSERT_NO_FATAL_FAILURE(zoomLiesAsThePhoto());
  ASSERT_TRUE(game.Tap("courseZoomClose"));
  game.Advance(0.5);
  EXPECT_FALSE(toc.IsZoomInOpen);
  EXPECT_FALSE(game.Shows("courseZoomPanel"));
  game.Advance(2);
  EXPECT_LT(gc.timer()._seconds, held);

  // The back key closes the zoom view and stays in the level.
  ASSERT_TRUE(game.Tap("zoomButton"));
  game.Advance(0.5);
  EXPECT_EQ(scene.gc()->zoomInPlace->scale(), 1);  // each opening shows the whole picture
  game.Back();
  game.Advance(0.5);
  EXPECT_FALSE(game.Shows("courseZoomPanel"));
  EXPECT_FALSE(game.Shows("quitYes"));
  EXPECT_FALSE(toc.IsZoomInOpen);
  // The question type's instruction holds the clock until it closes.
  ASSERT_TRUE(game.Tap("infobtn"));
  game.Advance(0.5);
  EXPECT_EQ(scene.panels()->insLevText->text(), "Identify One Defect");
  EXPECT_TRUE(game.Shows("courseInstructionPanel"));
  EXPECT_FALSE(gc.timer().IsOn());
  game.Back();
  game.Advance(0.8);
  EXPECT_FALSE(game.Shows("courseInstructionPanel"));
  EXPECT_FALSE(game.Shows("quitYes"));
  EXPECT_TRUE(gc.timer().IsOn());
  // Upright again, the question plays on.
  game.Turn();
  game.Advance(0.6);
  EXPECT_EQ(gc.landscapemode(), 0);
  ASSERT_NO_FATAL_FAILURE(TapEveryDefect(game, scene));
  EXPECT_TRUE(game.AdvanceUntil([&] { return toc.questoncount == 2; }, 2));
}

// Signing out in the middle of a tap level books the voyage's attempt once, as leaving does: the
// question found and the one on screen as skipped.
TEST_F(TapLevel, SigningOutInsideATapLevelBooksItsAttemptOnce) {
  const size_t seeded = ServerRecords(4).size();
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(StartLevelFour(game));
  ASSERT_TRUE(game.Tap("readyStart"));
  ASSERT_NO_FATAL_FAILURE(TapEveryDefect(game, Scene(game)));
  GameController& gc = *Scene(game).voyage()->controller();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("defectClose") || gc.timer().IsOn(); }));
  if (game.Shows("defectClose")) {
    ASSERT_TRUE(game.Tap("defectClose"));
  }
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.QuestionOpen() && gc.timer().IsOn(); }));
  game.Advance(0.5);
  ASSERT_TRUE(game.Tap("levelSettings"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("settingSignOut"); }));
  ASSERT_TRUE(game.Tap("settingSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("levelSignOutYes"); }));
  EXPECT_FALSE(gc.timer().IsOn());
  game.Advance(0.5);
  ASSERT_TRUE(game.Tap("levelSignOutYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }, 10));
  ASSERT_TRUE(game.AdvanceUntil([&] { return ServerRecords(4).size() > seeded; }, 20));
  game.Advance(2);
  const std::vector<Json> records = ServerRecords(4);
  ASSERT_EQ(records.size(), seeded + 1);
  const Json& questions = records.back()["questions"];
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0]["graderight"], true);
  EXPECT_EQ(questions[1]["graderight"], "skip");
}

/// On a phone and on a 3:4 tablet.
class TapLevelLayouts : public TapLevel, public ::testing::WithParamInterface<QSize> {};

// In each of the six layouts of the course's frame a defect is read where it is drawn, zoomed or not,
// and a real tap there finds it. The screenshot buttons touch neither the zoom button nor a card.
TEST_P(TapLevelLayouts, ADefectIsUnderTheFingerInEachZoomedOrNot) {
  const QSize window = GetParam();
  GameSetup setup = Setup();
  setup.window = window;
  Game game(setup);
  ASSERT_NO_FATAL_FAILURE(StartLevelFour(game));
  LevelScene& voyage = *Scene(game).voyage();
  GameController& gc = *voyage.controller();
  ASSERT_NO_FATAL_FAILURE(IntoPlay(game, voyage));
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.QuestionOpen() && gc.timer().IsOn(); }));
  TargetObjectsController& toc = *voyage.questions();
  InSixLayouts(game, [&](const char* layout) {
    SCOPED_TRACE(layout);
    game.Advance(0.5);
    game.Screenshot(QStringLiteral("tap-level-layout-%1-%2").arg(window.width()).arg(layout));
    game.ExpectScreenshotsClearOf({"zoomButton"});
    gc.ShowDefectPanel();
    game.Advance(0.5);
    game.ExpectScreenshotsClearOf({"zoomButton", "defectPanel"});
    ASSERT_TRUE(game.Tap("defectClose"));
    game.Advance(0.5);
    ExpectEachDefectUnderTheFinger(game, "courseVoyage", toc, *voyage.touch());
  });
  game.Advance(UITouchController::kTapBlockAfterZoomOut);
  ASSERT_TRUE(game.AdvanceUntil([&] { return gc.timer().IsOn(); }));
  std::vector<Node*> areas;
  TapAreas(toc.Group(), areas);
  ASSERT_FALSE(areas.empty());
  TapWorld(game, toc, MiddleOf(*areas.front()));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Shows("rightClose"); }));
}

INSTANTIATE_TEST_SUITE_P(Windows, TapLevelLayouts, ::testing::Values(QSize(443, 960), QSize(768, 1024)));

}  // namespace
}  // namespace km::testing
