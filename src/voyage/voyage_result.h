#pragma once
// The end of a voyage: pass or fail, the booking of the attempt, the result panels and their ways out.

#include <QtQml/qqmlregistration.h>
#include <functional>

#include "platform/widgets.h"
#include "voyage/animation_relays.h"

namespace km {

class GameController;

class VoyageResult : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the voyage")
  KM_WIDGET(Panel, ClearLevelPanel)
  KM_WIDGET(Panel, FailedLevelPanel)
  KM_WIDGET(Panel, congoGameClearPanel)
  KM_WIDGET(Panel, GameClearPanel)
  KM_WIDGET(Panel, ParticleFX)
  /// The clear card's stars land one by one, each with the star sound.
  KM_WIDGET(AnimationTrigger, ClearStars)
  KM_WIDGET(Label, ClearLevelNumText)
  KM_WIDGET(Label, TotalQuesClearText)
  KM_WIDGET(Label, EarnedCredits)
  KM_WIDGET(Label, BonusEarned)
  KM_WIDGET(Label, CreditsEarned)
  KM_WIDGET(Label, CorrectAnswers)
  KM_WIDGET(Label, IncorrectAnswers)
  KM_WIDGET(Label, SkippedQuestions)
  KM_WIDGET(Label, FailedLevelNumText)
  KM_WIDGET(Button, ReviewButton)

 public:
  explicit VoyageResult(GameController& controller);

  /// The question sequence's level-over event.
  void ShowResult();
  Q_INVOKABLE void OnClickRetry();
  Q_INVOKABLE void OnClickNextLevel();
  Q_INVOKABLE void OnClearHomeButton();
  Q_INVOKABLE void OnClickExit();

  /// The level's end is decided and booked.
  bool Shown() const;

  /// The course's result and fail panels, which show a tap level's end in place of these: passed,
  /// the voyage credits with the bonus, the credits earned, the passing credits and the bonus.
  std::function<void(bool passed, int total, int credits, float passing, int bonus)> courseResult;

 private:
  void ShowClearLevelPanel();
  void ShowFailLevelPanel();
  void Counts();

  GameController& gc_;
  bool ended_ = false;
};

}  // namespace km
