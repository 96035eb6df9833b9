/*
 * Runs one attempt at a level, from the ready panel through its questions to the saved result.
 * Starting play books a placeholder record; after that a question ends right, wrong, timed out or
 * skipped, is scored and is appended by submitYourAns, and closing its panel moves
 * TargetObjectsController on. Scores, counts and records live in the shared LevelInPlay, which
 * must be up to date before submitYourAns reads it. questionOpen_, pending_, playStarted_ and
 * left_ guard the steps, since taps, the back key, the timer and delayed calls can arrive in
 * varying order. SaveOnLeave settles whatever is unfinished when play is abandoned.
 */
#include "voyage/game_controller.h"

#include <QPointer>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/attempt_queue.h"
#include "state/game_data.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/music_controller.h"
#include "state/progress.h"
#include "state/sound_manager.h"
#include "state/sound_source.h"
#include "state/store_arrays.h"
#include "state/tuning.h"
#include "voyage/hints.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"
#include "voyage/voyage_result.h"

namespace km {
namespace {

// The first controller built while none is alive becomes the instance. QPointer clears itself when
// that object is destroyed, so Instance() then returns null rather than a dangling pointer.
QPointer<GameController> gController;

// A panel counts as open until its closing has begun, so that a second close does nothing.
bool Open(const Panel& panel) { return panel.active() && panel.trigger() != QStringLiteral("Hide"); }

// The screen sets the number apart itself; the label holds plain text.
QString Bold(const QString& caption, int value) { return caption + QString::number(value); }

}  // namespace

GameController::GameController(Engine& engine, QObject* parent, const VoyageContext& context,
                               TimerController& timer, FreezTimerController& freezer,
                               TargetObjectsController& toc)
    : Behaviour(engine, parent),
      context_(context),
      timer_(timer),
      freezer_(freezer),
      toc_(toc),
      hints_(new Hints(*this)),
      result_(new VoyageResult(*this)),
      reviewScreen_(new ReviewScreen(*this)) {
  if (!gController) gController = this;
  toc_.SetController(this);
  // The timer asks for the question's data through these callbacks instead of holding a copy, so
  // it follows _questionIndex as it changes. mayCount turns false as soon as the question closes,
  // a panel covers it or play is left.
  timer_.currentDefects = [this] { return Defects.value(toc_._questionIndex); };
  timer_.currentType = [this] { return GameType.value(toc_._questionIndex); };
  timer_.mayCount = [this] { return questionOpen_ && !Covered() && !left_; };
  connect(&timer_, &TimerController::ended, this, &GameController::ShowTimeIsUpPanel);
  connect(&toc_, &TargetObjectsController::onGameClearedJust, this, [this] { result_->ShowResult(); });
}

GameController::~GameController() = default;

GameController* GameController::Instance() { return gController; }

void GameController::Start() {
  LevelInPlay& level = context_.level;
  level.IsOnGAmeQuit = false;
  selectedLev = level.selectedLev;
  level.CompTimeinLevel = 0;
  level.TempCollectBonus = 0;
  // An attempt begins with no answer records. One left before its booking leaves its records in the
  // level in play, and a placeholder that carried them would grow with every load.
  level.quizQuestionListAnsforSubmit = Json::array();
  context_.progress.noofQuestionCorrect = QList<int>(10, 0);
  // With count back at 0, the next submitYourAns makes the placeholder record, so this belongs
  // with emptying the record list.
  count = 0;
  // The music loops from the scene's opening; the switches keep it silent until play begins.
  if (MusicController* music = MusicController::Instance()) music->MusicaudioSource->Play();
  // The course's voyages go by the names the server gives them, not by their place on the map.
  textLevelNumber->SetText(Course() ? QString() : QStringLiteral("0%1").arg(level.selectedLev));
  const Tuning& t = context_.tuning;
  const QStringList& names = level.selectedVol == 3   ? t.Vol3_Lev_Name
                             : level.selectedVol == 2 ? t.Vol2_Lev_Name
                                                      : t.Vol1_Lev_Name;
  LevelName->SetText(names.value(level.selectedLev - 1));
  VolumeName->SetText(Course() ? QString() : t.VolumeNameFromServer.value(level.selectedVol - 1).trimmed());
  if (Course()) {
    const QString heading = level.selectedLev == 9 ? QStringLiteral("Hazard Description:")
                                                   : QStringLiteral("Deficiency Description:");
    CorrectAnsTextHeading->SetText(heading);
    InCorrectAnsTextHeading->SetText(heading);
  }
}

bool GameController::Course() const { return context_.level.selectedVol == 3; }

int GameController::Index() const { return toc_._questionIndex; }

// Looks up what the current question pays and costs. In the course this depends on the question's
// type, and an unknown type still returns marks flagged as course, so callers keep to the course
// rules. Elsewhere it depends on the level: g indexes the tables shared by the volumes, i the
// penalty tables kept for each volume.
QuestionMarks GameController::Marks() const {
  const LevelInPlay& level = context_.level;
  const Tuning& t = context_.tuning;
  if (Course()) {
    const Volume3_Lev_question_type* type = t.Vol3Type(level.selectedLev, GameType.value(Index()));
    return type ? QuestionMarks::Of(*type) : QuestionMarks{.course = true};
  }
  const int g = t.GlobalIndex(level.selectedVol, level.selectedLev), i = level.selectedLev - 1;
  const bool two = level.selectedVol == 2;
  return {t.max_mark_question.value(g),
          (two ? t.Wrong_attempt_penalty_Vol2 : t.Wrong_attempt_penalty_Vol1).value(i),
          (two ? t.Hint_use_penalty_Vol2 : t.Hint_use_penalty_Vol1).value(i), t.bonus_time.value(g),
          t.bonus_percentage.value(g)};
}

int GameController::LevelAttempt() const {
  auto view = context_.progress.View(context_.level.selectedVol);
  return view ? view->attempts.value(context_.level.selectedLev - 1) : 0;
}

QString GameController::RunningCredits() const {
  return QStringLiteral("Credits: %1").arg(context_.level.score);
}

// True while the zoom view or one of these panels hides the photo. A panel that has begun to hide
// no longer counts, which lets a close handler call Hide() and then StartTimer() straight away.
bool GameController::Covered() const {
  if (toc_.IsZoomInOpen) return true;
  for (const Panel* panel : {ReadyPanel, DefectPanel, SkipPanel, FreezePanel, RightAnswerPanel,
                             AnswerMissingPanel, WrongAnswerPanel, WrongAnswerMissingPanel, QuesTimeOutPanel,
                             AnswerPanel, HappyAvatar, SadAvatar, DummyImage, hints_->HintPanel})
    if (Open(*panel)) return true;
  return false;
}

// Prepares the controller for a new question. Clearing pending_ makes a delayed answer panel from
// an earlier question return without effect. The starting positions are recorded after the review
// list is emptied, and skipped when there is no played node.
void GameController::QuestionSet() {
  questionOpen_ = true;
  pending_ = Pending::None;
  defectcorrected = 0;
  AttemptCount->SetText(QStringLiteral("Attempts: 3"));
  AttemptIcon->SetFill(1);
  hints_->QuestionSet();
  toc_.photo->markers->Clear();
  review_.clearTempList();
  if (const Node* played = toc_.Played()) review_.GetInitialColliderPositions(*played, toc_.IsFullscrn);
}

void GameController::StartTimer() {
  // A closing panel restarts the countdown only for a question still in play and no longer covered.
  if (!questionOpen_ || !playStarted_ || Covered() || left_) return;
  timer_.StartTimer();
}

// selectedLev is kept at 1 or above so that lookups by level minus 1 begin at 0. The level name is
// HTML-escaped because it is placed inside markup, where an ampersand or angle bracket would be
// misread. VoyageGoal is left as it is for course levels without a case here.
void GameController::ShowReadyPanel() {
  LevelInPlay& level = context_.level;
  selectedLev = std::max(1, level.selectedLev);
  const int g = context_.tuning.GlobalIndex(level.selectedVol, selectedLev);
  const int n = level.numberOfQuestions;
  if (Course()) {
    const int l = selectedLev;
    LevNum->SetText(
        QStringLiteral("<b>Goal of %1:</b>").arg(context_.tuning.Vol3_Lev_Name.value(l - 1).toHtmlEscaped()));
    TapQueCount->SetText(QStringLiteral("1/%1").arg(n));
    if (l == 4 || l == 5)
      VoyageGoal->SetText(QStringLiteral("To familiarize with frequently seen defects on hatch covers."));
    else if (l == 6 || l == 7)
      VoyageGoal->SetText(QStringLiteral("To recognize multiple defects with some real life scenarios."));
    else if (l == 9)
      VoyageGoal->SetText(QStringLiteral("To recognize multiple hazards with some real life scenarios."));
    QuestionNumText->SetText(QStringLiteral("This Voyage has<b> %1 Questions</b> to attempt.").arg(n));
    // The marks of a defect in the level's first question, as its question type pays them.
    max_marks->SetText(QStringLiteral("Maximum marks for each correct \nanswer: %1").arg(Marks().perDefect));
  } else {
    QuestionNumText->SetText(
        QStringLiteral(
            "This level has\n<b>%1 Questions</b>\nto attempt and\n<b>%2 seconds</b>\nfor each question")
            .arg(n)
            .arg(context_.tuning.question_timer.value(g)));
  }
  ReadyPanel->SetActive(true);
  Invoke(QStringLiteral("PlayStartSEWithDelay"), 0.4, [this] { context_.Play(QStringLiteral("start")); });
}

// Books the attempt before the panel goes away: the attempt counts are stored, the start time is
// taken and the placeholder record is appended. Hide() comes after the try block, so when a step
// throws the panel is still open.
void GameController::HideReadyPanel() {
  // Play starts once per attempt, however often the start control or the back key fires.
  if (!Open(*ReadyPanel) || playStarted_) return;
  playStarted_ = true;
  LevelInPlay& level = context_.level;
  try {
    graderight = "false";
    const int g = context_.tuning.GlobalIndex(level.selectedVol, level.selectedLev);
    // The placeholder carries one question's whole time limit; submitYourAns takes it out again
    // when the first real record arrives.
    if (Course()) {
      timer_.GetTimerVal();
      level.CompTimeinQue = timer_.limitedTimeSec;
    } else {
      level.CompTimeinQue = context_.tuning.question_timer.value(g);
    }
    if (auto view = context_.progress.View(level.selectedVol))
      StoreArrays::SetIntArray(context_.store, view->keys.attempts, view->attempts);
    ifSkipped = true;
    level.startTime = AttemptQueue::ConvertToUnixTimestamp(engine().clock().Date());
    context_.queue.FirstAteemptFile();
    submitYourAns();
  } catch (const std::exception& error) {
    LogException("starting play", error);
    // Nothing was booked: leaving from here books nothing, and a later start may try again.
    playStarted_ = false;
    Q_EMIT playFailed();
    return;
  }
  ReadyPanel->Hide();
  Invoke(QStringLiteral("HideIns"), 0.25, [this] { HideIns(); });
  context_.Play(QStringLiteral("button_1"));
}

void GameController::HideIns() {
  ReadyPanel->SetActive(false);
  if (Course())
    ShowGameTutorial();
  else
    StartGame();
}

// Course levels 4 to 7 and 9 play a narrated animation first; the others go straight to StartGame.
// The animation ends after 6.25 seconds, or earlier through the back key, and both ways meet in
// EndTutorial.
void GameController::ShowGameTutorial() {
  const int l = selectedLev;
  if (l < 4 || l > 9 || l == 8) return StartGame();
  const bool hazard = l == 9;
  context_.Play(hazard   ? QStringLiteral("ins_v9")
                : l <= 5 ? QStringLiteral("ins_v3_1")
                         : QStringLiteral("ins_v3_2"));
  (hazard ? Voyage6Anim : Voyage3Anim)->SetActive(true);
  DummyImage->Show();
  if (hazard)
    Invoke(QStringLiteral("OffDummyAnimationVoyage6"), 6.25, [this] { OffDummyAnimationVoyage6(); });
  else
    Invoke(QStringLiteral("OffDummyAnimationVoyage1"), 6.25, [this] { OffDummyAnimationVoyage1(); });
}

void GameController::OffDummyAnimationVoyage1() { EndTutorial(*Voyage3Anim); }

void GameController::OffDummyAnimationVoyage6() { EndTutorial(*Voyage6Anim); }

// DummyImage serves as the latch: the first caller hides it, so the timed close and the back key
// cannot both start the game. The panel is compared by address to choose the delayed step's name.
void GameController::EndTutorial(Panel& animation) {
  if (!Open(*DummyImage)) return;
  DummyImage->Hide();
  const QString step = &animation == Voyage6Anim ? QStringLiteral("OffDummyAnimationVoyage6panel")
                                                 : QStringLiteral("OffDummyAnimationVoyage1panel");
  Invoke(step, 0.25, [this, &animation] {
    // The voice explains the tutorial only; play starts without it.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->audioSource->Stop();
    animation.SetActive(false);
    StartGame();
  });
}

// Streaks and totals restart here, and IsGameStarted is one of the conditions for SaveOnLeave to
// book the attempt. A question with a title or more than one defect shows DefectPanel first, and
// closing that starts the countdown; otherwise the countdown starts at once.
void GameController::StartGame() {
  LevelInPlay& level = context_.level;
  timer_.GetTimerVal();
  // A tutorial cut short leaves its own close pending.
  CancelInvoke(QStringLiteral("OffDummyAnimationVoyage1"));
  level.CorrectAnsCount = level.WrongAnsCount = level.numberOfQuestionsSkipped = 0;
  level.wrongAnsss = level.correctAns = 0;
  timer_.ResetTimer();
  level.FreezeCount = 0;
  level.IsGameStarted = true;
  timer_.canDetect = true;
  context_.Vibrate();
  const int i = Index();
  if (Defects.value(i) <= 1 && Titles.value(i).isEmpty())
    StartTimer();
  else
    ShowDefectPanel();
  ButtonSkip->SetInteractable(true);
  toc_.RotateImage();
}

// Question types above 2 count places rather than separate defects: three are announced as "1
// Defect at 3 Locations", while lower types show a caption and the number 3. With one defect or
// none, both labels are hidden and the title stands alone.
void GameController::ShowDefectPanel() {
  timer_.StopTimer();
  const int i = Index();
  const QString title = Titles.value(i);
  const int defects = Defects.value(i);
  DefectTitle->SetText(title);
  DefectTitle->SetVisible(!title.isEmpty());
  const bool many = defects > 1;
  DefectCaption->SetVisible(many);
  DefectValue->SetVisible(many);
  if (GameType.value(i) > 2) {
    DefectCaption->SetText({});
    DefectValue->SetText(QStringLiteral("1 Defect at %1 Locations").arg(defects));
  } else {
    DefectCaption->SetText(QStringLiteral("Number of deficiencies needed to be identified: "));
    DefectValue->SetText(QString::number(defects));
  }
  DefectPanel->Show();
}

void GameController::HideDefectPanel() {
  if (!Open(*DefectPanel)) return;
  context_.Play(QStringLiteral("button_1"));
  DefectPanel->Hide();
  StartTimer();
}

// defectcorrected feeds the remaining number on screen: with three defects the first hit shows 2,
// and the last hit resets it and writes 0. Scoring reads defectsFoundCount instead, which is not
// reset here. The marker is stored in the search area's own coordinates, not in world ones.
void GameController::CorrectClick(QPointF world) {
  LevelInPlay& level = context_.level;
  ++defectcorrected;
  toc_.QuesDefectText->SetText(QString::number(Defects.value(Index()) - defectcorrected));
  const QPointF local = toc_.SearchArea->ToLocal(world);
  review_.CorrectClick(world, local, {toc_.IsFullscrn, QuestionRotationMode}, toc_.clickedColliderName);
  const bool last = toc_.lastdefect;
  if (last) {
    defectcorrected = 0;
    toc_.QuesDefectText->SetText(QStringLiteral("0"));
  }
  toc_.photo->markers->Append(
      {{QStringLiteral("kind"), last ? QStringLiteral("last") : QStringLiteral("hit")},
       {QStringLiteral("x"), local.x()},
       {QStringLiteral("y"), local.y()}});
  ++level.defectsFoundCount;
  Q_EMIT marked(true);
}

// Taps count only while the countdown runs and the question is open. A miss takes its penalty off
// QuesScore at once, and the value may stay below zero until scoring clamps it. After the first
// miss the label shows 2 and the icon is two thirds full; the third miss ends the question as
// wrong.
void GameController::Misclick(QPointF world) {
  LevelInPlay& level = context_.level;
  if (!timer_.IsOn() || !questionOpen_) return;
  ++level.AttemptCount;
  level.QuesScore -= Marks().missPenalty;
  const QPointF local = toc_.SearchArea->ToLocal(world);
  review_.Misclick(world, local, {toc_.IsFullscrn, QuestionRotationMode});
  toc_.photo->markers->Append({{QStringLiteral("kind"), QStringLiteral("miss")},
                               {QStringLiteral("x"), local.x()},
                               {QStringLiteral("y"), local.y()}});
  context_.Play(QStringLiteral("wrong_click"));
  AttemptCount->SetText(QStringLiteral("Attempts: %1").arg(3 - level.AttemptCount));
  AttemptIcon->SetFill((3 - level.AttemptCount) / 3.0);
  Q_EMIT marked(false);
  if (level.AttemptCount >= 3) {
    timer_.StopTimer();
    ShowTheWrongAnswerPanel();
  }
}

// Closes the question now but scores it later, after half a second or, on a third right answer in
// a row, after the avatar. Meanwhile pending_ remembers the unscored answer, so SaveOnLeave can
// still settle it if play is left during the wait.
void GameController::ShowRightAnswerPanel() {
  LevelInPlay& level = context_.level;
  questionOpen_ = false;
  pending_ = Pending::Right;
  level.WrongAnsCount = 0;
  ++level.CorrectAnsCount;
  defectcorrected = 0;
  if (level.CorrectAnsCount == 3)
    ShowHappyAvatar();
  else
    Invoke(QStringLiteral("CallOnRightAnswerPanel"), 0.5, [this] { CallOnRightAnswerPanel(); });
}

void GameController::ShowHappyAvatar() {
  ShowStreakAvatar(*HappyAvatar, context_.level.CorrectAnsCount, QStringLiteral("HideHappyAvatar"),
                   &GameController::CallOnRightAnswerPanel);
}

// streak refers to a counter in LevelInPlay: setting it to 0 means three more results of the same
// kind are needed for the next avatar. After 2.5 seconds the avatar starts to hide and "then" goes
// on to the answer panel that was held back.
void GameController::ShowStreakAvatar(Panel& avatar, int& streak, const QString& hideStep,
                                      void (GameController::*then)()) {
  avatar.Show();
  streak = 0;
  Invoke(hideStep, 2.5, [this, &avatar, then] {
    avatar.Hide();
    (this->*then)();
  });
}

// Time used is the limit minus the seconds left, so 30 with 12 left gives 18. Penalties may have
// pushed QuesScore below 0, so it is clamped before it joins the total and before submitYourAns
// records it. The level's count of right answers goes up only where Reach accepts the index, and
// is stored at once.
void GameController::ScoreRight() {
  LevelInPlay& level = context_.level;
  level.CompTimeinQue = timer_.limitedTimeSec - timer_._seconds;
  graderight = true;
  level.correctAns += 1;
  level.QuesScore = std::max(0, level.QuesScore);
  level.score += level.QuesScore;
  submitYourAns();
  QList<int>& correct = context_.progress.noofQuestionCorrect;
  if (Reach(correct, level.selectedLev - 1)) {
    ++correct[level.selectedLev - 1];
    StoreArrays::SetIntArray(context_.store, QStringLiteral("noofQuestionCorrect"), correct);
  }
}

// Does nothing unless a right answer is waiting, and clears pending_ before scoring, so the same
// answer cannot be scored twice. A question without answer text uses AnswerMissingPanel, which is
// given the credits alone.
void GameController::CallOnRightAnswerPanel() {
  if (pending_ != Pending::Right) return;
  pending_ = Pending::None;
  context_.Play(QStringLiteral("button_2"));
  timer_.StopTimer();
  ScoreRight();
  const LevelInPlay& level = context_.level;
  const QString answer = Answer.value(Index());
  CreditText->SetText(RunningCredits());
  if (answer.isEmpty()) {
    MissingPanel_CreditEarnedText->SetText(Bold(QStringLiteral("Credits Earned: "), level.QuesScore));
    MissingPanel_CreditLevelCreditsText->SetText(Bold(QStringLiteral("Voyage Credits: "), level.score));
    AnswerMissingPanel->Show();
  } else {
    OnCorrectQuesCreditText->SetText(Bold(QStringLiteral("Credits Earned: "), level.QuesScore));
    CorrectAnsText->SetText(answer);
    OnCorrectCreditText->SetText(Bold(QStringLiteral("Voyage Credits: "), level.score));
    RightAnswerPanel->Show();
  }
}

// Mirrors ShowRightAnswerPanel: the result waits in pending_ while the delay or the avatar runs. A
// wrong answer ends the run of right ones, just as a right one ends the run of wrong ones.
void GameController::ShowTheWrongAnswerPanel() {
  LevelInPlay& level = context_.level;
  questionOpen_ = false;
  pending_ = Pending::Wrong;
  context_.Play(QStringLiteral("wrong_answer"));
  ++level.WrongAnsCount;
  level.CorrectAnsCount = 0;
  defectcorrected = 0;
  if (level.WrongAnsCount == 3)
    ShowSadAvatar();
  else
    Invoke(QStringLiteral("ShowWrongAnswerPanel"), 0.5, [this] { ShowWrongAnswerPanel(); });
}

void GameController::ShowSadAvatar() {
  ShowStreakAvatar(*SadAvatar, context_.level.WrongAnsCount, QStringLiteral("HideSadAvatar"),
                   &GameController::ShowWrongAnswerPanel);
}

// Finding some of the defects still earns credit. Outside the course the marks of the missed ones
// come off the running value: at 10 a defect, with one of three found and 24 left, the result is
// 24 - 20 = 4; with 18 left it would be -2 and becomes 0. The record holds QuesScore and not the
// level's total, so score may be raised after submitYourAns.
void GameController::ScoreWrong() {
  LevelInPlay& level = context_.level;
  level.wrongAnsss += 1;
  const int found = level.defectsFoundCount;
  if (found < 1) {
    level.QuesScore = 0;
    graderight = false;
  } else {
    graderight = true;
    const QuestionMarks marks = Marks();
    // The course settles afresh; elsewhere the running value already carries the penalties.
    if (marks.course)
      level.QuesScore = marks.Fresh(found, level.HintCount, level.AttemptCount);
    else
      level.QuesScore -= marks.perDefect * (Defects.value(Index()) - found);
  }
  level.QuesScore = std::max(0, level.QuesScore);
  level.CompTimeinQue = timer_.limitedTimeSec - timer_._seconds;
  submitYourAns();
  level.score += level.QuesScore;
}

// Scoring must come before the labels are filled, since they show the settled QuesScore and score.
// The pending_ check lets a waiting wrong answer through once.
void GameController::ShowWrongAnswerPanel() {
  if (pending_ != Pending::Wrong) return;
  pending_ = Pending::None;
  context_.Play(QStringLiteral("button_2"));
  ScoreWrong();
  const LevelInPlay& level = context_.level;
  const QString answer = Answer.value(Index());
  CreditText->SetText(RunningCredits());
  if (answer.isEmpty()) {
    WrongMissingPanel_CreditEarnedText->SetText(Bold(QStringLiteral("Credits Earned: "), level.QuesScore));
    WrongMissingPanel_CreditLevelCreditsText->SetText(Bold(QStringLiteral("Voyage Credits: "), level.score));
    WrongAnswerMissingPanel->Show();
  } else {
    OnIncorrectQuesCreditText->SetText(Bold(QStringLiteral("Credits Earned: "), level.QuesScore));
    InCorrectAnsText->SetText(answer);
    OnIncorrectCreditText->SetText(Bold(QStringLiteral("Voyage Credits: "), level.score));
    WrongAnswerPanel->Show();
  }
  // The lost question's review record.
  review_.QuestionUsedPinchMode = QuestionUsedPinchMode;
  if (const Node* played = toc_.Played())
    review_.CreateJsonNodeIntoList(*played,
                                   {toc_.Imagename, toc_.ImageIndex, toc_.View.value(toc_.ImageIndex)});
}

void GameController::EndStreaks() {
  context_.level.CorrectAnsCount = 0;
  context_.level.WrongAnsCount = 0;
}

// Scores at once instead of through pending_, so leaving while the panel is open adds no second
// record. The whole limit counts as time used. Outside the course a partly solved question loses
// the marks of its missing defects, and one with nothing found gets 0.
void GameController::ShowTimeIsUpPanel() {
  // A countdown restarted by a closing panel cannot end a question that is already over.
  if (!questionOpen_ || left_) return;
  LevelInPlay& level = context_.level;
  questionOpen_ = false;
  defectcorrected = 0;
  EndStreaks();
  timer_.StopTimer();
  context_.Play(QStringLiteral("time_is_up"));
  ifTimerOver = true;
  level.CompTimeinQue = timer_.limitedTimeSec;
  const int found = level.defectsFoundCount, defects = Defects.value(Index());
  const QuestionMarks marks = Marks();
  if (marks.course) {
    graderight = found > 0;
    level.QuesScore = marks.Fresh(found, level.HintCount, level.AttemptCount);
  } else if (found > 0 && found < defects) {
    graderight = true;
    level.QuesScore -= marks.perDefect * (defects - found);
  } else {
    graderight = found > 0;
    level.QuesScore = 0;
  }
  level.QuesScore = std::max(0, level.QuesScore);
  level.score += level.QuesScore;
  submitYourAns();
  TimeOutQuesCreditText->SetText(QStringLiteral("Credits Earned: %1").arg(level.QuesScore));
  TimeOutCreditText->SetText(QStringLiteral("Voyage Credits: %1").arg(level.score));
  CreditText->SetText(RunningCredits());
  QuesTimeOutPanel->Show();
}

// A skip is booked before the panel opens, with 0 credits and the time used so far. Clearing
// questionOpen_ first keeps the timer and a second tap from ending the same question again.
void GameController::ShowSkipPanel() {
  if (!questionOpen_ || !playStarted_ || Covered() || left_) return;
  LevelInPlay& level = context_.level;
  questionOpen_ = false;
  ButtonSkip->SetInteractable(false);
  EndStreaks();
  ++level.numberOfQuestionsSkipped;
  timer_.StopTimer();
  defectcorrected = 0;
  graderight = "skip";
  ifSkipped = true;
  level.CompTimeinQue = timer_.limitedTimeSec - timer_._seconds;
  level.QuesScore = 0;
  submitYourAns();
  context_.Play(QStringLiteral("button_2"));
  SkipText->SetText(toc_.isLastQuestion ? QStringLiteral("No credits for this one. That was the last photo: "
                                                         "your result comes next.")
                                        : QStringLiteral("No credits for this one. On to the next photo."));
  SkipPanel->Show();
}

void GameController::HideSkipPanel() {
  if (!Open(*SkipPanel)) return;
  context_.Play(QStringLiteral("button_1"));
  SkipPanel->Hide();
  toc_.SkipQuestion();
}

// Needs an open, uncovered question, a running countdown and the consent of CanFreeze. The use is
// counted in quefreezcount, which goes into the question's record.
void GameController::ShowFreezePanel() {
  if (!questionOpen_ || !playStarted_ || Covered() || !freezer_.CanFreeze() || !timer_.IsOn()) return;
  freezer_.OnClickFreez();
  ++context_.level.quefreezcount;
  context_.Play(QStringLiteral("button_2"));
  // The frozen photo is hidden and the level falls silent; the stored switches stay as they are.
  if (GameData* gd = GameData::Instance()) gd->switches()->Quiet(true);
  FreezePanel->Show();
}

void GameController::HideFreezePanel() {
  if (!Open(*FreezePanel)) return;
  context_.Play(QStringLiteral("button_1"));
  // StartTimer refuses while the panel counts as open, so Hide() must come first, and the freeze
  // flag is dropped before the countdown is asked to go on.
  FreezePanel->Hide();
  TimerController::_isFreez = false;
  StartTimer();
  if (GameData* gd = GameData::Instance()) gd->switches()->Quiet(false);
}

void GameController::CloseAnswer(Panel& panel) {
  context_.Play(QStringLiteral("button_1"));
  panel.Hide();
}

// The Open check here and in the other close handlers lets a panel advance the level once, however
// often its button is tapped. Right answers move on through ShowResult and CallNewQues; wrong,
// timed-out and skipped ones use SkipQuestion.
void GameController::HideRightAnswerPanel() {
  if (!Open(*RightAnswerPanel)) return;
  CloseAnswer(*RightAnswerPanel);
  toc_.ShowResult();
  toc_.CallNewQues();
}

void GameController::HideMissingAnswerPanel() {
  if (!Open(*AnswerMissingPanel)) return;
  CloseAnswer(*AnswerMissingPanel);
  toc_.ShowResult();
  toc_.CallNewQues();
}

void GameController::HideWrongAnswerPanel() {
  if (!Open(*WrongAnswerPanel)) return;
  CloseAnswer(*WrongAnswerPanel);
  toc_.SkipQuestion();
}

void GameController::HideMissingWrongAnswerPanel() {
  if (!Open(*WrongAnswerMissingPanel)) return;
  CloseAnswer(*WrongAnswerMissingPanel);
  toc_.SkipQuestion();
}

void GameController::HideTimeOutPanel() {
  if (!Open(*QuesTimeOutPanel)) return;
  CloseAnswer(*QuesTimeOutPanel);
  toc_.SkipQuestion();
}

// Nothing is scored here, since ShowTimeIsUpPanel has already booked the question.
void GameController::ShowAnswerPanel() {
  // The answer is read from the time-out panel, which it replaces; closing it moves on.
  if (!Open(*QuesTimeOutPanel)) return;
  timer_.StopTimer();
  context_.Play(QStringLiteral("button_2"));
  TimeOutAnsText->SetText(Answer.value(Index()));
  QuesTimeOutPanel->Hide();
  AnswerPanel->Show();
}

void GameController::HideAnswerPanel() {
  if (!Open(*AnswerPanel)) return;
  CloseAnswer(*AnswerPanel);
  toc_.SkipQuestion();
}

// One press handles one thing, as the first match returns. On the ready panel the back key starts
// play rather than leaving. Panels close through their own handlers, so their sounds, guards and
// next steps are the same as for a tap. onBackUnhandled runs only when nothing above it took the
// press.
void GameController::Back() {
  if (reviewScreen_->ReviewCanvas->active()) return reviewScreen_->DisableReviewPanel();
  if (Open(*ReadyPanel)) return HideReadyPanel();
  if (toc_.IsZoomInOpen && toc_.zoomView.close) return toc_.zoomView.close();
  if (Open(*DummyImage))
    return Voyage6Anim->active() ? OffDummyAnimationVoyage6() : OffDummyAnimationVoyage1();
  if (Open(*QuesTimeOutPanel)) return HideTimeOutPanel();
  if (Open(*AnswerPanel)) return HideAnswerPanel();
  if (Open(*WrongAnswerPanel)) return HideWrongAnswerPanel();
  if (Open(*RightAnswerPanel)) return HideRightAnswerPanel();
  if (Open(*AnswerMissingPanel)) return HideMissingAnswerPanel();
  if (Open(*WrongAnswerMissingPanel)) return HideMissingWrongAnswerPanel();
  if (Open(*hints_->HintPanel)) return hints_->HideHintPanel();
  if (Open(*SkipPanel)) return HideSkipPanel();
  if (Open(*DefectPanel)) return HideDefectPanel();
  if (Open(*FreezePanel)) return HideFreezePanel();
  if (onBackUnhandled) onBackUnhandled();
}

void GameController::Update() {
  if (context_.device.BackPressed()) Back();
}

// Appends the current question's record. Before the call graderight, QuesScore and CompTimeinQue
// must be set, and the index must still point at the question. The first call makes the
// placeholder with score 0 and the second discards it, so 30 placeholder seconds followed by an
// 18-second question leave 18 in CompTimeinLevel, not 48.
void GameController::submitYourAns() {
  LevelInPlay& level = context_.level;
  ++count;
  if (count == 2) {
    // The first real record drops the placeholder, with its time and any bonus it carried.
    level.CompTimeinLevel = 0;
    level.TempCollectBonus = 0;
    level.quizQuestionListAnsforSubmit = Json::array();
  }
  const int i = Index();
  AnswerRecord record;
  const QuestionMarks marks = Marks();
  record.bonus = marks.course ? CourseQuestionBonus(marks, level.CompTimeinQue, level.QuesScore, queMaxMarks)
                              : QuestionBonus(marks, level.CompTimeinQue, level.QuesScore, level.AttemptCount,
                                              level.HintCount, LevelAttempt(), level.defectsFoundCount);
  if (record.bonus > 0) {
    TempBonus = record.bonus;
    level.TempCollectBonus += record.bonus;
  }
  record.name = toc_.targetDataList.value(i);
  record.answer = Answer.value(i);
  record.graderight = graderight;
  record.wrongAttemptsCount = level.AttemptCount;
  record.score = count == 1 ? 0 : level.QuesScore;
  record.hintsUsedCount = level.HintCount;
  record.gameFreezeCount = level.quefreezcount;
  record.defectsFoundCount = level.defectsFoundCount;
  record.totalDefectsCount = Defects.value(i);
  record.ifSkipped = ifSkipped;
  record.ifTimerOver = ifTimerOver;
  record.duration = level.CompTimeinQue;
  record.quesType = toc_.queType;
  level.CompTimeinLevel += level.CompTimeinQue;
  level.quizQuestionListAnsforSubmit.push_back(record.ToJson());
  // Both flags describe a single record, so they are cleared once it has been written; a caller
  // sets the one it needs just before.
  ifSkipped = false;
  ifTimerOver = false;
}

// IsGameStarted is set in StartGame, after the ready panel and any tutorial, so it is checked as
// well as playStarted_.
bool GameController::AttemptOpen() const {
  return !left_ && playStarted_ && !result_->Shown() && context_.level.IsGameStarted;
}

// Books an abandoned attempt once: left_ is set first, which turns away further calls and keeps
// the timer from restarting. CancelInvoke drops the delayed answer panels, so a waiting right or
// wrong answer is scored here directly. A question still open becomes a skip with 0, and one
// already scored behind its panel adds no record.
void GameController::SaveOnLeave(bool quitting) {
  LevelInPlay& level = context_.level;
  if (!AttemptOpen()) return;
  left_ = true;
  if (quitting) level.IsOnGAmeQuit = true;
  CancelInvoke();
  timer_.StopTimer();
  if (pending_ == Pending::Right) {
    ScoreRight();
  } else if (pending_ == Pending::Wrong) {
    ScoreWrong();
  } else if (questionOpen_) {
    graderight = "skip";
    ifSkipped = true;
    level.QuesScore = 0;
    level.CompTimeinQue = timer_.limitedTimeSec - timer_._seconds;
    submitYourAns();
  }
  pending_ = Pending::None;
  questionOpen_ = false;
  level.quizstate = QStringLiteral("finished");
  // Reaching the pass mark exactly is a pass: a score of 60 against 60 takes the second branch.
  // There the score is cleared only after the save.
  if (level.PassingScore > float(level.score)) {
    context_.results.SaveFaileLevelData();
  } else {
    context_.results.SaveGameClearData();
    level.score = 0;
  }
}

// The three mode setters store 0 for portrait, 1 for landscape left and 2 for landscape right, and
// emit layoutChanged even when the mode is unchanged.
void GameController::OnPortraitMode() {
  landscapemode_ = 0;
  Q_EMIT layoutChanged();
}

void GameController::OnLanscapeLeftMode() {
  landscapemode_ = 1;
  Q_EMIT layoutChanged();
}

void GameController::OnLanscapeRighttMode() {
  landscapemode_ = 2;
  Q_EMIT layoutChanged();
}

}  // namespace km
