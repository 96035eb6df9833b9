// The credits, bonus and answer record of a question, played through the controller as a player would.

#include <gtest/gtest.h>

#include <functional>

#include "voyage_fixture.h"

namespace km {
namespace {

// One row of the table. `play` acts on a voyage whose first question is already running, and the
// fields after it are what the answer record must then hold. `graderight` is Json because a
// skipped question records the string "skip" instead of true or false.
struct Case {
  const char* name;
  int defects;
  std::function<void(VoyageFixture&)> play;
  int score;
  double bonus;
  Json graderight;
  int duration;
  int misses;
  bool timerOver;
  bool skipped;
};

// Volume 1, marks 5, miss 1, hint 2, bonus time 10 s at 25%, a 15 s limit, first attempt.
const Case kCases[] = {
    {"all three found at 7.5 s", 3,
     [](VoyageFixture& f) {
       // 3 defects x 5 marks = 15, and finishing within 10 s without a miss adds 25% of that,
       // 3.75. The duration is rounded up to whole seconds, so 7.5 s gives 8.
       f.Run(7.5);
       f.Hit(0);
       f.Hit(1);
       f.Hit(2);
     },
     15, 3.75, true, 8, 0, false, false},
    {"the same with two misses", 3,
     [](VoyageFixture& f) {
       // Each miss costs 1, so 15 - 2 = 13. The misses also forfeit the whole bonus, although 7.5
       // s is within the bonus time.
       f.Miss();
       f.Miss();
       f.Run(7.5);
       f.Hit(0);
       f.Hit(1);
       f.Hit(2);
     },
     13, 0.0, true, 8, 2, false, false},
    {"three misses after one found", 3,
     [](VoyageFixture& f) {
       // The third miss ends the question by itself: 5 - 3 = 2. One find is enough to be graded
       // right.
       f.Hit(0);
       f.Miss();
       f.Miss();
       f.Miss();
     },
     2, 0.0, true, 1, 3, false, false},
    {"three misses with none found", 3,
     [](VoyageFixture& f) {
       // 0 - 3 is held at 0, and with nothing found the grade is false.
       f.Miss();
       f.Miss();
       f.Miss();
     },
     0, 0.0, false, 1, 3, false, false},
    {"time-out with two found after a hint", 3,
     [](VoyageFixture& f) {
       // 2 x 5 minus 2 for the hint is 8. Running 16 s passes the 15 s limit, where the recorded
       // duration stops.
       f.Hit(0);
       f.Hit(1);
       f.gc->hints()->ShowHintPanel();
       f.gc->hints()->HideHintPanel();
       f.Run(16);
     },
     8, 0.0, true, 15, 0, true, false},
    {"time-out with none found", 3, [](VoyageFixture& f) { f.Run(16); }, 0, 0.0, false, 15, 0, true, false},
    {"one defect after both hints and two misses", 1,
     [](VoyageFixture& f) {
       // 5 - 2 x 2 for hints - 2 for misses = -1, held at 0, yet the grade stays true because it
       // follows the finds and not the credits. A third miss would end the question before the
       // hit.
       for (int i = 0; i < 2; ++i) {
         f.gc->hints()->ShowHintPanel();
         f.gc->hints()->HideHintPanel();
       }
       f.Miss();
       f.Miss();
       f.Hit(0);
     },
     0, 0.0, true, 1, 2, false, false},
    {"time-out with one of two after both hints and two misses", 2,
     [](VoyageFixture& f) {
       // The same sum, 5 - 4 - 2 = -1, must be held at 0 on the time-out path too.
       f.Hit(0);
       for (int i = 0; i < 2; ++i) {
         f.gc->hints()->ShowHintPanel();
         f.gc->hints()->HideHintPanel();
       }
       f.Miss();
       f.Miss();
       f.Run(16);
     },
     0, 0.0, true, 15, 2, true, false},
    {"skip at 5.2 s", 1,
     [](VoyageFixture& f) {
       // 5.2 s is recorded as 6; rounding to the nearest second would give 5.
       f.Run(5.2);
       f.gc->ShowSkipPanel();
     },
     0, 0.0, "skip", 6, 0, false, true},
};

TEST(Scoring, EachOutcomeSettlesItsCreditsAndRecord) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VoyageFixture f;
    // One question per voyage, so the level's total must equal this question's score.
    f.Level({c.defects});
    ASSERT_TRUE(f.timer->IsOn());
    c.play(f);
    f.Run(1);                                                 // the answer panel's delay
    ASSERT_EQ(f.Records().size(), 1u) << f.Records().dump();  // the placeholder is dropped
    const Json r = f.Last();
    EXPECT_EQ(r["score"], c.score);
    EXPECT_DOUBLE_EQ(r["bonus"].get<double>(), c.bonus);
    EXPECT_EQ(r["graderight"], c.graderight);
    EXPECT_EQ(r["duration"], c.duration);
    EXPECT_EQ(r["wrongAttemptsCount"], c.misses);
    EXPECT_EQ(r["ifTimerOver"], c.timerOver);
    EXPECT_EQ(r["ifSkipped"], c.skipped);
    EXPECT_EQ(f.state.level.score, c.score);  // the level's credits never drop
  }
}

