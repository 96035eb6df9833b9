#pragma once
// The bookkeeping of the question on screen and of the course level: credits, bonus, counts, the
// grade its answer record carries, and the answer streaks.

#include <QString>

#include "platform/json.h"

namespace km {

class LevelInPlay;
struct Volume3_Lev_question_type;

/// What a judged, skipped or timed-out question adds to the level.
class CourseScore {
 public:
  explicit CourseScore(LevelInPlay& level) : level_(level) {}

  // The question on screen.
  int quesType = 0, TotalDrags = 0, timeTaken = 0, hintCount = 0, queScore = 0, TotalCorrectDefectsCount = 0;
  QString que_id;
  float queBonus = 0;
  Json graderight = false;
  bool isCorrectAns = false, ifSkipped = false, ifTimerOver = false;
  int creditsPerDrag = 10, bonusTime = 0;
  float bonusCreditsPerDrag = 0;

  // The level.
  int earnedCredits = 0, totalearnedCredits = 0, corectedQue = 0, incorrectQue = 0, totalTimeOfLev = 0;
  float earnedBonusCredits = 0;

  /// A new question of `type`: its marks and bonus from the type's settings.
  void NewQuestion(int type, int totalDrags, const QString& id, const Volume3_Lev_question_type& settings);
  /// One right placement or choice.
  void RightTag();
  /// The verdict on the whole question; `bonusTags` right tags earn the bonus when it was quick.
  void Judged(bool right, int bonusTags);
  /// A skip or a time-out with nothing placed: counted wrong, graded "skip", breaking both streaks.
  void Unanswered(int seconds, bool timedOut);
  /// A hint's penalty, which may take the counters below zero.
  void Penalty(int credits);

  /// The question's answer record.
  Json Record() const;

 private:
  LevelInPlay& level_;
};

}  // namespace km
