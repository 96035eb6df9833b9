/*
 * Pages through the records of the review document, one lost question at a time. Opening the panel
 * counts the records and starts at page 1; the paging buttons move the one-based index, and each
 * change of page goes through LoadReviewImageNextandPrevButton. That method places the photo,
 * rebuilds the markers, sets the paging buttons and shows the answer for a while. The record's
 * texts come from the parsed document but the marker points come from Marks(), so both lists must
 * stay in the same order.
 */
#include "voyage/review_screen.h"

#include "platform/engine.h"
#include "voyage/built_in_levels.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"

namespace km {
namespace {

// A missing key or a value that is not a string gives an empty text. Compared with "True" or
// "False" it matches neither, and as an image index it becomes 0.
QString Text(const Json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

}  // namespace

ReviewScreen::ReviewScreen(GameController& controller) : QObject(&controller), gc_(controller) {}

void ReviewScreen::enableReviewPanel() {
  const Json& document = gc_.review().ReviewFinalJson();
  // The document starts as an empty object, and operator[] on a const Json must not be given a
  // missing key. With find, an absent Reviewdata counts as zero records and the panel stays
  // closed.
  const auto records = document.find("Reviewdata");
  TotalReviewImages = records != document.end() && records->is_array() ? int(records->size()) : 0;
  if (TotalReviewImages == 0 || ReviewCanvas->active()) return;
  gc_.context().Play(QStringLiteral("button_1"));
  gc_.OnPortraitMode();
  ReviewCanvas->Show();
  CurrentReviewImageIndex = 1;
  LoadReviewImageNextandPrevButton();
}

void ReviewScreen::DisableReviewPanel() {
  if (!ReviewCanvas->active()) return;
  gc_.context().Play(QStringLiteral("button_1"));
  gc_.CancelInvoke(QStringLiteral("ReviewDescription"));
  DeactivateDeficiencyDescriptionPanel();
  resetHotspots();
  ReviewCanvas->Hide();
  // Opening the review switched to portrait mode, so the play view is laid out again for the way
  // the device is held now.
  gc_.toc().RotateImage();
}

void ReviewScreen::Reviewpanelprevbuttonclicked() {
  if (CurrentReviewImageIndex <= 1) return;
  --CurrentReviewImageIndex;
  LoadReviewImageNextandPrevButton();
}

void ReviewScreen::ReviewpanelNextbuttonclicked() {
  if (CurrentReviewImageIndex >= TotalReviewImages) return;
  ++CurrentReviewImageIndex;
  LoadReviewImageNextandPrevButton();
}

void ReviewScreen::ShowDeficiencyDescription() {
  // A panel that is still active but already has the trigger "Hide" counts as closed, so a tap at
  // that moment shows it again.
  if (DeficiencyDescriptionPanel->active() && DeficiencyDescriptionPanel->trigger() != QStringLiteral("Hide"))
    DeficiencyDescriptionPanel->Hide();
  else
    DeficiencyDescriptionPanel->Show();
}

void ReviewScreen::LoadReviewImageNextandPrevButton() {
  const int p = CurrentReviewImageIndex;
  const Json& records = gc_.review().ReviewFinalJson()["Reviewdata"];
  // Pages count from 1 and records from 0: page 1 reads records[0], and the last page reads
  // records[size - 1].
  if (p < 1 || p > int(records.size())) return;
  const Json& record = records[size_t(p - 1)];
  PageText->SetText(QStringLiteral("%1/%2").arg(p).arg(TotalReviewImages));
  const int index = Text(record, "ImageIndex").toInt();
  const bool second = SetReviewPanelUI(record, index);

  // Markers in the photo's own units, so that they sit on the spot that was tapped.
  const bool unchanged = Text(record, "QuestionUsedPinchMode") == QStringLiteral("False") &&
                         Text(record, "QuestionPlayedInSingleRotationmode") == QStringLiteral("True") &&
                         Text(record, "QuestionAttemptInSingleScreenMode") == QStringLiteral("True");
  // Markers are only ever appended, so without this the previous page's would stay on the new
  // photo.
  resetHotspots();
  const ReviewMarks& marks = gc_.review().Marks().at(size_t(p - 1));
  if (unchanged) {
    for (QPointF at : marks.right) SetHotspotsOnReviewImage(QStringLiteral("hit"), at);
    for (QPointF at : marks.wrong) SetHotspotsOnReviewImage(QStringLiteral("miss"), at);
  }
  // The places not found are marked on the question's own photo; a second photo shows them itself.
  if (!second)
    for (QPointF at : marks.unfound) SetHotspotsOnReviewImage(QStringLiteral("unfound"), at);
  // The text appears exactly when the tap markers are held back because the view changed during
  // play.
  RevIewErrorText->SetVisible(!unchanged);

  PrevButton->SetInteractable(p > 1);
  NextButton->SetInteractable(p < TotalReviewImages);
  ShowDeficiencyDescriptionPanel(index);
}

bool ReviewScreen::SetReviewPanelUI(const Json& record, int index) {
  const TargetObjectsController& toc = gc_.toc();
  const bool wide = Text(record, "ImageViewType") == QStringLiteral("1");
  // The review stands upright: the photo as the portrait layout places it on this canvas.
  Node shown(QStringLiteral("ReviewCanvas"));
  shown.spriteSize = QSizeF(kPhotoWidth, kPhotoHeight);
  shown.position = QPointF(0, TargetObjectsController::kRestY);
  shown.rotation = wide ? 90 : 0;
  // On a canvas 1080 wide this gives 0.882 * 1080 / 1152, about 0.827. Only a wide photo, turned
  // by 90 degrees, uses it; an upright one keeps scale 1.
  const double fit = 0.882 * toc.canvasWidth / 1152;
  shown.scale = wide ? QPointF(fit, fit) : QPointF(1, 1);
  // The second photo where the question has one, else the question's own.
  const QString second = toc.quesSpriteR.value(index);
  photo->Follow(shown, PhotoView::PictureUrl(second.isEmpty() ? toc.quesSprite.value(index) : second));
  // The opposite turn cancels the photo's: at 90 degrees the markers turn by -90 and stay upright.
  photo->SetMarkerTurn(-shown.rotation);
  photo->PlaceWaterMark({1.35, -3.23}, {-1.95, -2.6}, wide);
  return !second.isEmpty();
}

void ReviewScreen::SetHotspotsOnReviewImage(const QString& kind, QPointF at) {
  photo->markers->Append(
      {{QStringLiteral("kind"), kind}, {QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()}});
}

void ReviewScreen::resetHotspots() { photo->markers->Clear(); }

void ReviewScreen::ShowDeficiencyDescriptionPanel(int index) {
  // The deficiency shows for a few seconds on every page.
  DeficiencyDescriptionText->SetText(gc_.Answer.value(index));
  DeficiencyDescriptionPanel->Show();
  gc_.Invoke(QStringLiteral("ReviewDescription"), kDescriptionSeconds, [this] {
    // The player may have closed the panel before the delay ran out.
    if (DeficiencyDescriptionPanel->active()) DeficiencyDescriptionPanel->Hide();
  });
}

void ReviewScreen::DeactivateDeficiencyDescriptionPanel() { DeficiencyDescriptionPanel->SetActive(false); }

}  // namespace km
