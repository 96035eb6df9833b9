// A level's flow: play starts once, each question leaves one record, nothing counts in the gaps, and a
// question of several variants is played, recorded and reviewed in the one drawn.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <set>

#include "state/sound_manager.h"
#include "voyage/review_screen.h"
#include "voyage/target_object_random_selector.h"
#include "voyage_fixture.h"

namespace km {
namespace {

TEST(Play, StartsOncePerAttemptHoweverOftenItsControlFires) {
  VoyageFixture f;
  f.Level({1});
  f.gc->HideReadyPanel();
  f.gc->Back();
  EXPECT_EQ(f.gc->count, 1);
  EXPECT_EQ(f.state.queue.Records(f.state.queue.CurrentPath()).size(), 1u);
}

TEST(Play, AnAttemptCarriesNoRecordsOfOneLeftBeforeItsBooking) {
  VoyageFixture f;
  f.state.level.quizQuestionListAnsforSubmit = Json::array({Json{{"name", "Q1"}}, Json{{"name", "Q2"}}});
  f.Level({1});
  EXPECT_EQ(f.Records().size(), 1u) << f.Records().dump();
  const auto queued = f.state.queue.Records(f.state.queue.CurrentPath());
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_TRUE(queued[0]["questions"].empty()) << queued[0]["questions"].dump();
}

TEST(Play, NothingCountsBetweenAQuestionsEndAndTheNextAndQuitRecordsTheRealOutcome) {
  VoyageFixture f;
  f.Level({1, 1});
  f.Hit(0);  // found: the right-answer panel follows in half a second
  f.gc->ShowSkipPanel();
  f.gc->hints()->ShowHintPanel();
  f.gc->ShowFreezePanel();
  f.Miss();
  EXPECT_FALSE(f.gc->SkipPanel->active());
  EXPECT_FALSE(f.gc->hints()->HintPanel->active());
  EXPECT_FALSE(f.gc->FreezePanel->active());
  EXPECT_EQ(f.state.level.AttemptCount, 0);

  f.gc->SaveOnLeave();  // quitting in the gap
  f.gc->SaveOnLeave();
  ASSERT_EQ(f.Records().size(), 1u) << f.Records().dump();
  EXPECT_EQ(f.Last()["graderight"], true);
  EXPECT_EQ(f.Last()["score"], 5);
  f.Run(1);
  EXPECT_EQ(f.Records().size(), 1u);  // the delayed panel records nothing more
  EXPECT_FALSE(f.state.level.IsGameStarted);
}

TEST(Play, QuitDuringAQuestionRecordsItAsSkipped) {
  VoyageFixture f;
  f.Level({1, 1});
  f.Run(3);
  f.gc->SaveOnLeave();
  ASSERT_EQ(f.Records().size(), 1u);
  EXPECT_EQ(f.Last()["graderight"], "skip");
  EXPECT_EQ(f.Last()["duration"], 4);  // whole seconds, rounded up
  const auto queued = f.state.queue.Records(f.state.queue.CurrentPath());
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["quizstatus"], "failed");
}

TEST(Play, AnInstantSkipTakesNoTimeWhateverTheQuestionBeforeTook) {
  VoyageFixture f;
  f.Level({1, 1});
  f.Run(7);
  f.gc->ShowSkipPanel();
  f.gc->HideSkipPanel();
  f.Run(0.02);  // the next question is set; no frame of it is counted yet
  ASSERT_TRUE(f.gc->QuestionOpen());
  f.timer->StopTimer();
  f.gc->ShowSkipPanel();
  EXPECT_EQ(f.Last()["duration"], 0);
}

TEST(Play, TheSkipCardSaysWhatFollows) {
  VoyageFixture f;
  f.Level({1, 1});
  f.gc->ShowSkipPanel();
  EXPECT_TRUE(f.gc->SkipText->text().endsWith("On to the next photo."))
      << f.gc->SkipText->text().toStdString();
  f.gc->HideSkipPanel();
  f.Run(0.5);
  f.gc->ShowSkipPanel();
  EXPECT_TRUE(f.gc->SkipText->text().endsWith("your result comes next."))
      << f.gc->SkipText->text().toStdString();
}

TEST(Play, ARestartedClockTimesOutNoQuestionThatIsOverOrCovered) {
  VoyageFixture f;
  f.Level({1, 1});
  f.Hit(0);
  f.Run(1);
  ASSERT_TRUE(f.gc->RightAnswerPanel->active());
  f.timer->StartTimer();  // as a settings panel closed over the answer does
  f.Run(20);
  EXPECT_EQ(f.Records().size(), 1u);
  EXPECT_FALSE(f.gc->QuesTimeOutPanel->active());

  f.gc->HideRightAnswerPanel();
  f.Run(0.5);
  f.gc->hints()->ShowHintPanel();
  f.timer->StartTimer();
  f.Run(20);
  EXPECT_FALSE(f.gc->QuesTimeOutPanel->active());
  f.gc->hints()->HideHintPanel();
  f.Run(16);
  EXPECT_TRUE(f.gc->QuesTimeOutPanel->active());
  EXPECT_EQ(f.Records().size(), 2u);
}

TEST(Play, TheDeviceBuzzesAtPlayStartAtSevenSecondsLeftAndAtEachNewQuestionWhileSwitchedOn) {
  VoyageFixture f;
  f.Level({1, 1, 1});
  EXPECT_EQ(f.vibrator.pulses, 1);  // play start
  f.Run(8.5);
  EXPECT_EQ(f.timer->textTime->text(), "07");
  EXPECT_EQ(f.vibrator.pulses, 2);
  f.Hit(0);
  f.Run(1);
  f.gc->HideRightAnswerPanel();
  f.Run(0.5);
  EXPECT_EQ(f.toc->questoncount, 2);
  EXPECT_EQ(f.vibrator.pulses, 3);

  f.switches.Flip("IsVibration");  // the settings' switch turned off
  f.Run(8.5);
  f.Hit(0);
  f.Run(1);
  f.gc->HideRightAnswerPanel();
  f.Run(0.5);
  EXPECT_EQ(f.toc->questoncount, 3);
  EXPECT_EQ(f.vibrator.pulses, 3);
}

TEST(Play, TheCoursesTapLevelsBuzzOnlyAtPlayStart) {
  VoyageFixture f;
  f.courseType = 1;
  f.Level({1});
  f.Run(12);
  EXPECT_EQ(f.vibrator.pulses, 1);
}

TEST(Play, EveryWayOfClosingAnAnswerPanelMovesOnOnce) {
  VoyageFixture f;
  f.Level({1, 1, 1});
  f.Hit(0);
  f.Run(1);
  f.gc->HideRightAnswerPanel();
  f.gc->Back();  // a second close while the first fades
  f.gc->HideRightAnswerPanel();
  f.Run(1);
  EXPECT_EQ(f.toc->questoncount, 2);
}

TEST(Play, ALevelEndsInItsResultAndIsQueued) {
  VoyageFixture f;
  f.Level({1, 2});
  f.Hit(0);
  f.Run(1);
  f.gc->HideRightAnswerPanel();
  f.Run(0.5);
  EXPECT_TRUE(f.gc->DefectPanel->active());  // two defects: the panel says so first
  EXPECT_EQ(f.gc->DefectValue->text(), "2");
  f.gc->HideDefectPanel();
  f.Run(0.3);
  f.gc->ShowSkipPanel();
  f.gc->HideSkipPanel();
  f.Run(0.5);
  // 5 credits of 15 against a pass mark of 7: failed.
  EXPECT_TRUE(f.gc->result()->FailedLevelPanel->active());
  EXPECT_EQ(f.gc->result()->SkippedQuestions->text(), "Skipped Questions: 1");
  const auto queued = f.state.queue.Records(f.state.queue.CurrentPath());
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["questions"].size(), 2u);
  EXPECT_EQ(queued[0]["quizstatus"], "failed");
}

