#pragma once
// The server's tuning per level and the volume configuration, laid out volume after volume.

#include <QList>
#include <QString>
#include <QStringList>

#include "state/volume3.h"

namespace km {

/// Pass marks, timers, marks, penalties, ids and names of every level, as the server configured them.
class Tuning {
 public:
  Tuning();

  /// The index of a volume's level in the arrays laid out volume after volume.
  int GlobalIndex(int volume, int level) const;

  QList<int> PassingPercentage, bonus_percentage, no_of_pause_allowed, question_timer, max_question_timer,
      bonus_time, max_mark_question;
  QStringList LevelCourseIdArray, LevelQuizIdArray;
  QList<int> Hint_use_penalty_Vol1, Hint_use_penalty_Vol2, Wrong_attempt_penalty_Vol1,
      Wrong_attempt_penalty_Vol2;
  QList<bool> CanPlayVol1Lev, CanPlayVol2Lev;
  QList<int> LevelCountFromSerevr{0, 0, 0};
  QStringList VolumeNameFromServer{QString(), QString(), QString()};
  QStringList ImageUrlFromServer{QString(), QString(), QString()};
  bool IsVolume1Exist = false, IsVolume2Exist = false, IsVolume3Exist = false;
  QStringList Vol1_Lev_Name, Vol2_Lev_Name, Vol3_Lev_Name;
  QStringList Vol1_Lev_Short_Name, Vol2_Lev_Short_Name, Vol3_Lev_Short_Name;
  QString Vol1_Asset_Url, Vol2_Asset_Url, Vol3_Asset_Url;
  QString Vol1Lev3_Asset_Url, Vol1Lev4_Asset_Url, Vol1Lev5_Asset_Url;
  QString Vol2Lev1_Asset_Url, Vol2Lev2_Asset_Url, Vol2Lev3_Asset_Url, Vol2Lev4_Asset_Url, Vol2Lev5_Asset_Url;
  QStringList Vol1Lev_Asset_Url, Vol2Lev_Asset_Url, Vol3Lev_Asset_Url;
  int TotalLevels = 10;
  QList<Volume3_Lev> vol3Data;

  /// Volume 3 level `level`'s record, or null when the server configured none.
  const Volume3_Lev* Vol3Level(int level) const;
  /// The settings of question type `type` on Volume 3 level `level`; null when either is unknown.
  const Volume3_Lev_question_type* Vol3Type(int level, int type) const;

  /// The short level codes before the server's configuration replaces them.
  void ResetShortNames();
  /// The seven tuning arrays as the creation step makes them: `TotalLevels` zeros each.
  void ResetTuningArrays();
};

}  // namespace km
