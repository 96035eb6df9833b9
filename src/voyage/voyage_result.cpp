/*
 * Judges a finished level once, by score against passing score, then stops the timer, books the
 * attempt, fills the labels and shows one ending. The ending is a pass panel, a fail panel or the
 * volume-clear sequence, unless a courseResult callback is set, which then gets the figures in
 * place of the panel. State is shared through the controller's context: the level in play, the
 * progress and the store. The click handlers run afterwards and leave by loading a scene, having
 * first stored the PageNum it is to open.
 */
#include "voyage/voyage_result.h"

#include "platform/engine.h"
#include "platform/store.h"
#include "state/level_play.h"
#include "state/level_results.h"
#include "state/progress.h"
#include "state/store_arrays.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"

namespace km {
namespace {

// Seven significant digits hide float noise: 0.1f prints as 0.1, and 12.0f as 12 without a decimal
// point.
QString Number(float value) { return QString::number(value, 'g', 7); }

// A zero count reads as a dash: 0 gives "Correct Answers: -" and 3 gives "Correct Answers: 3".
QString OrDash(const QString& caption, float value) {
  return value == 0 ? caption + QStringLiteral("-") : caption + Number(value);
}

}  // namespace

VoyageResult::VoyageResult(GameController& controller) : QObject(&controller), gc_(controller) {}

bool VoyageResult::Shown() const { return ended_; }

void VoyageResult::ShowResult() {
  // Events before the last question are ignored, and so are repeats. Nothing sets ended_ back to
  // false, so one object books at most one ending.
  if (!gc_.toc().isLastQuestion || ended_) return;
  ended_ = true;
  const LevelInPlay& level = gc_.context().level;
  // Reaching the passing score exactly is a pass: with 70 needed, 70 clears and 69 fails.
  if (level.PassingScore > float(level.score))
    ShowFailLevelPanel();
  else
    ShowClearLevelPanel();
}

void VoyageResult::Counts() {
  LevelInPlay& level = gc_.context().level;
  // The level's review records are joined; the Review button shows when there is at least one.
  level.TotalNumberMisclicksForReview = gc_.review().GetReviewDataIntoJsonNode();
  CorrectAnswers->SetText(OrDash(QStringLiteral("Correct Answers: "), level.correctAns));
  IncorrectAnswers->SetText(OrDash(QStringLiteral("Incorrect Answers: "), level.wrongAnsss));
  SkippedQuestions->SetText(
      OrDash(QStringLiteral("Skipped Questions: "), float(level.numberOfQuestionsSkipped)));
  ReviewButton->SetVisible(level.TotalNumberMisclicksForReview != 0);
}

void VoyageResult::ShowClearLevelPanel() {
  const VoyageContext& context = gc_.context();
  LevelInPlay& level = context.level;
  context.Play(QStringLiteral("voyage_pass"));
  gc_.timer().StopTimer();
  level.FreezeCount = 0;
  context.Play(QStringLiteral("game_clear"));
  auto view = context.progress.View(level.selectedVol);
  const int i = level.selectedLev - 1;
  int bonus = 0;
  // The bonus is settled before the booking below. Attempt counts of 0 or 1 earn it, 2 or more do
  // not, and without a view or a reachable entry it stays 0. Levels count from 1 and the array
  // from 0, so level 3 reads entry 2.
  if (view && Reach(view->attempts, i) && view->attempts[i] < 2)
    bonus = Progress::Round(level.TempCollectBonus);
  // Copied because level.score is zeroed before courseResult is called.
  const int credits = level.score;
  level.shareLevelText = QString::number(level.selectedLev);
  ClearLevelNumText->SetText(
      QStringLiteral("You have successfully completed the Voyage %1.").arg(level.selectedLev));
  TotalQuesClearText->SetText(QStringLiteral("Total Questions: %1").arg(level.numberOfQuestions));
  EarnedCredits->SetText(QStringLiteral("Voyage Credits: %1").arg(credits + bonus));
  BonusEarned->SetText(bonus == 0 ? QStringLiteral("Bonus Credits: -")
                                  : QStringLiteral("Bonus Credits: %1").arg(bonus));
  CreditsEarned->SetText(credits == 0 ? QStringLiteral("Credits Earned: -")
                                      : QStringLiteral("Credits Earned: %1").arg(credits));
  Counts();
  // The booking marks the level cleared, adds the bonus and queues the attempt before it shows.
  context.results.SaveGameClearData();
  level.score = 0;
  // The total comes first: 80 credits with a bonus of 15 are passed as 95, 80, the passing score
  // and 15.
  if (courseResult) return courseResult(true, credits + bonus, credits, level.PassingScore, bonus);
  const bool volumeClear = view && view->volumeClear;
  if (volumeClear) {
    congoGameClearPanel->SetActive(true);
    // The delays are chained, so the final panel comes 3.3 after the congratulation, which stays
    // up until then.
    gc_.Invoke(QStringLiteral("HideResultPanel"), 3.0, [this] {
      gc_.Invoke(QStringLiteral("ShowGameClearPanel"), 0.3, [this] {
        gc_.context().Play(QStringLiteral("volume_clear"));
        congoGameClearPanel->SetActive(false);
        GameClearPanel->Show();
        ParticleFX->Show();
      });
    });
    return;
  }
  ClearLevelPanel->Show();
  ParticleFX->Show();
}

void VoyageResult::ShowFailLevelPanel() {
  const VoyageContext& context = gc_.context();
  LevelInPlay& level = context.level;
  context.Play(QStringLiteral("voyage_fail"));
  gc_.timer().StopTimer();
  level.FreezeCount = 0;
  // Set ahead of the booking call, so whatever that reads from the level already says finished.
  level.quizstate = QStringLiteral("finished");
  context.results.SaveFaileLevelData();
  context.Play(QStringLiteral("time_is_up"));
  FailedLevelNumText->SetText(QStringLiteral("Unsuccessful Attempt!"));
  EarnedCredits->SetText(QStringLiteral("Voyage Credits: %1").arg(level.score));
  CreditsEarned->SetText(QStringLiteral("Credits Earned: %1").arg(level.score));
  TotalQuesClearText->SetText(QStringLiteral("Total Questions: %1").arg(level.numberOfQuestions));
  Counts();
  if (courseResult) return courseResult(false, level.score, level.score, level.PassingScore, 0);
  FailedLevelPanel->Show();
}

// Differs from going on only by the replay flag, which must be set before the scene reloads.
void VoyageResult::OnClickRetry() {
  gc_.context().progress.Isreplay = true;
  OnClickNextLevel();
}

void VoyageResult::OnClickNextLevel() {
  const VoyageContext& context = gc_.context();
  LevelInPlay& level = context.level;
  context.Play(QStringLiteral("button_1"));
  level.score = 0;
  level.CompTimeinLevel = 0;
  if (auto view = context.progress.View(level.selectedVol);
      view && Reach(view->attempts, level.selectedLev - 1)) {
    // Going from 1 to 2 here ends the level's claim to a bonus in ShowClearLevelPanel.
    ++view->attempts[level.selectedLev - 1];
    StoreArrays::SetIntArray(context.store, view->keys.attempts, view->attempts);
  }
  context.store.SetInt(QStringLiteral("PageNum"), 5);
  gc_.engine().LoadScene(gc_.engine().SceneName());
}

// Unlike OnClickNextLevel, this leaves the attempt count as it is.
void VoyageResult::OnClearHomeButton() {
  gc_.context().Play(QStringLiteral("button_1"));
  gc_.context().store.SetInt(QStringLiteral("PageNum"), 3);
  gc_.engine().LoadScene(QStringLiteral("Home"));
}

void VoyageResult::OnClickExit() {
  gc_.context().Play(QStringLiteral("button_2"));
  // The page is named here: the one stored since the level began opens nothing, and the home
  // scene would stay on its splash.
  gc_.context().store.SetInt(QStringLiteral("PageNum"), 2);
  gc_.engine().LoadScene(QStringLiteral("Home"));
  gc_.context().level.score = 0;
}

}  // namespace km
