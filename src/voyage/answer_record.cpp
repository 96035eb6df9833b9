/*
 * Turns an answer record into the JSON that the submission embeds and works out a question's
 * bonus. Of converts Volume 3 settings into marks for CourseQuestionBonus to weigh; QuestionBonus
 * applies the stricter rule of Volumes 1 and 2.
 */
#include "voyage/answer_record.h"

namespace km {

Json AnswerRecord::ToJson() const {
  Json record = Json::object();
  // A float member prints with a decimal point, 0.0 included.
  record["bonus"] = JsonFloat(bonus);
  record["name"] = name.toStdString();
  record["answer"] = answer.toStdString();
  record["graderight"] = graderight;
  record["currentpage"] = currentpage;
  record["state"] = state.toStdString();
  record["wrongAttemptsCount"] = wrongAttemptsCount;
  record["score"] = score;
  record["hintsUsedCount"] = hintsUsedCount;
  record["gameFreezeCount"] = gameFreezeCount;
  record["defectsFoundCount"] = defectsFoundCount;
  record["totalDefectsCount"] = totalDefectsCount;
  record["ifSkipped"] = ifSkipped;
  record["ifTimerOver"] = ifTimerOver;
  record["duration"] = duration;
  record["quesType"] = quesType;
  return record;
}

float QuestionBonus(const QuestionMarks& marks, int seconds, int credits, int misses, int hints,
                    int levelAttempt, int defectsFound) {
  if (seconds > marks.bonusTime || credits < marks.perDefect || misses != 0 || hints != 0 ||
      levelAttempt != 1)
    return 0;
  // 10 marks a defect, 3 found and 25 percent give 750 / 100 = 7.5; dividing as float keeps the
  // half.
  return float(marks.perDefect * defectsFound * marks.bonusPercent) / 100.0f;
}

QuestionMarks QuestionMarks::Of(const Volume3_Lev_question_type& type) {
  return {type.max_mark_per_defect, type.wrong_attempt_penalty, type.hint_use_penalty,
          type.bonus_time,          type.bonus_percentage,      true};
}

float CourseQuestionBonus(const QuestionMarks& marks, int seconds, int credits, int maxMarks) {
  // With maxMarks 20, credits of 19 earn nothing; a finish exactly at bonusTime still counts.
  if (seconds > marks.bonusTime || credits < maxMarks) return 0;
  return float(maxMarks * marks.bonusPercent) / 100.0f;
}

}  // namespace km
