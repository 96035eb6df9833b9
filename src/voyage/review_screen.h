#pragma once
// The review of the questions lost by three misses: one page per question, its photo with markers
// where the player tapped and where the unfound defects were, paged back and forth.

#include <QtQml/qqmlregistration.h>
#include <QPointF>

#include "platform/json.h"
#include "platform/widgets.h"
#include "voyage/photo_view.h"

namespace km {

class GameController;

class ReviewScreen : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the voyage")
  KM_WIDGET(Panel, ReviewCanvas)
  KM_WIDGET(Label, PageText)
  KM_WIDGET(Button, PrevButton)
  KM_WIDGET(Button, NextButton)
  KM_WIDGET(Label, RevIewErrorText)
  KM_WIDGET(Panel, DeficiencyDescriptionPanel)
  KM_WIDGET(Label, DeficiencyDescriptionText)
  Q_PROPERTY(km::PhotoView* photo MEMBER photo CONSTANT)

 public:
  static constexpr double kDescriptionSeconds = 3;
  explicit ReviewScreen(GameController& controller);
  PhotoView* const photo = new PhotoView(this);

  Q_INVOKABLE void enableReviewPanel();
  Q_INVOKABLE void DisableReviewPanel();
  Q_INVOKABLE void Reviewpanelprevbuttonclicked();
  Q_INVOKABLE void ReviewpanelNextbuttonclicked();
  Q_INVOKABLE void ShowDeficiencyDescription();
  int CurrentReviewImageIndex = 0;
  int TotalReviewImages = 0;

 private:
  /// Shows the page `CurrentReviewImageIndex`.
  void LoadReviewImageNextandPrevButton();
  /// Places the photo of a page's record; true when it is the question's second photo.
  bool SetReviewPanelUI(const Json& record, int index);
  /// One marker on the photo: "hit", "miss" or "unfound", in the photo's own units.
  void SetHotspotsOnReviewImage(const QString& kind, QPointF at);
  void resetHotspots();
  /// The answer of the page's question, shown for a few seconds.
  void ShowDeficiencyDescriptionPanel(int index);
  void DeactivateDeficiencyDescriptionPanel();

  GameController& gc_;
};

}  // namespace km
