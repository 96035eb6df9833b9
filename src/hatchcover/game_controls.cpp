/*
 * Runs a level's questions from the first layout to the booked result, with the clock, hints,
 * skips, zoom and result panels around them. phase_ gates the player's actions: Answering takes
 * input, Card means an open hint, skip or timeout card, Judged the pause after a verdict, Over a
 * finished level. QueReset lays out question QueNum on the drag board or the multiple-choice part,
 * which both judge into score_. Submit, skip and timeout advance QueNum and have submitAns add a
 * record; QueOfAllType then shows the next question or calls ShowLevelResult.
 */
#include "hatchcover/game_controls.h"

#include <QPointer>
#include <cmath>

#include "platform/engine.h"
#include "platform/store.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/progress.h"
#include "state/store_arrays.h"
#include "state/tuning.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"

namespace km {

namespace {
// A QPointer goes null by itself when its object is destroyed, so Instance() then returns null and
// not a stale pointer.
QPointer<GameControls> instance;
// The name of the queued step to the next question: OnClkSubmit queues it and ShowLevelResult
// cancels it, so both have to use the same one.
const QString kNext = QStringLiteral("QueOfAllType");

// Up to seven significant digits without trailing zeros: 12.5 gives "12.5" and 12 gives "12".
QString Number(float value) { return QString::number(value, 'g', 7); }

/// The caption and its number, or a dash for nothing.
QString OrDash(const QString& caption, float value) {
  return value == 0 ? caption + QStringLiteral("-") : caption + Number(value);
}
}  // namespace

GameControls::GameControls(Engine& engine, QObject* parent, const VoyageContext& context,
                           TimerController& timer, HatchCoverQueData& data,
                           std::function<QString(const QString&)> pictureFile)
    : Behaviour(engine, parent),
      hcqd(data),
      context_(context),
      timer_(timer),
      score_(context.level),
      board_(score_, this),
      mcq_(score_, this),
      mcqReview_(new McqReview(engine, mcq_, this)),
      pictureFile_(std::move(pictureFile)) {
  instance = this;
  selectedlev = context.level.selectedLev;
  diagnostic_Flag = false;
  // Both question parts ask the same gate. It is also open in Waiting, while OnClkSubmit accepts
  // Answering alone, so an answer can be laid before the start but not submitted.
  board_.live = mcq_.live = [this] { return phase_ == Phase::Answering || phase_ == Phase::Waiting; };
  board_.enableSubmit = mcq_.enableSubmit = [this](bool on) { EnableOrDisableSubmit(on); };
  context.queue.SetCourseResult(this);
  connect(&timer_, &TimerController::ended, this, &GameControls::ShowTimeoutPanel);
  for (Panel* p : {HintPanel, SkipPanel, TimeoutPanel, queResultBg, HappyAvatar, SadAvatar, ZoomPanel,
                   ResultPanel, FailPanel, GameClearPanel, congoGameClearPanel})
    p->SetActive(false);
}

// Takes back the pointer handed to the queue in the constructor, which would dangle otherwise.
GameControls::~GameControls() { context_.queue.SetCourseResult(nullptr); }

GameControls* GameControls::Instance() { return instance; }

// The levels whose questions, timeout card and answer records are run here. On the others Start
// loads no question and submitAns adds no record, but the result panels are shared.
bool GameControls::IsCourseLevel() const { return selectedlev <= 3 || selectedlev == 8 || selectedlev == 10; }

const Volume3_Lev_question_type& GameControls::Settings() const {
  // Types count from one and the array from zero, so type 5 reads index 4. The clamp lets type 0
  // read the entry of type 1.
  return question_Types[size_t(std::clamp(score_.quesType, 1, 10) - 1)];
}

void GameControls::Start() {
  const Volume3_Lev level = context_.tuning.vol3Data.value(selectedlev - 1);
  const QuestionType& types = level.questiontype_config;
  question_Types = {types.quesType_1, types.quesType_2, types.quesType_3, types.quesType_4,
                    types.quesType_5, types.quesType_6, types.quesType_7, types.quesType_8,
                    types.quesType_9, types.quesType_10};
  context_.level.correctAns = context_.level.wrongAnsss = 0;
  // question_Types has to be filled by now, since QueReset reads the time limits from it through
  // Settings().
  if (IsCourseLevel()) SetNewQuestion();
}

void GameControls::StartGame() {
  LevelInPlay& level = context_.level;
  level.CorrectAnsCount = level.WrongAnsCount = level.numberOfQuestionsSkipped = 0;
  level.correctAns = level.wrongAnsss = 0;
  level.startTime = AttemptQueue::ConvertToUnixTimestamp(engine().clock().Date());
  // The counters and the start time are set on each call, but the placeholder is written only when
  // the level was not yet started, so a second call during play adds none.
  if (!level.IsGameStarted) {
    level.IsGameStarted = true;
    level.FreezeCount = 0;
    context_.Vibrate();
    // The placeholder record stands for the level until its first real answer replaces it.
    score_.graderight = "skip";
    score_.ifSkipped = true;
    score_.queBonus = 0;
    // submitAns takes the record from score_, so the skip fields are set before it and put back
    // after it.
    submitAns();
    score_.graderight = false;
    score_.ifSkipped = false;
    context_.queue.FirstAteemptFile();
  }
  // A question laid out while Waiting opens here for submit, skip, hint and zoom.
  if (phase_ == Phase::Waiting) phase_ = Phase::Answering;
  timer_.StartTimer();
  // The screen follows the device from the start of play; before it the goal panel kept its layout.
  ModeChange(orientation_);
  Q_EMIT questionChanged();
}

void GameControls::SetNewQuestion() {
  QueOfAllType();
  // The path after a verdict calls QueOfAllType directly, because OnClkSubmit has already turned
  // submit off. This one also serves the first question, a closed skip card and an unanswered
  // timeout.
  EnableOrDisableSubmit(false);
  // Skip turns its button off. It comes back after a short delay, so a second tap right after the
  // card closes does not skip the new question as well.
  Invoke(QStringLiteral("SkipbuttonTrue"), 0.27, [this] { SkipBtn->SetInteractable(true); });
}

void GameControls::QueOfAllType() {
  if (phase_ == Phase::Over) return;
  // QueNum is the index of the question to show and was advanced before this call: of 10
  // questions, index 9 is the last and 10 ends the level.
  if (QueNum >= hcqd.totalQue) {
    ShowLevelResult(true);
    return;
  }
  QueReset();
  ZoomPanel->SetActive(false);
  ResetScaleFactorOfFullScreenPanel();
}

void GameControls::QueReset() {
  queResultBg->SetActive(false);
  HappyAvatar->SetActive(false);
  SadAvatar->SetActive(false);
  HintPanel->SetActive(false);
  QuesNumberText->SetText(QStringLiteral("%1 / %2").arg(QueNum + 1).arg(hcqd.totalQue));
  HintCount->SetText(QStringLiteral("Hints: 0"));
  HintBtn->SetSprite(QStringLiteral("2"));
  int type = 0, drags = 1;
  QString id;
  if (selectedlev == 10) {
    // Level 10 takes its questions from the tuning data at index 9, not from hcqd. The board is
    // only hidden, so board_.current is not set for them.
    board_.Hide();
    const Volume3_Lev level = context_.tuning.vol3Data.value(9);
    const Questions q = level.voyage_quizDetails.questions.value(QueNum);
    mcq_.ResetQuesOfMCQs(q, QueNum, hcqd.totalQue, pictureFile_ ? pictureFile_(q.id) : QString());
    type = 10;
    id = q.id;
  } else {
    mcq_.MCQPanel->SetActive(false);
    type = board_.Reset(hcqd, QueNum, diagnostic_Flag);
    // The records spell their id field in two ways, and the requires test picks the existing one
    // at compile time. A new kind of record needs totalDrags and one of the two names to build.
    std::visit(
        [&](const auto& r) {
          drags = r.totalDrags;
          if constexpr (requires { r.ques_Id; })
            id = r.ques_Id;
          else
            id = r.ques_id;
        },
        board_.current);
    int hints = 0;
    if (const auto* s = std::get_if<HatchCoverQueData::SingleHotspotMultiText>(&board_.current))
      hints = int(!s->FirstHint.isEmpty()) + int(!s->SecondHint.isEmpty());
    if (const auto* s = std::get_if<HatchCoverQueData::SingleDragQueData>(&board_.current))
      hints = int(!s->FirstHint.isEmpty()) + int(!s->SecondHint.isEmpty());
    // Counts from the far end: two hints start at 0, one at 1 and none at 2. ShowHIntPanel adds
    // one for each hint shown, and the number also names the button's sprite.
    context_.level.HintCount = 2 - hints;
    HintCount->SetText(QStringLiteral("Hints: %1").arg(hints));
    HintBtn->SetSprite(QString::number(context_.level.HintCount));
  }
  // Settings() looks at score_.quesType, so the type has to be stored before the next line and
  // before the time limits are read.
  score_.quesType = type;
  score_.NewQuestion(type, drags, id, Settings());
  // Waiting is kept, so that a question laid out before the start opens only in StartGame.
  if (phase_ != Phase::Waiting) phase_ = Phase::Answering;
  timer_.ResetTimer();
  const Volume3_Lev_question_type& s = Settings();
  // With a threshold of 3, four drags get max_question_timer and three still get question_timer.
  timer_.limitedTimeSec = drags > s.max_question_timer_if_gt ? s.max_question_timer : s.question_timer;
  timer_._seconds = timer_.limitedTimeSec;
  timer_.textTime->SetText(QString::number(timer_.limitedTimeSec));
  timer_.StartTimer();
  Q_EMIT questionChanged();
}

void GameControls::EnableOrDisableSubmit(bool enable) {
  // Turning on is refused after the verdict and after the booking, so a late call from the board
  // cannot reopen submit. The flag is kept apart from the button because OnClkSubmit and the
  // timeout card read it.
  isSubmitEnabled = enable && phase_ != Phase::Judged && phase_ != Phase::Over;
  submitBtn->SetInteractable(isSubmitEnabled);
  Q_EMIT questionChanged();
}

void GameControls::OnClkSubmit() {
  // One verdict per question: a judged question, an open card or the level's end refuse it.
  if (phase_ != Phase::Answering || !isSubmitEnabled) return;
  // Set before the judging: a second tap is refused, and so is the submit change that the board
  // may ask for when Judge sends a dragged tag home.
  phase_ = Phase::Judged;
  score_.ifSkipped = false;
  // The clock holds the seconds left, so a limit of 60 with 45 left gives 15. It has to be read
  // before the next question sets the clock anew.
  score_.timeTaken = timer_.limitedTimeSec - timer_._seconds;
  score_.totalTimeOfLev += score_.timeTaken;
  queResultBg->SetActive(true);
  score_.queBonus = 0;
  // True for a multiple-choice question whatever the answer. Only the wrong ones are counted
  // below, and LevelCounts shows the review button when that count is not zero.
  const bool misclicked = score_.quesType == 10;
  if (misclicked) {
    mcq_.SetResultOfMcqGame();
    if (!score_.isCorrectAns) ++context_.level.TotalNumberMisclicksForReview;
  } else {
    board_.Judge();
  }
  context_.Play(score_.isCorrectAns ? QStringLiteral("right_answer") : QStringLiteral("wrong_answer"));
  LevCreditText->SetText(QString::number(score_.earnedCredits));
  board_.DragCount = 0;
  ++QueNum;
  timer_.StopTimer();
  mcq_.SetInteractable(false);
  const Volume3_Lev_question_type& s = Settings();
  const double pause = score_.isCorrectAns ? s.right_ans_result_time : s.wrong_ans_result_time;
  // The verdict stays up for the pause chosen above. The choices were locked for that time and are
  // unlocked just before the next question is laid out.
  Invoke(kNext, pause, [this] {
    mcq_.SetInteractable(true);
    QueOfAllType();
  });
  EnableOrDisableSubmit(false);
  // Comes after the judging, since the record and the streaks have to include this verdict.
  submitAns();
}

void GameControls::ShowTimeoutPanel() {
  context_.level.CorrectAnsCount = context_.level.WrongAnsCount = 0;
  context_.Play(QStringLiteral("time_is_up"));
  // On the tap levels the end of the clock only resets the streaks and plays the sound. A question
  // that is already judged, or has a card open, gets no timeout card either.
  if (!IsCourseLevel() || phase_ != Phase::Answering) return;
  // A tag in the air goes home before the card shows, so OnEndTimeOutPanel counts only tags that
  // lie on slots.
  board_.CancelDrag();
  phase_ = Phase::Card;
  TimeoutPanel->Show();
}

void GameControls::OnEndTimeOutPanel() {
  if (phase_ != Phase::Card || !TimeoutPanel->active()) return;
  TimeoutPanel->Hide();
  context_.level.CorrectAnsCount = context_.level.WrongAnsCount = 0;
  phase_ = Phase::Answering;
  // An answer that was laid but not submitted is judged as if it had been; one tag on a slot is
  // enough. OnClkSubmit asks for Answering and an enabled submit, so both are set first. With
  // nothing laid, the question is recorded as unanswered with the full time.
  if (isSubmitEnabled || board_.DragCount > 0) {
    isSubmitEnabled = true;
    OnClkSubmit();
    return;
  }
  ++QueNum;
  score_.Unanswered(timer_.limitedTimeSec, true);
  submitAns();
  SetNewQuestion();
}

void GameControls::Skip() {
  if (phase_ != Phase::Answering || !SkipBtn->interactable()) return;
  board_.CancelDrag();
  phase_ = Phase::Card;
  ++context_.level.numberOfQuestionsSkipped;
  SkipBtn->SetInteractable(false);
  // The skip is complete before its card closes: the index moves on and the record is written
  // here. HideSkipPanel only loads the next question, and SaveOnLeave must not count this one
  // again.
  ++QueNum;
  score_.Unanswered(timer_.limitedTimeSec - timer_._seconds, false);
  timer_.StopTimer();
  context_.Play(QStringLiteral("button_2"));
  SkipPanel->Show();
  if (IsCourseLevel()) submitAns();
}

void GameControls::HideSkipPanel() {
  if (phase_ != Phase::Card || !SkipPanel->active()) return;
  SkipPanel->Hide();
  phase_ = Phase::Answering;
  timer_.StartTimer();
  SetNewQuestion();
}

void GameControls::HideSkipPanelOnSwipeUp() {
  if (phase_ != Phase::Card || !SkipPanel->active()) return;
  // HideSkipPanel checks the phase and the panel again when the delay is over, so the late call
  // does nothing if a tap has closed the card meanwhile.
  Invoke(QStringLiteral("HideSkipPanel"), 0.2, [this] { HideSkipPanel(); });
}

void GameControls::ShowHIntPanel() {
  if (phase_ != Phase::Answering) return;
  LevelInPlay& level = context_.level;
  QString first, second;
  if (const auto* s = std::get_if<HatchCoverQueData::SingleHotspotMultiText>(&board_.current)) {
    first = s->FirstHint;
    second = s->SecondHint;
  } else if (const auto* d = std::get_if<HatchCoverQueData::SingleDragQueData>(&board_.current)) {
    first = d->FirstHint;
    second = d->SecondHint;
  }
  // Clearing the first hint is enough to block both branches below, so these types end in the
  // "miss" sound.
  if (score_.quesType == 10 || score_.quesType == 6 || score_.quesType == 7) first.clear();
  // Puts the streak at -1, further from the 3 that Streaks looks for than a fresh 0. It runs
  // before the check for a hint, so asking in vain has the same effect.
  level.CorrectAnsCount = -1;
  // With two hints, the first call shows "Hint: 1" and leaves "Hints: 1", the second shows "Hint:
  // 2" and leaves "Hints: 0", and the third only plays "miss". The penalty and the stopped clock
  // below apply only when a hint is shown.
  if (!first.isEmpty() && score_.hintCount == 0) {
    HintText->SetText(first);
    TitleHintCountText->SetText(QStringLiteral("Hint: 1"));
    HintCount->SetText(second.isEmpty() ? QStringLiteral("Hints: 0") : QStringLiteral("Hints: 1"));
  } else if (!first.isEmpty() && !second.isEmpty() && score_.hintCount == 1) {
    HintText->SetText(second);
    TitleHintCountText->SetText(QStringLiteral("Hint: 2"));
    HintCount->SetText(QStringLiteral("Hints: 0"));
  } else {
    context_.Play(QStringLiteral("miss"));
    return;
  }
  ++level.HintCount;
  ++score_.hintCount;
  HintBtn->SetSprite(QString::number(level.HintCount));
  score_.Penalty(Settings().hint_use_penalty);
  context_.Play(QStringLiteral("hint"));
  timer_.StopTimer();
  phase_ = Phase::Card;
  HintPanel->Show();
}

void GameControls::hideHIntPanle() {
  if (!HintPanel->active()) return;
  HintPanel->Hide();
  phase_ = Phase::Answering;
  timer_.StartTimer();
}

void GameControls::ZoomIn(const QString& picture) {
  if (phase_ != Phase::Answering) return;
  // The phase stays Answering while the picture is open, so the clock is stopped by hand here and
  // ZoomOut starts it again.
  timer_.StopTimer();
  aspectRatio = score_.quesType == 5 ? 2.11f : 1.0f;
  ResetScaleFactorOfFullScreenPanel();
  // ShowTapZoom turns the same placement, so a question's picture has to set it upright again.
  zoomInPlace->SetRotation(0);
  zoomInImg->SetSource(picture);
  ZoomPanel->Show();
}

void GameControls::ShowTapZoom(const QString& picture, qreal rotation, qreal scale) {
  // A panel that is on its way out counts as closed and is shown again. If it is already open,
  // only the picture and its turn change and the player's scale is kept.
  if (!ZoomPanel->active() || ZoomPanel->trigger() == QStringLiteral("Hide")) {
    ResetScaleFactorOfFullScreenPanel();
    ZoomPanel->Show();
  }
  // A mirrored picture is one turned half round.
  zoomInPlace->SetRotation(scale < 0 ? rotation + 180 : rotation);
  zoomInImg->SetSource(picture);
}

void GameControls::ZoomOut() {
  // A panel that is already closing ignores a second call, which would start the clock once more.
  if (!ZoomPanel->active() || ZoomPanel->trigger() == QStringLiteral("Hide")) return;
  // On a tap level the voyage's clock runs again by itself once its zoom view is closed.
  if (toc) toc->IsZoomInOpen = false;
  ZoomPanel->Hide();
  ResetScaleFactorOfFullScreenPanel();
  if (phase_ == Phase::Answering) timer_.StartTimer();
}

void GameControls::ResetScaleFactorOfFullScreenPanel() { zoomInPlace->SetScale(1); }

void GameControls::OnResolutionChange(int resolNum) {
  // Comes before the checks, so a drag ends even when the layout number is out of range or
  // unchanged.
  board_.CancelDrag();
  if (resolNum < 1 || resolNum > 3 || resolNum == ResolNum) return;
  ResolNum = resolNum;
  // An open review shows the same page in its other twin, and its description once more.
  mcqReview_->OnTurn();
  Q_EMIT layoutChanged();
}

void GameControls::ModeChange(Device::Orientation orientation) {
  // A turn while the profile is up is dropped whole; orientation_ keeps its old value too.
  if (profileShown && profileShown()) return;
  orientation_ = orientation;
  // The tap levels' photo carries the shell's turned group instead.
  const int lev = context_.level.selectedLev;
  const bool ownGroup = lev == 1 || lev == 2 || lev == 3 || lev == 8 || lev == 10;
  landScreenShot->SetShown(screenshotsAllowed && ownGroup &&
                           (orientation == Device::LandscapeLeft || orientation == Device::LandscapeRight));
  const int type = score_.quesType;
  if (type < 5) return;  // the tap levels' photo follows the device by itself
  const bool ended = ResultPanel->active() || FailPanel->active() || GameClearPanel->active();
  // Before play the layout stays as it is, except on an end panel, where IsGameStarted is false
  // again but the screen still has to turn.
  if (!context_.level.IsGameStarted && !ended) return;
  OnResolutionChange(orientation == Device::LandscapeLeft    ? 1
                     : orientation == Device::LandscapeRight ? 2
                                                             : 3);
}

bool GameControls::Counting() const {
  // The zoom view leaves the phase at Answering with the clock stopped, so the phase alone would
  // not tell.
  return phase_ == Phase::Answering && !HintPanel->active() && !ZoomPanel->active();
}

// Outside Answering the call is passed on to the voyage, if one has set its callback.
void GameControls::ResumeTimer() {
  if (phase_ == Phase::Answering)
    timer_.StartTimer();
  else if (resumeVoyage)
    resumeVoyage();
}

// Closes one open card per press, the zoom view first. The timeout card goes through its normal
// end, so Back may judge a laid answer there. False means that nothing was open and the key is
// left to the caller.
bool GameControls::BackKey() {
  if (ZoomPanel->active()) {
    ZoomOut();
    return true;
  }
  if (HintPanel->active()) {
    hideHIntPanle();
    return true;
  }
  if (TimeoutPanel->active()) {
    OnEndTimeOutPanel();
    return true;
  }
  if (SkipPanel->active()) {
    HideSkipPanel();
    return true;
  }
  return false;
}

bool GameControls::AttemptOpen() const {
  return context_.level.IsGameStarted && phase_ != Phase::Over && phase_ != Phase::Waiting;
}

void GameControls::SaveOnLeave() {
  if (!AttemptOpen()) return;
  board_.CancelDrag();
  // The question on screen counts as skipped, unless its verdict or its skip is already recorded.
  if (phase_ == Phase::Answering || (phase_ == Phase::Card && !SkipPanel->active())) {
    ++QueNum;
    score_.Unanswered(timer_.limitedTimeSec - timer_._seconds, false);
    submitAns();
  }
  ShowLevelResult(false);
}

void GameControls::Streaks() {
  LevelInPlay& level = context_.level;
  // The count goes back to zero once the avatar shows, so the next one takes a new run. QueReset
  // hides the avatar again.
  if (level.CorrectAnsCount == 3) {
    HappyAvatar->SetActive(true);
    level.CorrectAnsCount = 0;
  } else if (level.WrongAnsCount == 3) {
    SadAvatar->SetActive(true);
    level.WrongAnsCount = 0;
  }
}

void GameControls::submitAns() {
  Streaks();
  if (!IsCourseLevel()) return;
  // The placeholder begins the attempt's records and the first real answer replaces it; neither keeps
  // what a level left before its booking left in the level in play.
  Json& list = context_.level.quizQuestionListAnsforSubmit;
  // The first four calls leave 1, 1, 2 and 3 records: the second call starts the list afresh,
  // which drops the placeholder, and later ones add to it.
  if (++count <= 2 || !list.is_array()) list = Json::array();
  list.push_back(score_.Record());
}

void GameControls::ShowLevelResult(bool isShowpanel) {
  if (phase_ == Phase::Over) return;  // a level is booked once
  phase_ = Phase::Over;
  // Leaving during the pause after a verdict would otherwise still bring up the next question.
  CancelInvoke(kNext);
  LevelInPlay& level = context_.level;
  KeyValueStore& store = context_.store;
  Progress& progress = context_.progress;
  endTime_ = AttemptQueue::ConvertToUnixTimestamp(engine().clock().Date());
  timer_.StopTimer();
  level.IsGameStarted = false;
  auto view = progress.View(3);
  const int i = selectedlev - 1;
  // The lists are indexed with i below. If one cannot reach it, nothing is booked and no panel
  // shows, though the level already counts as over.
  if (!view || !Reach(view->attempts, i) || !Reach(view->bonus, i) || !Reach(view->cleared, i)) return;
  // The stored bonuses replace the list in the view, so its length has to be checked again.
  view->bonus = StoreArrays::GetFloatArray(store, view->keys.bonus);
  Reach(view->bonus, i);
  // Credits equal to the passing mark are a pass.
  const bool pass = hcqd.passingCredits <= float(score_.earnedCredits);
  if (pass) {
    const bool first = view->attempts[i] <= 1;
    if (first) {
      const int bonus = Progress::Round(score_.earnedBonusCredits);
      score_.earnedBonusCredits = float(bonus);
      // The level's old bonus is taken out before the new one goes in, so it is not counted twice:
      // a total of 50 with an old bonus of 4 and a new one of 7 becomes 53.
      view->bonusTotal = store.GetFloat(view->keys.bonusTotal) - std::trunc(view->bonus[i]) + float(bonus);
      view->bonus[i] = float(bonus);
      // Only a first pass adds the bonus to the total; a later pass sets the bonus to zero and
      // books the credits alone.
      score_.totalearnedCredits += bonus;
      store.SetFloat(view->keys.bonusTotal, view->bonusTotal);
      StoreArrays::SetFloatArray(store, view->keys.bonus, view->bonus);
    } else {
      score_.earnedBonusCredits = 0;
    }
    level.quizstatus = QStringLiteral("completed");
    QStringList status = StoreArrays::GetStringArray(store, view->keys.status);
    Reach(status, i);
    status[i] = QStringLiteral("Finished");
    StoreArrays::SetStringArray(store, view->keys.status, status);
    progress.BookClear(store, *view, i, score_.totalearnedCredits, score_.totalTimeOfLev, first);
    progress.Vol3Clear();
  } else {
    score_.earnedBonusCredits = 0;
    level.quizstatus = QStringLiteral("failed");
    const float kept = view->bonus[i];
    progress.BookFail(store, *view, i, score_.totalearnedCredits, score_.totalTimeOfLev);
    view->bonus[i] = kept;  // a fail leaves the earned bonus where it is
  }
  // Only a higher score replaces the best one, so a tie keeps the earlier level. The other keys
  // describe that same level and change together with the score.
  if (store.GetInt("BestLevelScore") < score_.totalearnedCredits) {
    store.SetInt("BestLevelScore", score_.totalearnedCredits);
    store.SetInt("BestLevel", selectedlev);
    store.SetString("levelCode", context_.tuning.Vol3_Lev_Short_Name.value(i));
    store.SetInt("BestVolume", 3);
    store.SetInt("BestLevelBonus", int(view->bonus[i]));
  }
  StoreArrays::SetFloatArray(store, view->keys.best, view->best);
  StoreArrays::SetBoolArray(store, "isLevClear_vol3", view->cleared);
  StoreArrays::SetIntArray(store, "VolumeScores", progress.VolumeScores);
  level.score = score_.totalearnedCredits;
  // The status, the answer records and the score are all set in the level in play before the queue
  // submits it.
  context_.queue.SubmitYourQuiz();
  context_.results.Recount();
  // SaveOnLeave books the level without a panel, since the player is on the way out.
  if (!isShowpanel) return;
  if (pass)
    showResultPanel(score_.totalearnedCredits, score_.earnedCredits, hcqd.passingCredits,
                    score_.earnedBonusCredits);
  else
    showFailPanel(score_.totalearnedCredits, score_.earnedCredits, hcqd.passingCredits,
                  score_.earnedBonusCredits);
}

void GameControls::LevelCounts() {
  const LevelInPlay& level = context_.level;
  // A course level counts its own questions into the level's, a tap level the voyage.
  totalQuestionsText->SetText(QStringLiteral("Total Questions: %1").arg(level.numberOfQuestions));
  correctAnswersText->SetText(OrDash(QStringLiteral("Correct Answers: "), level.correctAns));
  incorrectAnswersText->SetText(OrDash(QStringLiteral("Incorrect Answers: "), level.wrongAnsss));
  skippedText->SetText(OrDash(QStringLiteral("Skipped Questions: "), float(level.numberOfQuestionsSkipped)));
  const QString name = context_.tuning.Vol3_Lev_Name.value(selectedlev - 1);
  congratedText->SetText(QStringLiteral("You have safely completed the \n") + name);
  failText->SetText(QStringLiteral("You have not earned enough credits to complete the ") + name);
  // The multiple-choice level and the tap levels keep their wrong answers for review.
  const bool reviewed = !IsCourseLevel() || selectedlev == 10;
  ReviewButton->SetVisible(reviewed && level.TotalNumberMisclicksForReview != 0);
  queResultBg->SetActive(false);
  HappyAvatar->SetActive(false);
  SadAvatar->SetActive(false);
}

void GameControls::showResultPanel(int tc, int ec, float pc, float ebc) {
  phase_ = Phase::Over;
  LevelCounts();
  // With nothing earned both credit lines show a dash.
  resultCreditsText->SetText(OrDash(QStringLiteral("Credits Earned: "), float(ec)));
  totalQueResultText->SetText(ec == 0 ? QStringLiteral("Voyage Credits: -")
                                      : QStringLiteral("Voyage Credits: %1").arg(tc));
  correctedQueResultText->SetText(Number(pc));
  bonusResultText->SetText(OrDash(QStringLiteral("Bonus Credits: "), ebc));
  // When the whole volume is clear, the congratulation takes the place of the result panel, and
  // the replay button is not set.
  if (context_.progress.isVol3Clear) {
    ShowCongratulation();
  } else {
    replayBtn->SetVisible(context_.tuning.vol3Data.value(selectedlev - 1).canPlayAfterFinishLvl);
    ResultPanel->Show();
  }
  // A tap level's voyage has played it already.
  if (IsCourseLevel()) context_.Play(QStringLiteral("voyage_pass"));
}

void GameControls::ShowCongratulation() {
  congoGameClearPanel->Show();
  // The second wait is queued when the first one ends, so the congratulation stays up for 3 and
  // then 0.3 more before the clear panel replaces it.
  Invoke(QStringLiteral("HideResultPanel"), 3, [this] {
    Invoke(QStringLiteral("ShowGameClearPanel"), 0.3, [this] {
      context_.Play(QStringLiteral("volume_clear"));
      congoGameClearPanel->Hide();
      GameClearPanel->Show();
    });
  });
}

void GameControls::showFailPanel(int tc, int ec, float pc, float ebc) {
  phase_ = Phase::Over;
  if (IsCourseLevel()) context_.Play(QStringLiteral("voyage_fail"));
  LevelCounts();
  // The first two lines stand the other way round than on the result panel: voyage credits here,
  // earned credits in the next field.
  failCreditsText->SetText(ec == 0 ? QStringLiteral("Voyage Credits: -")
                                   : QStringLiteral("Voyage Credits: %1").arg(tc));
  totalQueFailText->SetText(OrDash(QStringLiteral("Credits Earned: "), float(ec)));
  correctedQueFailText->SetText(Number(pc));
  // Written without OrDash, so the bonus of zero that ShowLevelResult sets on a fail reads "0" and
  // not a dash.
  incorrectQueFailText->SetText(Number(ebc));
  failLevText->SetText(QStringLiteral("Unsuccessful Attempt!"));
  FailPanel->Show();
}

void GameControls::OnClickReview() {
  if (!ReviewButton->visible()) return;
  // The type of the last question is still in score_ and tells whether the wrong answers are kept
  // here or by the voyage.
  if (score_.quesType == 10)
    mcqReview_->ShowMCQReviewPanel();
  else
    Q_EMIT voyageReview();
}

void GameControls::HomeBtn() {
  context_.level.IsGameStarted = false;
  // The stored page and the one in the signal have to agree; NextLevelPlayBtn does the same with
  // page 3.
  context_.store.SetInt("PageNum", 2);
  context_.Play(QStringLiteral("button_1"));
  Q_EMIT leave(2);
}

void GameControls::NextLevelPlayBtn() {
  context_.level.IsGameStarted = false;
  context_.store.SetInt("PageNum", 3);
  context_.Play(QStringLiteral("button_1"));
  Q_EMIT leave(3);
}

void GameControls::ReplayBtn() {
  LevelInPlay& level = context_.level;
  // The wrong answers of the finished attempt must not bring up the review button after the next
  // one.
  level.TotalNumberMisclicksForReview = 0;
  context_.progress.Isreplay = true;
  context_.Play(QStringLiteral("button_1"));
  QList<int>& attempts = context_.progress.LevelAttempts_Vol3;
  // The attempt is counted and saved before the replay signal goes out. ShowLevelResult gives the
  // bonus only while the attempt count is at most 1.
  if (Reach(attempts, selectedlev - 1)) ++attempts[selectedlev - 1];
  StoreArrays::SetIntArray(context_.store, "LevelAttempts_Vol3", attempts);
  Q_EMIT replay();
}

}  // namespace km
