#pragma once
// Every volume's progress arrays and the rules that book into them, written once over a view of
// one volume's arrays and keys.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace km {

class KeyValueStore;

/// The store keys of one volume's progress.
struct VolumeKeys {
  QString attempts, bonus, bonusTotal, best, time, status, tobesynced;
};

/// One volume's arrays, by reference into `Progress`.
struct VolumeView {
  int volume;
  QList<float>& best;
  QList<float>& bonus;
  QList<int>& attempts;
  QList<int>& time;
  float& bonusTotal;
  QList<bool>& tobesynced;
  QList<bool>& cleared;
  bool& volumeClear;
  int& clearCount;
  const VolumeKeys& keys;
};

/// Per-volume progress: best credits, bonus, attempts, times, cleared and unsent flags, and totals.
class Progress {
 public:
  Progress();

  /// Volume 1, 2 or 3; nothing for any other.
  std::optional<VolumeView> View(int volume);
  static const VolumeKeys& Keys(int volume);

  /// Halves go up: 2.5 is 3, -2.5 is -2.
  static int Round(float value);

  /// Books a cleared attempt worth `credits` at level index `i`. A first attempt always sets the
  /// level's credits and time, a replay only when it scores strictly more. A level cleared for the
  /// first time adds its whole best credits to the volume; an improved cleared level adds the gain.
  /// Returns the volume's new working total when it changed.
  std::optional<float> BookClear(KeyValueStore& store, VolumeView view, int i, int credits, int seconds,
                                 bool firstAttempt);
  /// Books a failed attempt: a strictly better score becomes the level's best credits and time; the
  /// volume's credits, the status and the cleared flags stay.
  void BookFail(KeyValueStore& store, VolumeView view, int i, int score, int seconds);

  bool vol1Clear();
  bool Vol2Clear();
  bool Vol3Clear();
  /// Recounts cleared levels and volumes. `firmUser` counts every Volume 1 entry.
  void calAllLevAndValStatus(bool firmUser, const QList<int>& levelCounts, bool vol1, bool vol2, bool vol3);

  /// Reloads every array and total from the store.
  void Reload(const KeyValueStore& store);
  void SaveMarks(KeyValueStore& store);

  QList<float> ClearLevelScores, ClearLevelScores_Vol2, ClearLevelScores_Vol3;
  QList<float> Bonus_Credits, Bonus_Credits_Vol2, Bonus_Credits_Vol3;
  QList<int> LevelAttempts, LevelAttempts_Vol2, LevelAttempts_Vol3;
  QList<int> TimeTakeninlevel, TimeTakeninlevel_Vol2, TimeTakeninlevel_Vol3;
  float Total_Bonus_Credits = 0, Total_Bonus_Credits_Vol2 = 0, Total_Bonus_Credits_Vol3 = 0;
  QList<bool> tobesynced_Vol1, tobesynced_Vol2, tobesynced_vol3;
  QList<bool> isLevClear_vol1, isLevClear_vol2, isLevClear_vol3;
  bool isVol1Clear = false, isVol2Clear = false, isVol3Clear = false;
  int totalClearLvl_vol1 = 0, totalClearLvl_vol2 = 0, totalClearLvl_vol3 = 0;
  QList<int> VolumeScores{0, 0, 0};
  int totalClearVol = 0;
  QList<int> noofQuestionCorrect;
  float TotalScore_Vol2 = 0;
  bool Isreplay = false;
};

/// Grows `list` so that index `i` exists; a negative index is refused.
template <typename T>
bool Reach(QList<T>& list, int i) {
  if (i < 0 || i > 4096) return false;
  if (list.size() <= i) list.resize(i + 1);
  return true;
}

}  // namespace km
