#pragma once
// The level being played: what the level map chose and what the gameplay counts while it runs.

#include <QList>
#include <QString>
#include <QVariantMap>

#include "platform/json.h"

namespace km {

/// Counters and results of the running attempt, set by the gameplay and read by the booking.
class LevelInPlay {
 public:
  int selectedVol = 0, selectedLev = 1;
  int numberOfQuestions = 0, score = 0, QuesScore = 0;
  int HintCount = 0, AttemptCount = 0, quefreezcount = 0, defectsFoundCount = 0;
  int lifeLineUsed = 0, FreezeCount = 0, CompTimeinLevel = 0, CompTimeinQue = 0;
  float correctAns = 0, wrongAnsss = 0;
  int CorrectAnsCount = 0, WrongAnsCount = 0, numberOfQuestionsSkipped = 0;
  float TotalScore = 0, PassingScore = 0, TempCollectBonus = 0;
  int LevelScore = 0, quesType = 0, TotalNumberMisclicksForReview = 0;
  /// True while an orientation watcher is alive in the loaded level.
  bool IsOrientationalive = false;
  double startTime = 0, endTime = 0;
  QString quizstatus, quizstate, shareLevelText;
  /// The answer records of the running attempt, one JSON object each, embedded unchanged.
  Json quizQuestionListAnsforSubmit = Json::array();
  bool IsGameStarted = false, IsOnGAmeQuit = false, IsLevelFailed = true;
};

}  // namespace km
