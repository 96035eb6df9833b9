#pragma once
// The detainable-deficiency quiz, a scene of its own ("Detainable"): twenty photos, each swiped left
// when the deficiency would detain the ship and right when it would not, five seconds each.

#include <QtQml/qqmlregistration.h>
#include <QPointF>
#include <array>
#include <functional>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class KeyValueStore;

/// Reads the first finger's swipes on the quiz's photo: left, right or up, one per touch.
class SwipeLeftRight : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the quiz")

 public:
  SwipeLeftRight(Engine& engine, QObject* parent, const bool& leftRightSwipeEnabled, double swipeRange = 120)
      : Behaviour(engine, parent), swipeRange(swipeRange), enabled_(leftRightSwipeEnabled) {}
  double swipeRange;
  bool enableSlowSwipe = false;

  /// The first finger, in canvas units with y down.
  Q_INVOKABLE void Began(qreal x, qreal y);
  Q_INVOKABLE void Moved(qreal x, qreal y);
  Q_INVOKABLE void Ended(qreal x, qreal y);
  Q_INVOKABLE void changeMode() { enableSlowSwipe = !enableSlowSwipe; }

 Q_SIGNALS:
  void OnSwipeLeft();
  void OnSwipeRight();
  void OnSwipeUp();

 private:
  const bool& enabled_;
  QPointF startTouchPosition, currentPosition, endTouchPosition;
  bool stopTouch = false;
};

class DetainableDef : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Built by the engine")
  KM_WIDGET(Picture, Showimage)
  KM_WIDGET(Panel, Nextimage)  // the card that carries the answered photo away ("LeftSwipe", "RightSwipe")
  KM_WIDGET(Picture, imageProgress)
  KM_WIDGET(Label, Imagedescription)
  KM_WIDGET(Label, questioncountext)
  KM_WIDGET(Label, correctanscount)
  KM_WIDGET(Label, incorrectanscount)
  KM_WIDGET(Label, showscore)
  KM_WIDGET(Label, displayremainingtime)
  KM_WIDGET(Panel, popup)
  KM_WIDGET(Panel, tickcrossparent)
  KM_WIDGET(Picture, RedGreenBorder)
  KM_WIDGET(Panel, CorrectAnsPopUp)
  KM_WIDGET(Label, CreditEarnedText)
  KM_WIDGET(Label, LevelCreditsText)
  KM_WIDGET(Label, ExplanationText)
  KM_WIDGET(Panel, TimeOutPopUp)
  KM_WIDGET(Label, TimeText)
  KM_WIDGET(Panel, Passpanel)
  KM_WIDGET(Panel, Failpanel)
  KM_WIDGET(Label, passscore)
  KM_WIDGET(Label, failscore)
  Q_PROPERTY(km::SwipeLeftRight* swipe READ swipe CONSTANT)
  Q_PROPERTY(bool answeredRight READ answeredRight NOTIFY answered)

 public:
  static constexpr int kPhotos = 20;
  static constexpr double kSeconds = 5;
  static constexpr int kCredits = 10, kPass = 100;
  /// The answer key in photo order: 0 detainable (swipe left), 1 not detainable (swipe right).
  static constexpr std::array<int, kPhotos> Ans = {1, 0, 1, 0, 0, 1, 1, 0, 1, 0,
                                                   0, 1, 1, 1, 0, 1, 0, 1, 0, 1};

  /// `photosDir` holds photo_01.png to photo_20.png in quiz order.
  DetainableDef(Engine& engine, KeyValueStore& store, QString photosDir,
                std::function<void(const QString&)> play);

  SwipeLeftRight* swipe() const { return swipe_; }
  bool answeredRight() const { return answeredRight_; }
  int score = 0, questioncounter = 0, questioncount = 1;
  int numberOfCorrectAnsGiven = 0, numberOfWrongtAnsGiven = 0;
  double timeLeft = kSeconds;
  bool timepause = false;
  bool leftRightSwipeEnabled = true;

  Q_INVOKABLE void PlayLeftSwipeAnimation() { Answer(0, QStringLiteral("LeftSwipe")); }
  Q_INVOKABLE void PlayRightSwipeAnimation() { Answer(1, QStringLiteral("RightSwipe")); }
  Q_INVOKABLE void showinstructionpanel();
  Q_INVOKABLE void hideINstructionPanel();
  Q_INVOKABLE void HideAnsPopup();
  Q_INVOKABLE void HideTimeOutPopUp();
  Q_INVOKABLE void HomeBtn();
  Q_INVOKABLE void ReplayBtn();

 Q_SIGNALS:
  void answered();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Answer(int said, const QString& swipe);
  void ShowPhoto();
  void Close(Panel& popUp);

  KeyValueStore& store_;
  QString photosDir_;
  std::function<void(const QString&)> play_;
  SwipeLeftRight* swipe_;
  bool answeredRight_ = false;
  bool shownIsTick_ = true;
};

}  // namespace km
