#pragma once
// One question's answer record, as the quiz submission embeds it, and the arithmetic of its bonus.

#include <QString>

#include "platform/json.h"

namespace km {

/// The sixteen members of an answer record, in their order on the wire.
struct AnswerRecord {
  float bonus = 0;
  QString name, answer;
  Json graderight = "false";  // true, false, "skip" or the placeholder's "false"
  int currentpage = 1;
  QString state = QStringLiteral("complete");
  int wrongAttemptsCount = 0, score = 0, hintsUsedCount = 0, gameFreezeCount = 0;
  int defectsFoundCount = 0, totalDefectsCount = 0;
  bool ifSkipped = false, ifTimerOver = false;
  int duration = 0, quesType = 0;

  Json ToJson() const;
};

/// The marks of a question of Volume 1 or 2, read from the level's tuning.
struct QuestionMarks {
  int perDefect = 0, missPenalty = 0, hintPenalty = 0, bonusTime = 0, bonusPercent = 0;
};

/// The bonus of a question on Volumes 1 and 2: earned by a fast first-attempt answer with no miss
/// and no hint that keeps at least one defect's marks.
float QuestionBonus(const QuestionMarks& marks, int seconds, int credits, int misses, int hints,
                    int levelAttempt, int defectsFound);

}  // namespace km
