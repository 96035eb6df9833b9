/*
 * Carries one multiple-choice question from layout to verdict. ResetQuesOfMCQs clears the last
 * choice and fills the widgets, a tap marks one row yellow and enables submitting, and
 * SetResultOfMcqGame compares the chosen text with the right one, recolours the row and reports to
 * the score. Judging sets AnswerBeingChecked, which refuses further taps until the next reset.
 * Wrong answers collect in McqReviewPanelData for the review.
 */
#include "hatchcover/mcq_question.h"

#include <QFileInfo>
#include <QUrl>

#include "hatchcover/course_score.h"

namespace km {

McqQuestion::McqQuestion(CourseScore& score, QObject* parent)
    : QObject(parent), options(new Rows({"identifier", "text", "color"}, this)), score_(score) {
  MCQPanel->SetActive(false);
}

void McqQuestion::ResetQuesOfMCQs(const Questions& question, int index, int count, const QString& picture) {
  AnswerBeingChecked = false;
  selectedOption = -1;
  selectedOptionText.clear();
  selectedOptionBtnColor.clear();
  currentMCQQuestion = question;
  MCQPanel->SetActive(true);
  // `index` counts from 0, so index 0 of 10 reads "Question 1 of 10".
  QuestionCount->SetText(QStringLiteral("Question %1 of %2").arg(index + 1).arg(count));
  QuestionText->SetText(question.question);
  const bool withPicture = !question.imgurl.isEmpty();
  QuestionImage->SetVisible(withPicture);
  // A picture missing from the device leaves the picture layout with an empty frame.
  QuestionImage->SetSource(withPicture && QFileInfo::exists(picture) ? QUrl::fromLocalFile(picture).toString()
                                                                     : QString());
  QList<QVariantMap> rows;
  for (const Option& o : question.options)
    rows.append({{"identifier", o.identifier}, {"text", o.text}, {"color", "blue"}});
  options->Set(rows);
  SetInteractable(true);
}

void McqQuestion::Paint(int index, const QString& color) {
  // The whole row is read, recoloured and written back, so its identifier and text are kept.
  QVariantMap row = options->get(index);
  row["color"] = color;
  options->Update(index, row);
}

void McqQuestion::OnSelectOptionBtnOfMcq(int index) {
  if (index < 0 || index >= options->count() || AnswerBeingChecked || !interactable() || (live && !live()))
    return;
  // All rows go back to blue first, so a changed choice leaves only the new one yellow.
  for (int k = 0; k < options->count(); ++k) Paint(k, QStringLiteral("blue"));
  selectedOption = index;
  selectedOptionText = options->get(index).value("text").toString();
  Paint(index, QStringLiteral("yellow"));
  selectedOptionBtnColor = QStringLiteral("yellow");
  if (enableSubmit) enableSubmit(true);
}

void McqQuestion::SetResultOfMcqGame() {
  AnswerBeingChecked = true;
  // The match is by text, not by identifier. Without a choice selectedOption is -1 and the answer
  // counts as wrong, even if both texts are empty.
  const bool right = selectedOption >= 0 && selectedOptionText == currentMCQQuestion.correct_option;
  selectedOptionBtnColor = right ? QStringLiteral("green") : QStringLiteral("red");
  if (selectedOption >= 0) Paint(selectedOption, selectedOptionBtnColor);
  if (right) {
    score_.RightTag();
  } else {
    // A right text that is none of the options leaves the review with no right option to show.
    McqReviewData review{
        currentMCQQuestion.question, {}, {}, currentMCQQuestion.options, currentMCQQuestion.description,
        QuestionImage->source()};
    for (const Option& o : currentMCQQuestion.options)
      if (o.text == currentMCQQuestion.correct_option) {
        review.CorrectOptionIdentifier = o.identifier;
        break;
      }
    // Without a choice the entry's selected identifier stays empty.
    if (selectedOption >= 0)
      review.SelectedOptionIdentifier = options->get(selectedOption).value("identifier").toString();
    McqReviewPanelData.append(review);
  }
  score_.Judged(right, 1);
}

}  // namespace km