// Volumes 1 and 2 warn as the clock first reads "09" and "06"; every volume ticks once at "05", and the
// tick holds whenever the clock does.
TEST(Play, TheClockWarnsAndTicksAndItsTickHoldsWithIt) {
  for (int course : {0, 1}) {
    SCOPED_TRACE(course);
    VoyageFixture f;
    f.courseType = course;  // the course's tap level, its clock at the opening 15 s
    auto* sounds = new SoundManager(f.engine, nullptr, QString(), &f.scene);
    SoundSource& tick = *sounds->TimeOutSoundAudioSource;
    QStringList played;
    f.context.playSound = [&played](const QString& clip) { played.append(clip); };
    f.Level({1});
    ASSERT_EQ(f.timer->limitedTimeSec, 15);
    while (!played.contains("clock") && f.timer->IsOn()) f.Run(1.0 / 60);
    EXPECT_EQ(f.timer->textTime->text(), "05");
    EXPECT_EQ(f.timer->warnings(), course ? 0 : 2);
    EXPECT_FALSE(tick.Paused());
    f.gc->hints()->ShowHintPanel();
    f.Run(0.1);
    EXPECT_TRUE(tick.Paused());
    f.gc->hints()->HideHintPanel();
    f.Run(0.1);
    EXPECT_FALSE(tick.Paused());
    f.Run(5);
    EXPECT_EQ(played.count("clock"), 1);
  }
}

