// The course played without a screen: questions from a list, tags dropped on slots, the clock moved
// by hand, and what the level books and queues.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "hatchcover/game_controls.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "state/state_fixture.h"
#include "voyage/timer_controller.h"
#include "voyage/voyage_fixture.h"

namespace km {
namespace {

// Each test builds a fresh Course, so nothing carries over between tests or table rows. Play is
// the usual way in: it fills data, builds GameControls on it, wakes the engine and starts the
// game. From then on time passes only through Run, and tags move only through Put or direct calls
// on the board. gc is null until Play runs, or until a test builds the controls itself, as the
// multiple choice test does.
struct Course : LevelGround {
  HatchCoverQueData data;
  Node hotspots{"hotspots"};
  GameControls* gc = nullptr;

  /// Every type: 10 marks a right tag, 25% bonus within 10 s, 30 s, results shown 1 s (right) or 2 s.
  explicit Course(int lev = 1) {
    Volume3_Lev level;
    level.pass_percentage = 50;
    for (Volume3_Lev_question_type* t :
         {&level.questiontype_config.quesType_5, &level.questiontype_config.quesType_6,
          &level.questiontype_config.quesType_7, &level.questiontype_config.quesType_8,
          &level.questiontype_config.quesType_9, &level.questiontype_config.quesType_10})
      *t = {25, 30, 9, 30, 10, 10, 2, 0, 0, 1, 2};
    state.tuning.vol3Data = QList<Volume3_Lev>(10, level);
    state.level.selectedVol = 3;
    state.level.selectedLev = lev;
    auto view = state.progress.View(3);
    Reach(view->attempts, lev - 1);
    // The write needs an entry at lev - 1, so Reach goes first: Course(10) writes index 9.
    view->attempts[lev - 1] = 1;
    // The group's name must equal the ques_id that Hotspot() gives, since reading a hotspot
    // question looks for its group by that id. Its three circles match the three texts.
    Node* group = hotspots.Add("l1_q7");
    for (int k = 0; k < 3; ++k) group->Add(QString("circle%1").arg(k));
  }

  /// Reads `list` (a question per entry, each with three pictures) with choices in file order.
  void Load(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i)
      data.QueImages.append({{QString("p%1a").arg(i), QString("p%1b").arg(i), QString("p%1c").arg(i)}, {}});
    // Pictures and hotspot groups go in before the entries, because ReadEntries checks each entry
    // against them and throws when they don't fit. The "true" keeps the file's order, which is
    // what lets the tests name slots by fixed numbers.
    data.SetImagesAndHotspot(&hotspots, state.level.selectedLev);
    data.ReadEntries(list, state.tuning.vol3Data[0], "true", engine.random());
  }
  void Play(const Json& list) {
    Load(list);
    // The data must be loaded by now, since the controls play from it. One frame passes after
    // waking and before StartGame.
    gc = new GameControls(engine, &scene, context, *timer, data);
    engine.Awaken();
    Run(1.0 / 60);
    gc->StartGame();
  }

