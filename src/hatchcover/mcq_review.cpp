/*
 * Pages through the wrong answers that McqQuestion has collected, without changing them. Opening
 * and paging both end in LoadMCQReviewData, which fills the page from reviewIndex, restarts the
 * timed description and sets the paging buttons. The callers keep reviewIndex inside the list
 * before they load. One routine handle, description_, is stopped before the next start, so the
 * timer of an earlier page cannot close the description of the current one.
 */
#include "hatchcover/mcq_review.h"

#include "hatchcover/mcq_question.h"

namespace km {

McqReview::McqReview(Engine& engine, const McqQuestion& question, QObject* parent)
    : Behaviour(engine, parent),
      options(new Rows({"identifier", "text", "color"}, this)),
      question_(question) {
  MCQGameReviewPanelsParent->SetActive(false);
  MCQDescriptionPanel->SetActive(false);
}

void McqReview::ShowMCQReviewPanel() {
  if (question_.McqReviewPanelData.isEmpty() || MCQGameReviewPanelsParent->active()) return;
  reviewIndex = 0;
  // The panel is shown before the page loads, because loading ends in OnTurn, which does nothing
  // while the panel is inactive.
  MCQGameReviewPanelsParent->Show();
  LoadMCQReviewData();
  Q_EMIT opened();
}

void McqReview::HideMCQReviewPanel() {
  if (!MCQGameReviewPanelsParent->active()) return;
  StopRoutine(description_);
  MCQDescriptionPanel->SetActive(false);
  MCQGameReviewPanelsParent->SetActive(false);
  Q_EMIT closed();
}

void McqReview::MCQReviewPanelOnClkNext() {
  // With three entries the last index is 2: 2 + 1 >= 3 ends the paging there.
  if (!MCQGameReviewPanelsParent->active() || reviewIndex + 1 >= question_.McqReviewPanelData.size()) return;
  ++reviewIndex;
  LoadMCQReviewData();
}

void McqReview::MCQReviewPanelOnClkPrev() {
  if (!MCQGameReviewPanelsParent->active() || reviewIndex <= 0) return;
  --reviewIndex;
  LoadMCQReviewData();
}

void McqReview::LoadMCQReviewData() {
  const McqReviewData& entry = question_.McqReviewPanelData.at(reviewIndex);
  Counter->SetText(QStringLiteral("%1/%2").arg(reviewIndex + 1).arg(question_.McqReviewPanelData.size()));
  QuestionText->SetText(entry.QuestionText);
  QuestionImage->SetSource(entry.QuestionImage);
  QuestionImage->SetVisible(!entry.QuestionImage.isEmpty());
  // The right option is green, the player's choice red; a right text that is none of the options
  // leaves every option but the choice blue.
  QList<QVariantMap> rows;
  for (const Option& o : entry.Options) {
    // Green is tested before red. When no option matched the right text, the entry's right
    // identifier is empty, and the isEmpty test keeps an option without an identifier from turning
    // green.
    const QString color = o.identifier == entry.CorrectOptionIdentifier && !o.identifier.isEmpty()
                              ? QStringLiteral("green")
                          : o.identifier == entry.SelectedOptionIdentifier ? QStringLiteral("red")
                                                                           : QStringLiteral("blue");
    rows.append({{"identifier", o.identifier}, {"text", o.text}, {"color", color}});
  }
  options->Set(rows);
  // The text must be set before OnTurn, since the routine started there shows nothing for an empty
  // text.
  MCQDescriptionText->SetText(entry.AnswerDescription);
  OnTurn();
  SetButtonsofReviewPanel();
}

void McqReview::SetButtonsofReviewPanel() {
  // `p` counts from 1: of three pages, the first allows only Next and the last only Prev; a single
  // page allows neither.
  const int p = reviewIndex + 1, n = int(question_.McqReviewPanelData.size());
  PrevButton->SetInteractable(p > 1);
  NextButton->SetInteractable(p < n);
}

void McqReview::OnTurn() {
  if (!MCQGameReviewPanelsParent->active()) return;
  // Stopping the running routine makes the description's time start again from zero.
  StopRoutine(description_);
  description_ = StartRoutine(ShowMCQDescriptionPanel());
}

Routine McqReview::ShowMCQDescriptionPanel() {
  // Closed first, so a page without a description does not keep the panel of the page before.
  MCQDescriptionPanel->SetActive(false);
  if (MCQDescriptionText->text().isEmpty()) co_return;
  MCQDescriptionPanel->Show();
  co_await Wait{kDescriptionSeconds};
  if (MCQDescriptionPanel->active()) MCQDescriptionPanel->Hide();
}

void McqReview::ShowMCQDescription() {
  if (!MCQGameReviewPanelsParent->active()) return;
  // A panel that is still active but triggered with "Hide" is already closing, so it counts as
  // closed and opens again.
  if (!MCQDescriptionPanel->active() || MCQDescriptionPanel->trigger() == QStringLiteral("Hide"))
    MCQDescriptionPanel->Show();
  else
    MCQDescriptionPanel->Hide();
}

}  // namespace km
