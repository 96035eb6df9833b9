#pragma once
// The review of the multiple-choice level's wrong answers: one page per answer, the right option in
// green, the player's choice in red, a counter, paging, and the answer's description for a while.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class McqQuestion;

class McqReview : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the course")
  KM_WIDGET(Panel, MCQGameReviewPanelsParent)
  KM_WIDGET(Label, Counter)
  KM_WIDGET(Label, QuestionText)
  KM_WIDGET(Picture, QuestionImage)
  KM_WIDGET(Button, PrevButton)
  KM_WIDGET(Button, NextButton)
  KM_WIDGET(Panel, MCQDescriptionPanel)
  KM_WIDGET(Label, MCQDescriptionText)
  /// The page's options: identifier, text and colour ("green" right, "red" chosen, "blue" others).
  Q_PROPERTY(km::Rows* options MEMBER options CONSTANT)

 public:
  static constexpr double kDescriptionSeconds = 3;

  McqReview(Engine& engine, const McqQuestion& question, QObject* parent);
  Rows* const options;
  int reviewIndex = 0;

  /// Opens at the first wrong answer; nothing when there is none.
  Q_INVOKABLE void ShowMCQReviewPanel();
  Q_INVOKABLE void HideMCQReviewPanel();
  Q_INVOKABLE void MCQReviewPanelOnClkNext();
  Q_INVOKABLE void MCQReviewPanelOnClkPrev();
  /// Opens the description, or closes it when it is open.
  Q_INVOKABLE void ShowMCQDescription();
  /// The device turned: the page stays, its description shows again.
  void OnTurn();

 Q_SIGNALS:
  void opened();
  void closed();

 private:
  void LoadMCQReviewData();
  void SetButtonsofReviewPanel();
  Routine ShowMCQDescriptionPanel();

  const McqQuestion& question_;
  int description_ = 0;
};

}  // namespace km