  void Run(double seconds) {
    // Rounding to the nearest frame keeps a product that lands just under a whole number from
    // losing a frame: 9.95 s gives 597 frames, 1.1 s gives 66.
    const auto frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
  }
  SingleTagDrag* Tag(const QString& text) {
    // Hidden tags are passed over, so a text left on a tag that is not in play can't match. If two
    // visible tags share a text, the first one wins.
    for (SingleTagDrag* t : gc->board()->tags)
      if (t->visible() && t->dragText() == text) return t;
    return nullptr;
  }
  /// Drags the tag `text` onto slot `k`; -1 lets it go on no slot.
  void Put(const QString& text, int k) {
    SingleTagDrag* tag = Tag(text);
    // A failed assertion leaves only Put, and the calling test runs on with the tag unmoved.
    ASSERT_NE(tag, nullptr) << text.toStdString();
    gc->board()->BeginDrag(tag);
    // The board may refuse the drop, for instance on a slot that is already taken, and Put doesn't
    // report it. Tests check the slot or the tag afterwards.
    gc->board()->Drop(tag, k < 0 ? nullptr : gc->board()->slots[k]);
  }
  const Json& Records() const { return state.level.quizQuestionListAnsforSubmit; }
};

// Slots count from 0, so the right slot for "Cleat" is 1, the place of img_text_2.
Json Single() {
  return {{"quesType", "5"},           {"totalDrags", "1"},      {"ques_id", "l1_q5"},
          {"textTobeDetect", "Cleat"}, {"img_text_1", "Gasket"}, {"img_text_2", "Cleat"},
          {"img_text_3", "Wheel"},     {"hint_1", "Look low"}};
}
// Each text belongs on the picture with the same text: A on slot 0, B on 1, C on 2.
Json Multi() {
  return {{"quesType", "6"}, {"totalDrags", "3"}, {"ques_id", "l1_q6"}, {"Text_1", "A"},    {"Text_2", "B"},
          {"Text_3", "C"},   {"img_text_1", "A"}, {"img_text_2", "B"},  {"img_text_3", "C"}};
}
Json Hotspot() {
  return {{"quesType", "7"}, {"totalDrags", "3"}, {"ques_id", "l1_q7"},
          {"Text_1", "Rod"}, {"Text_2", "Nut"},   {"Text_3", "Crutch"}};
}
// Serves the types with one slot and several texts. Correct_Option counts from 1, so "2" makes
// "Nut" the right tag, dropped on slot 0.
Json Options(const char* type) {
  return {{"quesType", type}, {"totalDrags", "1"},  {"ques_id", "l1_q8"},   {"Text_1", "Rod"},
          {"Text_2", "Nut"},  {"Text_3", "Crutch"}, {"Correct_Option", "2"}};
}

TEST(Course, JudgesEveryType) {
  struct Row {
    const char* name;
    Json question;
    std::vector<std::pair<QString, int>> drops;
    double seconds;
    int score;
    float bonus;
    // right means the whole question is correct, while graded is what the record holds under
    // graderight, which is also true for a part-right answer. Two of three tags placed right give
    // a score of 20, right false and graded true.
    bool right;
    bool graded;
  };
  // Each right tag earns 10. The bonus is a quarter of the score and is paid only when the whole
  // question is right and in time: 30 gives 7.5 at 10 counted seconds and 0 at 11. Part-right
  // answers get no bonus however quick they are.
  const std::vector<Row> rows = {
      {"single right", Single(), {{"Cleat", 1}}, 3, 10, 2.5f, true, true},
      {"single on the wrong picture", Single(), {{"Cleat", 2}}, 3, 0, 0, false, false},
      {"multi all right at the bonus limit",
       Multi(),
       {{"A", 0}, {"B", 1}, {"C", 2}},
       9.95,
       30,
       7.5f,
       true,
       true},
      {"multi all right past the limit", Multi(), {{"A", 0}, {"B", 1}, {"C", 2}}, 10.95, 30, 0, true, true},
      {"multi one left in the tray", Multi(), {{"A", 0}, {"B", 1}}, 3, 20, 0, false, true},
      {"multi first wrong", Multi(), {{"A", 1}, {"B", 0}, {"C", 2}}, 3, 10, 0, false, true},
      {"hotspot all right", Hotspot(), {{"Rod", 0}, {"Nut", 1}, {"Crutch", 2}}, 3, 30, 7.5f, true, true},
      {"hotspot part right", Hotspot(), {{"Rod", 0}, {"Nut", 2}, {"Crutch", 1}}, 3, 10, 0, false, true},
      {"one picture, several texts, right", Options("8"), {{"Nut", 0}}, 3, 10, 2.5f, true, true},
      {"one picture, several texts, wrong", Options("9"), {{"Rod", 0}}, 3, 0, 0, false, false},
      {"a tag moved between slots is judged where it lies",
       Multi(),
       {{"A", 1}, {"A", 0}, {"B", 1}, {"C", 2}},
       3,
       30,
       7.5f,
       true,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Course c;
    c.Play(Json::array({row.question}));
    for (const auto& [text, slot] : row.drops) c.Put(text, slot);
    c.Run(row.seconds);
    c.gc->OnClkSubmit();
    const CourseScore& s = c.gc->score();
    // Whole seconds taken: 9.95 s counts as 10, the bonus limit itself.
    EXPECT_EQ(s.timeTaken, int(row.seconds + 0.05));
    EXPECT_EQ(s.queScore, row.score);
    EXPECT_FLOAT_EQ(s.queBonus, row.bonus);
    EXPECT_EQ(s.isCorrectAns, row.right);
    const Json& record = c.Records().back();
    EXPECT_EQ(record["graderight"], Json(row.graded));
    EXPECT_EQ(record["score"], row.score);
    // A part-right question also lands in exactly one of the two counters.
    EXPECT_EQ(s.corectedQue + s.incorrectQue, 1);
  }
}

TEST(Course, JudgedQuestionTakesNoFurtherAction) {
  Course c;
  c.Play(Json::array({Single(), Single()}));
  c.Put("Cleat", 1);
  c.gc->OnClkSubmit();
  // Everything the player can still reach while the result shows.
  c.gc->OnClkSubmit();
  c.gc->Skip();
  c.gc->ShowHIntPanel();
  c.gc->board()->BeginDrag(c.gc->board()->tags[0]);
  EXPECT_FALSE(c.gc->board()->tags[0]->isDragging());
  EXPECT_FALSE(c.gc->SkipPanel->active());
  // QueNum moves on at judging, not when the next question appears, so it is already 1 while the
  // first result still shows and stays 1 after it. The number text shows which question is on
  // screen.
  EXPECT_EQ(c.gc->QueNum, 1);
  EXPECT_EQ(c.Records().size(), 1u);
  // Outlasts the 1 s for which a right answer's result is shown.
  c.Run(1.2);
  EXPECT_EQ(c.gc->QueNum, 1);
  EXPECT_EQ(c.gc->QuesNumberText->text(), "2 / 2");

  // A skip card open: the timer's end, submit and another skip change nothing.
  c.Put("Cleat", 1);
  c.gc->Skip();
  c.gc->Skip();
  c.gc->OnClkSubmit();
  // Restarts the 30 s clock under the open card and runs it past its end. The time-out panel must
  // stay closed, or the question would be recorded both as skipped and as timed out.
  c.timer->StartTimer();
  c.Run(31);
  EXPECT_FALSE(c.gc->TimeoutPanel->active());
  // The skip record is written when the card opens, before HideSkipPanel, and the repeated Skip
  // and submit add none.
  EXPECT_EQ(c.Records().size(), 2u);
  EXPECT_EQ(c.Records().back()["graderight"], "skip");
  // Closing the card on the last question ends the level. The second call must not book it again,
  // which the queue count below checks.
  c.gc->HideSkipPanel();
  c.gc->HideSkipPanel();
  EXPECT_TRUE(c.gc->ResultPanel->active() || c.gc->FailPanel->active());
  EXPECT_EQ(int(c.state.queue.Records(c.state.queue.CurrentPath()).size()), 1);
}

TEST(Course, RefusedDropLeavesTheSlotsTagAndTurningSendsTheDraggedTagHome) {
  Course c;
  c.Play(Json::array({Options("8")}));
  DragBoard* b = c.gc->board();
  c.Put("Nut", 0);
  c.Put("Rod", 0);  // the slot holds Nut already
  EXPECT_EQ(b->slots[0]->held(), c.Tag("Nut"));
  EXPECT_FALSE(c.Tag("Rod")->isPlaced());
  // The refused tag isn't counted, so the count still matches the one filled slot.
  EXPECT_EQ(b->DragCount, 1);

  // Picks up a tag that already lies on a slot. The turn sends it to the tray rather than back to
  // that slot, so the slot ends empty, the count falls to 0 and submit is disabled again.
  b->BeginDrag(c.Tag("Nut"));
  c.gc->OnResolutionChange(2);
  EXPECT_FALSE(c.Tag("Nut")->isDragging());
  EXPECT_FALSE(c.Tag("Nut")->isPlaced());
  EXPECT_EQ(b->slots[0]->held(), nullptr);
  EXPECT_EQ(b->DragCount, 0);
  EXPECT_FALSE(c.gc->isSubmitEnabled);

  c.Put("Nut", 0);
  c.Put("Crutch", 0);
  // Crutch was refused because Nut holds the slot, so the answer is judged on Nut alone.
  c.gc->OnClkSubmit();
  EXPECT_TRUE(c.gc->score().isCorrectAns);
}

TEST(Course, TimeOutJudgesWhatLiesOrRecordsTheQuestionAsTimedOut) {
  Course c;
  c.Play(Json::array({Multi(), Multi()}));
  c.Put("A", 0);
  c.Run(30.1);
  ASSERT_TRUE(c.gc->TimeoutPanel->active());
  // Judging waits for the panel to end, called by hand here. With a tag on a slot the question is
  // judged as if submitted, so A alone scores 10.
  c.gc->OnEndTimeOutPanel();
  EXPECT_EQ(c.gc->score().queScore, 10);
  EXPECT_EQ(c.Records().back()["duration"], 30);
  // The answer wasn't fully right, so its result stays for 2 s before the second question starts.
  c.Run(2.1);
  c.Run(30.1);
  c.gc->OnEndTimeOutPanel();
  const Json& r = c.Records().back();
  // Nothing was placed, so the record reads "skip" just like a skipped question. ifTimerOver and
  // ifSkipped tell the two cases apart.
  EXPECT_EQ(r["graderight"], "skip");
  EXPECT_EQ(r["ifTimerOver"], true);
  EXPECT_EQ(r["ifSkipped"], false);
  EXPECT_EQ(r["duration"], 30);
  EXPECT_EQ(c.Records().size(), 2u);
  // 10 of a possible 60 marks is below the 50 percent needed to pass.
  EXPECT_TRUE(c.gc->FailPanel->active());
}

TEST(Course, BadLevelDataFailsWhenTheLevelLoads) {
  struct Row {
    const char* name;
    Json entry;
    // Three pictures are enough for every type used here, so a row with 3 must fail because of its
    // entry, and a row with 2 because of the pictures.
    int pictures;
  };
  Json outOfRange = Options("8");
  outOfRange["Correct_Option"] = "4";
  Json none = Options("9");
  none.erase("Correct_Option");
  Json lost = Hotspot();
  lost["ques_id"] = "l1_q99";
  Json unparsable = Single();
  unparsable["totalDrags"] = "one";
  Json keyless = Multi();
  keyless.erase("ques_id");
  const std::vector<Row> rows = {{"right option past the texts", outOfRange, 3},
                                 {"no right option", none, 3},
                                 {"no hotspot group of its name", lost, 3},
                                 {"two pictures for a single drag", Single(), 2},
                                 {"two pictures for three texts", Multi(), 2},
                                 {"a count that is not a number", unparsable, 3},
                                 {"no id", keyless, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Course c;
    c.data.QueImages.append({QStringList{"a", "b", "c"}.mid(0, row.pictures), {}});
    // Stands outside EXPECT_THROW, so the error has to come from ReadEntries, before any
    // GameControls exists.
    c.data.SetImagesAndHotspot(&c.hotspots, 1);
    EXPECT_THROW(
        c.data.ReadEntries(Json::array({row.entry}), c.state.tuning.vol3Data[0], "true", c.engine.random()),
        QuestionDataError);
  }
}

// The texts change order by the game's generator, so that a seeded game deals them again; the
// diagnostic switch keeps the file's order.
TEST(Course, TheTextsAreShuffledByTheGamesGenerator) {
  const QStringList file{"Rod", "Nut", "Crutch"};
  const auto dealt = [](const char* flag, unsigned seed) {
    Course c;
    c.engine.random().seed(seed);
    c.data.QueImages.append({{"a"}, {}});
    c.data.SetImagesAndHotspot(&c.hotspots, 1);
    c.data.ReadEntries(Json::array({Hotspot()}), c.state.tuning.vol3Data[0], flag, c.engine.random());
    // std::get throws if the entry was read as another kind of question, so this also checks the
    // type.
    return std::get<HatchCoverQueData::MultiHotspot>(c.data.QueData[0]).textAfterShuffle;
  };
  std::set<QStringList> orders;
  for (unsigned seed = 0; seed < 8; ++seed) {
    EXPECT_EQ(dealt("false", seed), dealt("false", seed));
    EXPECT_EQ(dealt("true", seed), file);
    orders.insert(dealt("false", seed));
  }
  // One seed may happen to deal the file's own order, so the test asks only for more than one
  // order among the eight seeds.
  EXPECT_GT(orders.size(), 1u);
}

TEST(Course, MultipleChoiceJudgesTheTextAndKeepsWrongAnswersForReview) {
  Course c(10);
  // The two options differ only in case, so a comparison that ignored case would accept the wrong
  // one.
  Questions q{"q1", {}, "Which?", {{"A", "Hatch"}, {"B", "hatch"}}, "Hatch", {}, "Because"};
  // The right text is none of the options, so any choice is wrong.
  Questions odd{"q2", {}, "Odd?", {{"A", "Cover"}, {"B", "Coaming"}}, "Cleat", {}, {}};
  c.state.tuning.vol3Data[9].voyage_quizDetails.questions = {q, odd};
  // Multiple choice takes its questions from the level's quiz details and not from a list of
  // entries, so the steps of Play are written out here without Load.
  c.data.SetQuizDetails(c.state.tuning.vol3Data[9]);
  c.gc = new GameControls(c.engine, &c.scene, c.context, *c.timer, c.data);
  c.engine.Awaken();
  c.Run(1.0 / 60);
  c.gc->StartGame();
  McqQuestion* m = c.gc->mcq();
  m->OnSelectOptionBtnOfMcq(0);
  m->OnSelectOptionBtnOfMcq(1);
  // A second choice before submitting replaces the first, whose colour goes back to blue.
  EXPECT_EQ(m->options->get(0)["color"], "blue");
  c.gc->OnClkSubmit();
  EXPECT_EQ(m->options->get(1)["color"], "red");
  m->OnSelectOptionBtnOfMcq(0);  // locked while the result shows
  EXPECT_EQ(m->selectedOption, 1);
  c.Run(2.1);
  m->OnSelectOptionBtnOfMcq(0);
  c.gc->OnClkSubmit();
  ASSERT_EQ(m->McqReviewPanelData.size(), 2);
  EXPECT_EQ(m->McqReviewPanelData[0].CorrectOptionIdentifier, "A");
  EXPECT_EQ(m->McqReviewPanelData[0].SelectedOptionIdentifier, "B");
  // No option carries the right text, so its letter stays empty.
  EXPECT_EQ(m->McqReviewPanelData[1].CorrectOptionIdentifier, "");
  EXPECT_EQ(c.state.level.TotalNumberMisclicksForReview, 2);
  c.Run(2.1);
  ASSERT_TRUE(c.gc->FailPanel->active());
  // The review: the right option green and the choice red; a right text that is none of the
  // options leaves no green at all. Paging stays within the pages; a turn shows the description again.
  McqReview* r = c.gc->review();
  c.gc->OnClickReview();
  c.gc->OnClickReview();
  ASSERT_TRUE(r->MCQGameReviewPanelsParent->active());
  EXPECT_EQ(r->Counter->text(), "1/2");
  EXPECT_EQ(r->options->get(0)["color"], "green");
  EXPECT_EQ(r->options->get(1)["color"], "red");
  EXPECT_FALSE(r->PrevButton->interactable());
  EXPECT_TRUE(r->MCQDescriptionPanel->active());
  c.Run(McqReview::kDescriptionSeconds + 0.5);
  EXPECT_FALSE(r->MCQDescriptionPanel->active());
  c.gc->OnResolutionChange(2);
  EXPECT_TRUE(r->MCQDescriptionPanel->active());
  EXPECT_EQ(r->Counter->text(), "1/2");
  r->MCQReviewPanelOnClkNext();
  // The second call is already on the last page and must change nothing.
  r->MCQReviewPanelOnClkNext();
  EXPECT_EQ(r->Counter->text(), "2/2");
  EXPECT_EQ(r->options->get(0)["color"], "red");
  EXPECT_EQ(r->options->get(1)["color"], "blue");
  EXPECT_FALSE(r->NextButton->interactable());
  EXPECT_FALSE(r->MCQDescriptionPanel->active());  // no description to show
  r->HideMCQReviewPanel();
  EXPECT_FALSE(r->MCQGameReviewPanelsParent->active());
  EXPECT_TRUE(c.gc->FailPanel->active());
}

TEST(Course, AnAttemptCarriesNoRecordsOfOneLeftBeforeItsBooking) {
  Course c;
  // Has to be set before Play, because starting the game is what clears records left from an
  // earlier attempt.
  c.state.level.quizQuestionListAnsforSubmit = Json::array({Json{{"name", "l1_q5"}}});
  c.Play(Json::array({Single()}));
  EXPECT_EQ(c.Records().size(), 1u) << c.Records().dump();
  const auto queued = c.state.queue.Records(c.state.queue.CurrentPath());
  // The attempt is in the queue as soon as play starts, before any answer. The count is still one
  // after a finished level, so the end adds no second entry.
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["questions"].size(), 1u) << queued[0]["questions"].dump();
}

TEST(Course, PlayBuzzesOnceAtItsFirstStartAndNotAsTheClockRunsOut) {
  Course c;
  c.Play(Json::array({Single()}));
  c.gc->StartGame();  // play goes on after a panel: no second start
  // Leaves 5 of the 30 seconds, so the last stretch of the clock is reached without a time-out.
  c.Run(25);
  EXPECT_EQ(c.vibrator.pulses, 1);
}

TEST(Course, LevelIsBookedOnceWithItsRoundedFirstBonus) {
  Course c;
  c.Play(Json::array({Single(), Options("8")}));
  c.Put("Cleat", 1);
  c.Run(2);
  c.gc->OnClkSubmit();
  c.Run(1.1);
  c.Put("Nut", 0);
  c.gc->OnClkSubmit();
  c.Run(1.1);
  ASSERT_TRUE(c.gc->ResultPanel->active());
  // The level has already shown its result. Asking again must not add to the scores or the queue.
  c.gc->ShowLevelResult(true);
  EXPECT_FLOAT_EQ(c.gc->earnedBonusCredits(), 5);  // 2.5 + 2.5
  // Two right answers at 10 each plus the bonus of 5. Levels and volumes count from 0 in these
  // lists, so level 1 is index 0 and volume 3 is index 2.
  EXPECT_EQ(c.state.progress.ClearLevelScores_Vol3[0], 25);
  EXPECT_EQ(c.state.progress.VolumeScores[2], 25);
  EXPECT_EQ(c.state.store.GetInt("BestLevelScore"), 25);
  EXPECT_EQ(StoreArrays::GetFloatArray(c.state.store, "Bonus_Credits_Vol3").value(0), 5);
  EXPECT_EQ(int(c.state.queue.Records(c.state.queue.CurrentPath()).size()), 1);
  EXPECT_EQ(c.Records().size(), 2u);
  EXPECT_EQ(c.state.level.quizstatus, "completed");
}

}  // namespace
}  // namespace km
