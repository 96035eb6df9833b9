/*
 * Keeps the progress of three volumes in memory and books cleared and failed attempts into it.
 * View gathers references to one volume's lists, totals and store keys, so the same rules serve
 * all three and an assignment through a view changes Progress itself. Booking first rereads the
 * best credits from the store, then changes memory and writes back only the times; storing the
 * credits, bonuses and volume totals is left to the caller. Reload replaces the lists with the
 * stored ones, and the clear counts are worked out separately from the cleared flags.
 */
#include "state/progress.h"

#include <cmath>

#include "platform/store.h"
#include "state/store_arrays.h"

namespace km {

// These lengths hold only until Reload or a score card replaces the lists, so code that indexes
// them must check the size or call Reach.
Progress::Progress()
    : ClearLevelScores(10, 0),
      ClearLevelScores_Vol2(10, 0),
      ClearLevelScores_Vol3(10, 0),
      Bonus_Credits(10, 0),
      Bonus_Credits_Vol2(10, 0),
      Bonus_Credits_Vol3(10, 0),
      LevelAttempts(12, 0),
      LevelAttempts_Vol2(10, 0),
      LevelAttempts_Vol3(10, 0),
      TimeTakeninlevel(10, 0),
      TimeTakeninlevel_Vol2(10, 0),
      TimeTakeninlevel_Vol3(10, 0),
      tobesynced_Vol1(10, false),
      tobesynced_Vol2(10, false),
      tobesynced_vol3(10, false),
      isLevClear_vol1(10, false),
      isLevClear_vol2(10, false),
      isLevClear_vol3(10, false),
      noofQuestionCorrect(13, 0) {}

// A volume outside 1 to 3 falls back to volume 1's keys, whereas View returns nothing for it. The
// strings in each row are matched to the VolumeKeys fields by position alone, so a new field must
// be added at the same place in all three rows.
const VolumeKeys& Progress::Keys(int volume) {
  static const VolumeKeys keys[] = {
      {"LevelAttemps", "BonusCredits", "TotalBonusCredits", "LevelScores", "comtimelevel", "LevStatusVol1",
       "tobesynced_Vol1"},
      {"LevelAttempts_Vol2", "BonusCredits_Vol2", "TotalBonusCredits_Vol2", "LevelScores_Vol2",
       "timetakeninlevel_Vol2", "LevStatusVol2", "tobesynced_Vol2"},
      {"LevelAttempts_Vol3", "Bonus_Credits_Vol3", "Total_Bonus_Credits_Vol3", "clearLevelScores_vol3",
       "TimeTakeninlevel_Vol3", "LevStatusVol3", "tobesynced_vol3"}};
  return keys[volume >= 1 && volume <= 3 ? volume - 1 : 0];
}

// The view refers to this object's members and must not outlive it. Copying a view copies the
// references, not the lists.
std::optional<VolumeView> Progress::View(int volume) {
  switch (volume) {
    case 1:
      return VolumeView{1,
                        ClearLevelScores,
                        Bonus_Credits,
                        LevelAttempts,
                        TimeTakeninlevel,
                        Total_Bonus_Credits,
                        tobesynced_Vol1,
                        isLevClear_vol1,
                        isVol1Clear,
                        totalClearLvl_vol1,
                        Keys(1)};
    case 2:
      return VolumeView{2,
                        ClearLevelScores_Vol2,
                        Bonus_Credits_Vol2,
                        LevelAttempts_Vol2,
                        TimeTakeninlevel_Vol2,
                        Total_Bonus_Credits_Vol2,
                        tobesynced_Vol2,
                        isLevClear_vol2,
                        isVol2Clear,
                        totalClearLvl_vol2,
                        Keys(2)};
    case 3:
      return VolumeView{3,
                        ClearLevelScores_Vol3,
                        Bonus_Credits_Vol3,
                        LevelAttempts_Vol3,
                        TimeTakeninlevel_Vol3,
                        Total_Bonus_Credits_Vol3,
                        tobesynced_vol3,
                        isLevClear_vol3,
                        isVol3Clear,
                        totalClearLvl_vol3,
                        Keys(3)};
    default:
      return std::nullopt;
  }
}

// The distance from the floor decides: 2.4 lies 0.4 above 2 and gives 2, and -2.6 lies 0.4 above
// -3 and gives -3. ScoreCard rounds halves differently, to the even neighbour.
int Progress::Round(float value) {
  const float f = std::floor(value);
  return int(value - f < 0.5f ? f : std::ceil(value));
}

std::optional<float> Progress::BookClear(KeyValueStore& store, VolumeView view, int i, int credits,
                                         int seconds, bool firstAttempt) {
  // The stored credits replace those in memory, so an earlier booking must have been stored by now
  // or it is lost here.
  view.best = StoreArrays::GetFloatArray(store, view.keys.best);
  if (!Reach(view.best, i) || !Reach(view.cleared, i)) return std::nullopt;
  // Both old values must be read before the writes below, as the volume total depends on them.
  const float old = view.best[i];
  const bool wasCleared = view.cleared[i];
  const bool improved = firstAttempt || old < float(credits);
  if (improved) {
    view.best[i] = float(credits);
    // The whole list is written back, so it is reread first to keep the other levels' stored
    // times. Reach can't refuse here, since the same index passed above.
    view.time = StoreArrays::GetIntArray(store, view.keys.time);
    Reach(view.time, i);
    view.time[i] = seconds;
    StoreArrays::SetIntArray(store, view.keys.time, view.time);
  }
  view.cleared[i] = true;
  int& volumeScore = VolumeScores[view.volume - 1];
  std::optional<float> total;
  // Credits from failed attempts were never in the volume total, so a first clear adds the full
  // best. If a failure left 6 and a replay clears with 4, the best stays 6 and 6 is added. With a
  // total of 30, improving a cleared level from 5 to 8 gives 30 - 5 + 8 = 33.
  if (!wasCleared)
    total = float(volumeScore) + view.best[i];
  else if (improved)
    total = float(volumeScore) - old + view.best[i];
  // The volume keeps a whole number while the caller gets the unrounded total: 10 with a level
  // going from 2.5 to 4 returns 11.5 and keeps 12.
  if (total) volumeScore = Round(*total);
  return total;
}

void Progress::BookFail(KeyValueStore& store, VolumeView view, int i, int score, int seconds) {
  view.best = StoreArrays::GetFloatArray(store, view.keys.best);
  if (!Reach(view.best, i) || !Reach(view.bonus, i)) return;
  // The level's bonus is dropped on any failure, whether or not the score improves.
  view.bonus[i] = 0;
  if (view.best[i] < float(score)) {
    view.best[i] = float(score);
    view.time = StoreArrays::GetIntArray(store, view.keys.time);
    Reach(view.time, i);
    view.time[i] = seconds;
    StoreArrays::SetIntArray(store, view.keys.time, view.time);
  }
}

namespace {

// An empty list counts as all true.
bool AllTrue(const QList<bool>& flags) {
  for (bool flag : flags)
    if (!flag) return false;
  return true;
}

}  // namespace

bool Progress::vol1Clear() { return isVol1Clear = AllTrue(isLevClear_vol1); }
bool Progress::Vol2Clear() { return isVol2Clear = AllTrue(isLevClear_vol2); }
bool Progress::Vol3Clear() { return isVol3Clear = AllTrue(isLevClear_vol3); }

// A volume whose flag is false is skipped: it adds nothing to totalClearVol, and its own clear
// flag and count keep their earlier values.
void Progress::calAllLevAndValStatus(bool firmUser, const QList<int>& levelCounts, bool vol1, bool vol2,
                                     bool vol3) {
  totalClearVol = 0;
  // Each volume is counted as clear at first and taken back at its first uncleared level. For
  // flags true, false, true, false the total goes up by 1, drops back at index 1 and isn't touched
  // at index 3, and clearCount ends at 2. With n of 0 the volume stays counted as clear.
  auto count = [this](const QList<bool>& cleared, qsizetype n, bool& volumeClear, int& clearCount) {
    volumeClear = true;
    ++totalClearVol;
    clearCount = 0;
    for (qsizetype i = 0; i < std::min(n, cleared.size()); ++i) {
      if (cleared[i]) {
        ++clearCount;
      } else if (volumeClear) {
        volumeClear = false;
        --totalClearVol;
      }
    }
  };
  if (vol1)
    count(isLevClear_vol1, firmUser ? isLevClear_vol1.size() : levelCounts.value(0), isVol1Clear,
          totalClearLvl_vol1);
  if (vol2) count(isLevClear_vol2, isLevClear_vol2.size(), isVol2Clear, totalClearLvl_vol2);
  if (vol3) count(isLevClear_vol3, isLevClear_vol3.size(), isVol3Clear, totalClearLvl_vol3);
}

void Progress::Reload(const KeyValueStore& store) {
  for (int v = 1; v <= 3; ++v) {
    VolumeView view = *View(v);
    view.best = StoreArrays::GetFloatArray(store, view.keys.best);
    view.bonus = StoreArrays::GetFloatArray(store, view.keys.bonus);
    view.attempts = StoreArrays::GetIntArray(store, view.keys.attempts);
    view.time = StoreArrays::GetIntArray(store, view.keys.time);
    view.bonusTotal = store.GetFloat(view.keys.bonusTotal);
    view.tobesynced = StoreArrays::GetBoolArray(store, view.keys.tobesynced);
    const QStringList status = StoreArrays::GetStringArray(store, view.keys.status);
    // The longer of the two lists sets the size so that every status index fits: 7 credits and 10
    // statuses make 10 flags. Only the exact text "Finished" counts as cleared.
    view.cleared = QList<bool>(std::max<qsizetype>(view.best.size(), status.size()), false);
    for (qsizetype i = 0; i < status.size(); ++i) view.cleared[i] = status[i] == QStringLiteral("Finished");
  }
  VolumeScores = StoreArrays::GetIntArray(store, QStringLiteral("VolumeScores"));
  // Booking indexes this list by volume - 1 without a check, so it must have three entries even if
  // fewer were stored.
  VolumeScores.resize(3);
  TotalScore_Vol2 = store.GetFloat(QStringLiteral("TotalScore_Vol2"));
}

void Progress::SaveMarks(KeyValueStore& store) {
  for (int v = 1; v <= 3; ++v) {
    VolumeView view = *View(v);
    StoreArrays::SetBoolArray(store, view.keys.tobesynced, view.tobesynced);
  }
}

}  // namespace km
