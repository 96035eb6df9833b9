#pragma once
// The multiple-choice level: one question with its options, the choice, the locking while the
// result shows, the judging and the wrong answers the review pages through.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"
#include "state/volume3.h"

namespace km {

class CourseScore;

/// One wrong answer as the review keeps it.
struct McqReviewData {
  QString QuestionText, CorrectOptionIdentifier, SelectedOptionIdentifier;
  QList<Option> Options;
  QString AnswerDescription, QuestionImage;
};

/// The question on screen of the multiple-choice level.
class McqQuestion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the course")
  KM_WIDGET(Panel, MCQPanel)
  KM_WIDGET(Label, QuestionCount)
  KM_WIDGET(Label, QuestionText)
  KM_WIDGET(Picture, QuestionImage)
  /// One row per option: its identifier, text and colour ("blue", "yellow", "green", "red").
  Q_PROPERTY(km::Rows* options MEMBER options CONSTANT)
  KM_VALUE(bool, interactable, SetInteractable, true)

 public:
  McqQuestion(CourseScore& score, QObject* parent);
  Rows* const options;

  Questions currentMCQQuestion;
  QString selectedOptionText;
  int selectedOption = -1;
  QString selectedOptionBtnColor;
  bool AnswerBeingChecked = false;
  QList<McqReviewData> McqReviewPanelData;

  /// Lays out `question`, number `index` of `count`; `picture` is its saved picture file, if any.
  void ResetQuesOfMCQs(const Questions& question, int index, int count, const QString& picture);
  /// Whether a choice may be made now; the course says no once the question is judged.
  std::function<bool()> live;
  std::function<void(bool)> enableSubmit;

  Q_INVOKABLE void OnSelectOptionBtnOfMcq(int index);
  /// Judges the choice into the score; a wrong one is kept for the review.
  void SetResultOfMcqGame();

 Q_SIGNALS:
  void changed();

 private:
  void Paint(int index, const QString& color);
  CourseScore& score_;
};

}  // namespace km
