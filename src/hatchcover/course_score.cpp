/*
 * Keeps the score of the current question and the running totals of the level. NewQuestion must
 * come first, since it clears the question's counters and sets its marks; RightTag then adds
 * credits, and Judged or Unanswered closes the question before Record reads it. Answer streaks
 * live in the shared LevelInPlay, outside this object.
 */
#include "hatchcover/course_score.h"

#include "state/level_play.h"
#include "state/volume3.h"
#include "voyage/answer_record.h"

namespace km {

void CourseScore::NewQuestion(int type, int totalDrags, const QString& id,
                              const Volume3_Lev_question_type& settings) {
  quesType = type;
  TotalDrags = totalDrags;
  que_id = id;
  timeTaken = hintCount = queScore = TotalCorrectDefectsCount = 0;
  queBonus = 0;
  graderight = false;
  isCorrectAns = ifSkipped = ifTimerOver = false;
  bonusTime = settings.bonus_time;
  creditsPerDrag = settings.max_mark_per_defect;
  // Dividing as float keeps fractions: 10 marks at 25 percent give 2.5 per tag.
  bonusCreditsPerDrag = float(settings.max_mark_per_defect * settings.bonus_percentage) / 100.f;
}

void CourseScore::RightTag() {
  queScore += creditsPerDrag;
  earnedCredits += creditsPerDrag;
  totalearnedCredits += creditsPerDrag;
  ++TotalCorrectDefectsCount;
}

void CourseScore::Judged(bool right, int bonusTags) {
  isCorrectAns = right;
  // One right tag is enough for a true grade, even when the whole question is judged wrong.
  graderight = TotalCorrectDefectsCount > 0;
  if (right) {
    level_.WrongAnsCount = 0;
    ++level_.CorrectAnsCount;
    level_.correctAns += 1;
    ++corectedQue;
    // The caller must set `timeTaken` beforehand, as NewQuestion leaves it at 0. The limit itself
    // still earns the bonus: 3 tags at 2.5 add 7.5, kept apart from the credits.
    if (timeTaken <= bonusTime) {
      queBonus = float(bonusTags) * bonusCreditsPerDrag;
      earnedBonusCredits += queBonus;
    }
  } else {
    ++level_.WrongAnsCount;
    level_.CorrectAnsCount = 0;
    level_.wrongAnsss += 1;
    ++incorrectQue;
  }
}

void CourseScore::Unanswered(int seconds, bool timedOut) {
  level_.CorrectAnsCount = level_.WrongAnsCount = 0;
  queBonus = 0;
  timeTaken = seconds;
  totalTimeOfLev += seconds;
  ++incorrectQue;
  // The grade holds a text here instead of a boolean, which is why it is a Json value.
  graderight = "skip";
  ifTimerOver = timedOut;
  ifSkipped = !timedOut;
  isCorrectAns = false;
}

void CourseScore::Penalty(int credits) {
  queScore -= credits;
  earnedCredits -= credits;
  totalearnedCredits -= credits;
}

Json CourseScore::Record() const {
  // The course writes the voyage's record, with what a course question knows of it.
  AnswerRecord record;
  record.bonus = queBonus;
  record.name = que_id;
  record.answer = QString();
  // Any right tag overrides the stored grade; "skip" survives only with none.
  record.graderight = TotalCorrectDefectsCount > 0 ? Json(true) : graderight;
  record.score = queScore;
  record.hintsUsedCount = hintCount;
  record.defectsFoundCount = TotalCorrectDefectsCount;
  record.totalDefectsCount = TotalDrags;
  record.ifSkipped = ifSkipped;
  record.ifTimerOver = ifTimerOver;
  record.duration = timeTaken;
  record.quesType = quesType;
  return record.ToJson();
}

}  // namespace km
