#pragma once
// One question's answer record, as the quiz submission embeds it, and the arithmetic of its bonus.

#include <QString>

#include "platform/json.h"
#include "state/volume3.h"

namespace km {

/// The sixteen members of an answer record, in their order on the wire. The variant of a question
/// played in one of several is named by its review record.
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

/// The marks of a question: read from the level's tuning on Volumes 1 and 2, from the settings of
/// the question's type on Volume 3.
struct QuestionMarks {
  int perDefect = 0, missPenalty = 0, hintPenalty = 0, bonusTime = 0, bonusPercent = 0;
  /// Volume 3 settles a lost question's credits afresh and pays its bonus on the full marks.
  bool course = false;

  static QuestionMarks Of(const Volume3_Lev_question_type& type);
  /// A lost or timed-out Volume 3 question: what was found, less its hints and misses.
  int Fresh(int found, int hints, int misses) const {
    return found * perDefect - hints * hintPenalty - misses * missPenalty;
  }
};

/// The bonus of a question on Volumes 1 and 2: earned by a fast first-attempt answer with no miss
/// and no hint that keeps at least one defect's marks.
float QuestionBonus(const QuestionMarks& marks, int seconds, int credits, int misses, int hints,
                    int levelAttempt, int defectsFound);
/// The bonus of a question on Volume 3: earned in time with the question's full marks kept, on any
/// attempt.
float CourseQuestionBonus(const QuestionMarks& marks, int seconds, int credits, int maxMarks);

}  // namespace km
