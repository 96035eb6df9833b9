#pragma once
// The question sequence of a voyage: picks and orders the questions, sets each one up on the photo,
// judges the hit areas a tap lands on, counts the hits, and lays the photo out for the view.

#include <QtQml/qqmlregistration.h>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/behaviour.h"
#include "platform/node.h"
#include "platform/widgets.h"
#include "voyage/photo_view.h"
#include "voyage/voyage_context.h"

namespace km {

class GameController;
class TargetObjectsController;
class TimerController;

/// A hit area's part in the sequence: the question it belongs to, the sequence that judges it, and
/// whether a tap can still count.
struct TargetObject {
  QString keyName;
  TargetObjectsController* _tgtObjCtrl = nullptr;
  bool _isTarget = true;

  void SetKeyNameAndTargetController(const QString& key, TargetObjectsController* controller) {
    keyName = key;
    _tgtObjCtrl = controller;
  }
};

class TargetObjectsController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")
  KM_WIDGET(Label, textQuestionDone)
  KM_WIDGET(Label, QuesDefectText)
  KM_WIDGET(Label, QuesimgNum)
  // The play items around the photo, placed for each view.
  KM_WIDGET(Placement, rectofskip)
  KM_WIDGET(Placement, rectofhint)
  KM_WIDGET(Placement, rectofattempt)
  KM_WIDGET(Placement, rectofquecount)
  KM_WIDGET(Placement, rectofdefectitem)
  KM_WIDGET(Placement, rectoffullscrn)
  KM_WIDGET(Placement, rectofcreditcount)
  KM_WIDGET(Placement, rectofsetting)
  KM_WIDGET(Placement, rectofLead)
  KM_WIDGET(Placement, QuestionTimer)
  KM_WIDGET(Placement, MusicToggle)
  KM_WIDGET(Placement, backItem)
  KM_WIDGET(Placement, titleItem)
  KM_WIDGET(Placement, freezeItem)
  // The course's own items: its draining bar and instructions button, the credit boxes of its turned
  // views, and the bar that stands for both in full screen on a backing of its own.
  KM_WIDGET(Placement, CommonTimer)
  KM_WIDGET(Placement, infobtn)
  KM_WIDGET(Placement, LevCredits)
  KM_WIDGET(Placement, LevRightCredits)
  KM_WIDGET(Placement, fullScrnTimer)
  KM_WIDGET(Placement, timerTextBg)
  /// The button that enlarges the question picture, where the course has a zoom view: a tool over the
  /// touch panel's top right corner, clear of the bars and, in full screen, of the items along the head.
  KM_WIDGET(Placement, zoomItem)
  /// Where taps are read on the canvas: the touch panel, at the photo's rest place.
  KM_WIDGET(Placement, UiTouch)
  // The course's frame of the turned views: the canvas above and below the touch panel, and the top
  // band beside it (to the canvas's right held left, to its left held right).
  KM_WIDGET(Placement, leftBg)
  KM_WIDGET(Placement, rightBg)
  KM_WIDGET(Placement, topBg)
  KM_WIDGET(Placement, topRightbg)
  /// The full-screen button's picture: "FullscrnIn", the course's "fullScrHatchCover", or "FullScrnOut".
  KM_WIDGET(Picture, FullScrn)
  /// The background's picture: "portraitBg", or the course's "landscapeBg" in its turned views.
  KM_WIDGET(Picture, gameBgImg)
  // Where the shell's screenshot buttons stand over the level: clear of the photo and of the items.
  KM_WIDGET(Placement, screenshotRoom)
  // And where they stand while a card shows on a turned level: clear of the cards' band as well.
  KM_WIDGET(Placement, screenshotRoomBesideCards)
  Q_PROPERTY(km::PhotoView* photo MEMBER photo CONSTANT)
  Q_PROPERTY(bool IsFullscrn MEMBER IsFullscrn NOTIFY viewChanged)
  /// A tap level of the hatch-cover course, laid out in the course's frame.
  Q_PROPERTY(bool course READ Course NOTIFY viewChanged)

 public:
  /// The six views: normal or full screen, each portrait, landscape left or landscape right.
  enum class Mode { Portrait, Left, Right };
  static constexpr double kUnits = 192;  // canvas units to a world unit
  static constexpr double kRestY = -0.586;
  static constexpr double kFullY = 0.5;
  /// The course's rest places in the normal views (portrait, left, right): lower in portrait, and
  /// turned, off the side of the top band.
  static constexpr QPointF kCourseRest[3] = {{0, -0.3789568}, {-0.2905, 0.2999}, {0.317207, 0.2999}};
  /// The touch panel's height in the normal views, in canvas units.
  static constexpr double kPanelHeight = 1306;
  /// The share of a straight photo that the course's touch rectangle takes: its frame hides the rest.
  static constexpr double kCourseTouchFit = 0.96;

  TargetObjectsController(Engine& engine, QObject* parent, const VoyageContext& context,
                          TimerController& timer);
  ~TargetObjectsController() override;

