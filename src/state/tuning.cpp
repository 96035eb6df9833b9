/*
 * Holds the starting values of the level tuning and finds entries in it. Level and question type
 * numbers count from 1 while the lists count from 0, so the lookups here subtract one.
 */
#include "state/tuning.h"

namespace km {
namespace {

QStringList Repeat(const QString& text, int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list.append(text);
  return list;
}

}  // namespace

Tuning::Tuning() {
  // The lists start at different lengths, 10, 20 and 34, until ResetTuningArrays gives these seven
  // one common length.
  PassingPercentage = bonus_percentage = no_of_pause_allowed = QList<int>(10, 0);
  question_timer = max_question_timer = bonus_time = QList<int>(20, 0);
  max_mark_question = QList<int>(34, 0);
  LevelCourseIdArray = LevelQuizIdArray = QStringList(10, QString());
  Vol1_Lev_Name = {"Voyages 1", "Voyage 2", "Voyage 3", "Voyage 4", "Voyage 5",
                   "Voyages 6", "Voyage 7", "Voyage 8", "Voyage 9", "Voyage 10"};
  Vol1_Lev_Short_Name = {"1", " 2", " 3", "4", "5", "6", " 7", " 8", "9", "10"};
  for (int i = 1; i <= 10; ++i) {
    Vol2_Lev_Name.append(QStringLiteral("Voyage %1").arg(i));
    Vol2_Lev_Short_Name.append(QString::number(i));
  }
  Vol3_Lev_Name = {"Voyage 1",  "Voyage 2A", "Voyage 2B ", "Voyage 3A", "Voyage 3B",
                   "Voyage 3C", "Voyage 4",  "Voyage 5",   "Voyage 6",  "Voyage 7"};
  Vol3_Lev_Short_Name = {"1", "2A", "2B", "3A", "3B", "3C", "4", "5", "6", "7"};
  Vol1Lev_Asset_Url = Vol2Lev_Asset_Url = Vol3Lev_Asset_Url = Repeat(QString(""), 10);
}

const Volume3_Lev* Tuning::Vol3Level(int level) const {
  return level >= 1 && level <= vol3Data.size() ? &vol3Data[level - 1] : nullptr;
}

// The pointer leads into vol3Data, so it must not be kept once that list changes.
const Volume3_Lev_question_type* Tuning::Vol3Type(int level, int type) const {
  const Volume3_Lev* record = Vol3Level(level);
  return record ? record->questiontype_config.ForType(type) : nullptr;
}

int Tuning::GlobalIndex(int volume, int level) const {
  // A missing count reads as 0. With counts 5 and 4, level 2 of volume 3 has index 2 + 5 + 4 - 1 =
  // 10. The level is not checked against its volume.
  const int c0 = LevelCountFromSerevr.value(0), c1 = LevelCountFromSerevr.value(1);
  switch (volume) {
    case 2:
      return level + c0 - 1;
    case 3:
      return level + c0 + c1 - 1;
    default:
      return level - 1;
  }
}

void Tuning::ResetShortNames() {
  Vol1_Lev_Short_Name = Vol2_Lev_Short_Name = {"1", " 2", " 3", "4", "5", "6", " 7", " 8", "9", "10"};
  Vol3_Lev_Short_Name = {"1", "2L", "2B", "3L", "3B", "3PL", "4", "5", "6", "7"};
}

void Tuning::ResetTuningArrays() {
  // Earlier values are dropped, so TotalLevels must be set before this call and the tuning filled
  // in after it.
  PassingPercentage = bonus_percentage = no_of_pause_allowed = question_timer = max_question_timer =
      bonus_time = max_mark_question = QList<int>(TotalLevels, 0);
}

}  // namespace km