TEST(Scoring, RecordKeepsItsSixteenKeysInOrder) {
  VoyageFixture f;
  f.Level({1});
  f.Hit(0);
  f.Run(1);
  // `Last` returns a copy, so it is kept here: begin() and end() must come from the same object.
  const Json record = f.Last();
  std::vector<std::string> keys;
  for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
  // The expected order is not alphabetical, so this also fails if Json stops keeping insertion
  // order.
  EXPECT_EQ(keys, (std::vector<std::string>{"bonus", "name", "answer", "graderight", "currentpage", "state",
                                            "wrongAttemptsCount", "score", "hintsUsedCount",
                                            "gameFreezeCount", "defectsFoundCount", "totalDefectsCount",
                                            "ifSkipped", "ifTimerOver", "duration", "quesType"}));
  EXPECT_EQ(DumpJson(f.Last()["bonus"]), "1.25");
}

TEST(Scoring, QuestionBonusesAddUpToTheLevelBonus) {
  VoyageFixture f;
  f.state.tuning.bonus_percentage[0] = 25;
  f.Level({3, 2});
  f.Hit(0), f.Hit(1), f.Hit(2);  // 3.75
  f.Run(1);
  // To reach the second question, close the answer panel, run some frames, then close the defect
  // panel, as `Level` does for the first question. Its boxes lie at the same places, so the same
  // hit indexes apply.
  f.gc->HideRightAnswerPanel();
  f.Run(0.5);
  f.gc->HideDefectPanel();
  f.Run(0.3);
  f.Hit(0), f.Hit(1);  // 2.5
  f.Run(1);
  EXPECT_FLOAT_EQ(f.state.level.TempCollectBonus, 6.25f);
  // Only the sum is rounded; rounding 3.75 and 2.5 half up first would give 4 + 3 = 7.
  EXPECT_EQ(Progress::Round(f.state.level.TempCollectBonus), 6);
}

// The course's tap types, each with settings of its own: marks per defect, miss and hint penalties,
// bonus time and percentage, and a longer limit above a number of defects.
Volume3_Lev CourseLevel() {
  Volume3_Lev level;
  level.pass_percentage = 60;
  level.no_of_pause_allowed = 1;
  QuestionType& t = level.questiontype_config;
  // The longer limit applies strictly above `max_question_timer_if_gt`: 2 defects keep 15 s here,
  // 4 would get 30 s.
  t.quesType_1 = {.bonus_percentage = 20,
                  .question_timer = 15,
                  .max_question_timer_if_gt = 3,
                  .max_question_timer = 30,
                  .max_mark_per_defect = 10,
                  .bonus_time = 10,
                  .hint_use_penalty = 2,
                  .wrong_attempt_penalty = 1};
  t.quesType_2 = {.bonus_percentage = 50,
                  .question_timer = 20,
                  .max_question_timer_if_gt = 2,
                  .max_question_timer = 25,
                  .max_mark_per_defect = 5,
                  .bonus_time = 8,
                  .hint_use_penalty = 1,
                  .wrong_attempt_penalty = 1};
  // The boundary case: 2 defects are not more than 2, so the limit stays at 12 s.
  t.quesType_3 = {.bonus_percentage = 10,
                  .question_timer = 12,
                  .max_question_timer_if_gt = 2,
                  .max_question_timer = 40,
                  .max_mark_per_defect = 4,
                  .bonus_time = 5,
                  .hint_use_penalty = 3,
                  .wrong_attempt_penalty = 2};
  t.quesType_4 = {.bonus_percentage = 25,
                  .question_timer = 10,
                  .max_question_timer_if_gt = 2,
                  .max_question_timer = 18,
                  .max_mark_per_defect = 4,
                  .bonus_time = 6,
                  .hint_use_penalty = 1,
                  .wrong_attempt_penalty = 1};
  return level;
}