  void SetController(GameController* controller) { gc_ = controller; }
  PhotoView* const photo = new PhotoView(this);

  // Inputs, filled by the level set-up before the first frame; index i is question i.
  std::unique_ptr<Node> SearchArea;  // the photo; the level object is its child
  std::vector<Node*> ansCol;
  QStringList quesSprite, quesSpriteR, targetDataList;
  QList<int> View;
  /// The canvas width of the screen the photo is shown on (1920 high), for the fitted scales.
  double canvasWidth = 886;
  /// The server's diagnostic switch: only "false" shuffles the questions.
  QString diagnostic_flag = QStringLiteral("false");

  // Sequence state.
  int TotalQuestion = 0, questoncount = 0, counthits = 0, _questionIndex = 0, QuestionNumber = 0;
  int queType = 1, ImageIndex = 0;
  double _counterHits = 0;
  bool lastdefect = false, isLastQuestion = false;
  QString Imagename, quesImgNumber, clickedColliderName;
  QStringList _listRemainingTarget, _quesKey;
  QSet<QString> _hashInitialTargets;
  QPointF positions{1, 1};

  // View state.
  bool IsFullscrn = false;
  int doi = 2, Landsval = 1;
  double MinWidth = 1;

  /// The enlarged question picture, which the hatch-cover scene draws: `show` puts the picture up at
  /// a turn and scale, `close` takes it down again (and clears `IsZoomInOpen`).
  struct ZoomView {
    std::function<void(const QString& picture, qreal rotation, qreal scale)> show;
    std::function<void()> close;
  };
  ZoomView zoomView;
  bool IsZoomInOpen = false;
  QString imgRef;
  bool zoomable() const { return bool(zoomView.show); }
  /// Opens the zoom view on `picture`, or lays it out again for the view after a turn.
  Q_INVOKABLE void ZoomIn(const QString& picture);

  Node* Group() const;
  /// What holds the shown question's picture and hit areas: its group, or the variant drawn for it.
  Node* Played() const;
  /// The name of the variant drawn for question i; empty for a question of one picture.
  QString VariantPlayed(int i) const;
  /// The hit areas of the shown question under a world point, in tree order.
  std::vector<Node*> HitAreasAt(QPointF world) const;
  TargetObject* Target(const Node* hitArea);
  /// A tap accepted by a hit area: counts it when it belongs to a question set up, then disables it.
  void OnClick(Node* hitArea);
  void CheckNameExists(const QString& key, const std::function<void(int)>& callback);

  Q_INVOKABLE void ShowResult();
  Q_INVOKABLE void CallNewQues();
  Q_INVOKABLE void SkipQuestion();

  /// Lays the photo out for the device's reading; `Q_INVOKABLE` so the full-screen button can toggle.
  void RotateImage();
  Q_INVOKABLE void FullScreen();
  Mode CurrentMode() const { return mode_; }
  /// The touch panel's size in canvas units, for the fitted scales.
  QSizeF TouchSize() const;
  /// The photo's rest place in world units for the view.
  QPointF RestPosition() const;
  /// Records the photo's rest state: the zoom floor, and the touch rectangle.
  void RecordRest();
  /// Fits the touch rectangle to the photo as it rests.
  void SetGameTouchArea();
  /// The photo's drawn bounds in world units.
  QRectF PhotoBounds() const;
  /// The touch rectangle, in world units: the area the photo must always cover.
  QRectF UITouchRect;
  /// The photo's drawn bounds at rest, which the screenshot buttons keep clear of.
  QRectF restPhoto_;
  bool Course() const;
  /// Shows the photo's node as it now stands.
  void Follow();
  /// Places the play items for the current view and canvas width.
  void PlaceItems();

  /// Canvas point of the portrait canvas (1920 high) to world units, and back.
  QPointF ToWorld(QPointF canvas) const;

 Q_SIGNALS:
  void onGameClearedJust();
  void viewChanged();

 protected:
  void Start() override;

 private:
  void SetUpQuestion(int i);
  /// One hit of the current question; the last one ends it.
  void OnCorrect();
  void PlacePhoto();
  /// Places the touch panel and the course's frame around it.
  void PlaceFrame();
  /// The touch panel on the canvas: where taps are read, between the bands.
  QRectF Panel() const;
  void PlaceZoomItem();
  void PlaceScreenshotRoom();
  void SetFoundItemsProgressWithDelay();
  Routine ProgressAfter(double seconds);
  Routine ResultAfter(double seconds);
  Routine NextQuestion();
  static QString QFileInfoName(const QString& path);

  const VoyageContext& context_;
  TimerController& timer_;
  GameController* gc_ = nullptr;
  std::map<const Node*, TargetObject> targets_;
  std::vector<Node*> played_;  // by question: its group, or the variant drawn for it
  Mode mode_ = Mode::Portrait;
};

}  // namespace km
