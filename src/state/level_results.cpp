/*
 * Books the end of a level, cleared or failed: it stamps the end time, updates the volume's lists
 * through a view, writes them to the store and passes the attempt to the queue. Levels count from
 * 1 in selectedLev but from 0 in the lists. The score must be final, bonus included, before it is
 * booked, and quizstatus is set before the queue is called.
 */
#include "state/level_results.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/attempt_queue.h"
#include "state/level_play.h"
#include "state/progress.h"
#include "state/session.h"
#include "state/store_arrays.h"
#include "state/tuning.h"

namespace km {

LevelResults::LevelResults(KeyValueStore& store, const Clock& clock, Progress& progress, LevelInPlay& level,
                           const Tuning& tuning, const Session& session, AttemptQueue& queue)
    : store_(store),
      clock_(clock),
      progress_(progress),
      level_(level),
      tuning_(tuning),
      session_(session),
      queue_(queue) {}

void LevelResults::SaveBest(int bonus, bool withBonus) {
  // One best record covers all volumes. A tie keeps the earlier one: with 300 stored, 300 returns
  // here and 301 replaces it.
  if (store_.GetInt("BestLevelScore") >= level_.score) return;
  const int v = level_.selectedVol, i = level_.selectedLev - 1;
  const QStringList& codes = v == 1   ? tuning_.Vol1_Lev_Short_Name
                             : v == 2 ? tuning_.Vol2_Lev_Short_Name
                                      : tuning_.Vol3_Lev_Short_Name;
  store_.SetInt("BestLevelScore", level_.score);
  store_.SetInt("BestLevel", level_.selectedLev);
  // value(i) gives an empty code when the list is too short, where codes[i] would be out of range.
  store_.SetString("levelCode", codes.value(i));
  store_.SetInt("BestVolume", v);
  if (withBonus) store_.SetInt("BestLevelBonus", bonus);
}

void LevelResults::Recount() {
  progress_.calAllLevAndValStatus(session_.InFirm(), tuning_.LevelCountFromSerevr, tuning_.IsVolume1Exist,
                                  tuning_.IsVolume2Exist, tuning_.IsVolume3Exist);
}

void LevelResults::SaveGameClearData() {
  if (onProbe) onProbe();
  level_.endTime = AttemptQueue::ConvertToUnixTimestamp(clock_.Date());
  level_.IsGameStarted = false;
  const int v = level_.selectedVol, i = level_.selectedLev - 1;
  auto view = progress_.View(v);
  if (view && Reach(view->bonus, i) && Reach(view->attempts, i)) {
    const bool first = view->attempts[i] <= 1;
    int bonus = 0;
    // Only a first attempt earns the bonus. With a score of 300 and 40 collected, a first clear
    // books 340; a later clear books 300 and sets the level's bonus to 0.
    if (first) {
      bonus = Progress::Round(level_.TempCollectBonus);
      view->bonus[i] = float(bonus);
      // The sum starts from the stored total rather than the one in memory, and is written back
      // further down.
      view->bonusTotal = store_.GetFloat(view->keys.bonusTotal) + view->bonus[i];
      level_.score += bonus;
    } else {
      view->bonus[i] = 0;
    }
    if (auto total = progress_.BookClear(store_, *view, i, level_.score, level_.CompTimeinLevel, first))
      level_.TotalScore = *total;
    if (!view->volumeClear) {
      if (v == 1) progress_.vol1Clear();
      if (v == 2) progress_.Vol2Clear();
      if (v == 3) progress_.Vol3Clear();
    }
    // LevelScore takes the level's entry in the best list, not this attempt's score.
    level_.LevelScore = Progress::Round(view->best.value(i));
    if (v == 1) store_.SetFloat("TotalScore", level_.TotalScore);
    if (v == 2) store_.SetFloat("TotalScore_Vol2", progress_.TotalScore_Vol2);
    store_.SetFloat(view->keys.bonusTotal, view->bonusTotal);
    StoreArrays::SetIntArray(store_, view->keys.attempts, view->attempts);
    StoreArrays::SetFloatArray(store_, view->keys.best, view->best);
    QStringList status = StoreArrays::GetStringArray(store_, view->keys.status);
    if (v == 3) LogInfo("levstatus3 size " + std::to_string(status.size()));
    Reach(status, i);
    // Null entries become empty strings, so the stored array holds no null.
    for (QString& s : status)
      if (s.isNull()) s = QString("");
    status[i] = QStringLiteral("Finished");
    StoreArrays::SetStringArray(store_, view->keys.status, status);
    StoreArrays::SetFloatArray(store_, view->keys.bonus, view->bonus);
    SaveBest(bonus, true);
    level_.quizstate = QStringLiteral("finished");
    level_.quizstatus = QStringLiteral("completed");
    // The attempt is on disk before anything shows its result.
    queue_.SubmitYourQuiz();
    StoreArrays::SetIntArray(store_, "VolumeScores", progress_.VolumeScores);
  }
  // Cleared only after the queue call, because the queue was given the same Progress. This also
  // runs when the booking above was skipped.
  for (int k = 0; k < 10 && k < progress_.noofQuestionCorrect.size(); ++k)
    progress_.noofQuestionCorrect[k] = 0;
  Recount();
}

// A failed attempt adds no bonus here and writes neither the stored level status nor quizstate,
// but its score can still become the best record through SaveBest.
void LevelResults::SaveFaileLevelData() {
  level_.endTime = AttemptQueue::ConvertToUnixTimestamp(clock_.Date());
  level_.IsGameStarted = false;
  if (onProbe) onProbe();
  const int v = level_.selectedVol, i = level_.selectedLev - 1;
  auto view = progress_.View(v);
  if (view && Reach(view->attempts, i)) {
    progress_.BookFail(store_, *view, i, level_.score, level_.CompTimeinLevel);
    StoreArrays::SetFloatArray(store_, view->keys.best, view->best);
    StoreArrays::SetIntArray(store_, view->keys.attempts, view->attempts);
    SaveBest(0, false);
    level_.quizstatus = QStringLiteral("failed");
    queue_.SubmitYourQuiz();
  }
  for (int k = 0; k < 10 && k < progress_.noofQuestionCorrect.size(); ++k)
    progress_.noofQuestionCorrect[k] = 0;
}

}  // namespace km