TEST(Variants, TheDrawIsEvenOverTheShownVariantsAndShowsOnlyTheOneDrawn) {
  Node group(QStringLiteral("Q1"));
  for (int v = 0; v < 4; ++v)
    group.Add(QStringLiteral("v%1").arg(v))->sprite = QStringLiteral("v%1.png").arg(v);
  TargetObjectRandomSelector selector(group);
  std::mt19937 random(7);
  std::map<QString, int> drawn;
  for (int i = 0; i < 3000; ++i) {
    for (Node* v : selector.Variants()) v->active = v->name != "v2";  // a hidden variant is not drawn
    Node* picked = selector.SelectOneAtRandom(random);
    ASSERT_TRUE(picked);
    ++drawn[picked->name];
    for (Node* v : selector.Variants()) ASSERT_EQ(v->active, v == picked) << v->name.toStdString();
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn.count("v2"), 0u);
  for (const auto& [name, n] : drawn) EXPECT_NEAR(n, 1000, 100) << name.toStdString();
  for (Node* v : selector.Variants()) v->active = false;
  EXPECT_EQ(selector.SelectOneAtRandom(random), nullptr);
}

// The game's generator, seeded, draws each question's variant: the same seed the same variants, and
// only the drawn one is shown, hit, recorded and reviewed.
TEST(Variants, TheDrawnVariantIsTheOnePlayedRecordedAndReviewed) {
  std::set<int> seen;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    QStringList names[2];
    for (QStringList& played : names) {
      VoyageFixture f;
      f.variants = 3;
      f.engine.random().seed(seed);
      f.Level({1, 1});
      played << f.toc->VariantPlayed(0) << f.toc->VariantPlayed(1);
      if (seed > 1) continue;
      // The first seed plays the level through: question 1 found, question 2 lost.
      Node* drawn = f.toc->Played();
      const int k = drawn->name.mid(1).toInt();
      EXPECT_EQ(f.toc->SearchArea->sprite, drawn->sprite);
      EXPECT_EQ(f.toc->Target(drawn->children()[0].get())->keyName, "Q1");
      for (Node* v : TargetObjectRandomSelector(*f.toc->Group()).Variants()) {
        EXPECT_EQ(v->active, v == drawn);
        if (v != drawn) {
          EXPECT_EQ(f.toc->Target(v->children()[0].get()), nullptr);
        }
      }
      f.TapLocal(VoyageFixture::DefectAt(0) + QPointF(0, (k + 1) % 3));  // where another variant's defect is
      EXPECT_EQ(f.state.level.AttemptCount, 1);
      f.TapLocal(VoyageFixture::DefectAt(0) + QPointF(0, k));
      f.Run(1);
      EXPECT_EQ(f.Last()["graderight"], true);
      EXPECT_EQ(f.Last().size(), 16u);  // the answer record keeps its members; the review names the variant
      f.gc->HideRightAnswerPanel();
      f.Run(0.5);
      const QString second = f.toc->Played()->sprite;
      for (int i = 0; i < 3; ++i) f.Miss();
      f.Run(1);
      f.gc->HideWrongAnswerPanel();
      f.Run(1);
      const Json& record = f.gc->review().ReviewFinalJson()["Reviewdata"][0];
      EXPECT_EQ(record["ImageName"], QFileInfo(second).completeBaseName().toStdString());
      EXPECT_EQ(record[record["ImageName"].get<std::string>()][0]["coliderdata"].size(), 1u);
      f.gc->reviewScreen()->enableReviewPanel();
      EXPECT_EQ(f.gc->reviewScreen()->photo->source(), PhotoView::PictureUrl(second));
    }
    EXPECT_EQ(names[0], names[1]);
    for (const QString& name : names[0]) seen.insert(name.mid(1).toInt());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace km