// Like `Case`, but with the question type and attempt number as inputs, and `limit` as the time
// limit expected before play starts.
struct CourseCase {
  const char* name;
  int type, defects, attempt;
  std::function<void(VoyageFixture&)> play;
  int limit, score;
  double bonus;
  Json graderight;
  int duration;
};

const CourseCase kCourseCases[] = {
    {"type 1, both found at 8.4 s", 1, 2, 1,
     [](VoyageFixture& f) {
       f.Run(8.4);
       f.Hit(0);
       f.Hit(1);
     },
     15, 20, 4.0, true, 9},
    {"type 1, the same after one miss", 1, 2, 1,
     [](VoyageFixture& f) {
       f.Miss();
       f.Run(8.4);
       f.Hit(0);
       f.Hit(1);
     },
     15, 19, 0.0, true, 9},
    {"type 2, lost after one of three and a hint: settled afresh", 2, 3, 1,
     [](VoyageFixture& f) {
       // 5 for the find, minus 1 for the hint and 3 for the misses, leaves 1.
       f.Hit(0);
       f.gc->hints()->ShowHintPanel();
       f.gc->hints()->HideHintPanel();
       f.Miss();
       f.Miss();
       f.Miss();
     },
     25, 1, 0.0, true, 1},
    {"type 3, time-out with one of two places", 3, 2, 1,
     [](VoyageFixture& f) {
       f.Hit(0);
       f.Run(13);
     },
     12, 4, 0.0, true, 12},
    {"type 3, time-out with nothing found after two misses", 3, 2, 1,
     [](VoyageFixture& f) {
       // A miss costs 2 in this type, so 0 - 4 is held at 0.
       f.Miss();
       f.Miss();
       f.Run(13);
     },
     12, 0, 0.0, false, 12},
    {"type 4, three places in time on a second attempt still earn the bonus", 4, 3, 2,
     [](VoyageFixture& f) {
       // 3 x 4 = 12, plus 25% for finishing within 6 s, which is 3. Three defects exceed the
       // threshold of 2, hence the 18 s limit.
       f.Run(2);
       f.Hit(0);
       f.Hit(1);
       f.Hit(2);
     },
     18, 12, 3.0, true, 3},
};

TEST(Scoring, CourseTapTypesTakeTheirOwnSettings) {
  for (const CourseCase& c : kCourseCases) {
    SCOPED_TRACE(c.name);
    VoyageFixture f;
    f.state.tuning.vol3Data = QList<Volume3_Lev>(10);
    // Index 3 is level 4, the one the fixture selects for a course. `Level` fills `LevelAttempts`
    // but not `LevelAttempts_Vol3`, so that list is set here, before it runs.
    f.state.tuning.vol3Data[3] = CourseLevel();
    f.state.progress.LevelAttempts_Vol3 = QList<int>(10, 0);
    f.state.progress.LevelAttempts_Vol3[3] = c.attempt;
    // `Level` takes the volume, the level and each question's type from this, so it must be set
    // first.
    f.courseType = c.type;
    f.Level({c.defects});
    ASSERT_TRUE(f.timer->IsOn());
    EXPECT_EQ(f.timer->limitedTimeSec, c.limit);
    EXPECT_EQ(f.gc->queMaxMarks,
              c.defects * CourseLevel().questiontype_config.ForType(c.type)->max_mark_per_defect);
    c.play(f);
    f.Run(1);
    ASSERT_EQ(f.Records().size(), 1u) << f.Records().dump();
    const Json r = f.Last();
    EXPECT_EQ(r["score"], c.score);
    EXPECT_DOUBLE_EQ(r["bonus"].get<double>(), c.bonus);
    EXPECT_EQ(r["graderight"], c.graderight);
    EXPECT_EQ(r["duration"], c.duration);
    EXPECT_EQ(r["quesType"], c.type);
    EXPECT_EQ(f.state.level.score, c.score);
  }
}

}  // namespace
}  // namespace km
