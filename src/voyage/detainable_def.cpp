/*
 * Runs a timed photo quiz that is answered by swiping. SwipeLeftRight turns finger positions into
 * signals, which reach Answer as 0 or 1; Answer compares that with the key, scores it and
 * schedules the explanation, while Update handles a photo whose time runs out. Both pop-ups are
 * dismissed through Close, which moves to the next photo or ends the quiz. timepause and
 * leftRightSwipeEnabled are the shared locks, and both must allow play before an answer counts.
 */
#include "voyage/detainable_def.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/store.h"

namespace km {

void SwipeLeftRight::Began(qreal x, qreal y) { startTouchPosition = {x, y}; }

// Distances run from where the touch began, with dy reversed so that up is positive. With a
// swipeRange of 120, a finger going from x 400 to 270 gives dx -130 and counts as left; exactly
// 120 is too short. Sideways is tested first, so a diagonal past both limits is never up.
void SwipeLeftRight::Moved(qreal x, qreal y) {
  currentPosition = {x, y};
  if (enableSlowSwipe || stopTouch) return;
  const double dx = currentPosition.x() - startTouchPosition.x(),
               dy = startTouchPosition.y() - currentPosition.y();
  // One gesture per touch, taken or not: a swipe while answers are closed is spent too.
  if (dx < -swipeRange) {
    stopTouch = true;
    if (enabled_) Q_EMIT OnSwipeLeft();
  } else if (dx > swipeRange) {
    stopTouch = true;
    if (enabled_) Q_EMIT OnSwipeRight();
  } else if (dy > swipeRange) {
    stopTouch = true;
    Q_EMIT OnSwipeUp();
  }
}

void SwipeLeftRight::Ended(qreal x, qreal y) {
  stopTouch = false;
  endTouchPosition = {x, y};
}

// The swipe reader holds a reference to leftRightSwipeEnabled, not a copy, so clearing the flag
// silences left and right swipes at once.
DetainableDef::DetainableDef(Engine& engine, KeyValueStore& store, QString photosDir,
                             std::function<void(const QString&)> play)
    : Behaviour(engine, nullptr),
      store_(store),
      photosDir_(std::move(photosDir)),
      play_(std::move(play)),
      swipe_(new SwipeLeftRight(engine, this, leftRightSwipeEnabled)) {
  connect(swipe_, &SwipeLeftRight::OnSwipeLeft, this, &DetainableDef::PlayLeftSwipeAnimation);
  connect(swipe_, &SwipeLeftRight::OnSwipeRight, this, &DetainableDef::PlayRightSwipeAnimation);
}

void DetainableDef::Start() {
  score = 0;
  questioncount = 1;
  questioncounter = 0;
  numberOfCorrectAnsGiven = numberOfWrongtAnsGiven = 0;
  timeLeft = kSeconds;
  imageProgress->SetFill(1);
  showscore->SetText(QStringLiteral("0"));
  correctanscount->SetText(QStringLiteral("0"));
  incorrectanscount->SetText(QStringLiteral("0"));
  ShowPhoto();
  displayremainingtime->SetText(QString::number(int(kSeconds)));
}

// questioncounter counts from 0 and questioncount from 1, so both must have moved before this
// runs: counter 1 and count 2 load photo_02.png and show 2/20.
void DetainableDef::ShowPhoto() {
  Showimage->SetSource(QStringLiteral("file://%1/photo_%2.png")
                           .arg(photosDir_)
                           .arg(questioncounter + 1, 2, 10, QLatin1Char('0')));
  Imagedescription->SetText(QStringLiteral("Image Description  %1").arg(questioncount));
  questioncountext->SetText(QStringLiteral("%1/%2").arg(questioncount).arg(kPhotos));
}

// A timed-out photo earns nothing and adds to neither answer count. The label drops fractions, so
// 4.9 seconds left reads 4.
void DetainableDef::Update() {
  if (timepause) return;
  timeLeft -= engine().clock().Delta();
  imageProgress->SetFill(std::max(0.0, timeLeft / kSeconds));
  if (timeLeft < 0) {
    timepause = true;
    leftRightSwipeEnabled = false;
    TimeText->SetText(QStringLiteral("Voyage Credits : %1").arg(score));
    TimeOutPopUp->Show();
  }
  displayremainingtime->SetText(QString::number(std::max(0, int(std::trunc(timeLeft)))));
}

void DetainableDef::Answer(int said, const QString& swipe) {
  // One answer per photo: nothing once it is answered, timed out or the quiz is over.
  if (!leftRightSwipeEnabled || timepause || questioncounter >= kPhotos) return;
  timepause = true;
  leftRightSwipeEnabled = false;
  Nextimage->StartAnimation(swipe, 1);
  const int key = Ans[size_t(questioncounter)];
  answeredRight_ = said == key;
  if (answeredRight_) {
    if (play_) play_(QStringLiteral("right_answer"));
    ++numberOfCorrectAnsGiven;
    score += kCredits;
    showscore->SetText(QString::number(score));
    CreditEarnedText->SetText(QStringLiteral("Credits Earned : %1").arg(kCredits));
    RedGreenBorder->SetColor(QStringLiteral("right"));
  } else {
    if (play_) play_(QStringLiteral("wrong_answer"));
    ++numberOfWrongtAnsGiven;
    CreditEarnedText->SetText(QStringLiteral("Credits Earned : 0"));
    RedGreenBorder->SetColor(QStringLiteral("wrong"));
  }
  Q_EMIT answered();
  correctanscount->SetText(QString::number(numberOfCorrectAnsGiven));
  incorrectanscount->SetText(QString::number(numberOfWrongtAnsGiven));
  Invoke(QStringLiteral("ShowMark"), 1, [this] { tickcrossparent->Show(); });
  Invoke(QStringLiteral("ShowAnswerPopUp"), 2, [this, key] {
    LevelCreditsText->SetText(QStringLiteral("Voyage Credits : %1").arg(score));
    ExplanationText->SetText(key == 0 ? QStringLiteral("Detainable Deficency image")
                                      : QStringLiteral("Non Detainable Deficency image"));
    CorrectAnsPopUp->Show();
  });
}

// A pop-up already closing has the trigger Hide, so a second tap cannot skip a photo. The outcome
// is decided while questioncount still names the closing photo: after the twentieth, ten right
// answers give 100 and pass, nine give 90 and fail.
void DetainableDef::Close(Panel& popUp) {
  if (!popUp.active() || popUp.trigger() == QStringLiteral("Hide")) return;
  if (play_) play_(QStringLiteral("button_1"));
  popUp.Hide();
  if (questioncount == kPhotos) {
    (score < kPass ? Failpanel : Passpanel)->Show();
    passscore->SetText(QString::number(score));
    failscore->SetText(QString::number(score));
  }
  ++questioncounter;
  // After the last photo both locks stay shut, which keeps Update and Answer idle behind the
  // result panel.
  if (questioncounter >= kPhotos) {
    timepause = true;
    leftRightSwipeEnabled = false;
  } else {
    leftRightSwipeEnabled = true;
    ++questioncount;
    ShowPhoto();
    timepause = false;
  }
  Nextimage->SetActive(false);
  timeLeft = kSeconds;
  tickcrossparent->SetActive(false);
  RedGreenBorder->SetColor({});
  imageProgress->SetFill(1);
  displayremainingtime->SetText(QString::number(int(kSeconds)));
}

void DetainableDef::HideAnsPopup() { Close(*CorrectAnsPopUp); }
void DetainableDef::HideTimeOutPopUp() { Close(*TimeOutPopUp); }

// Pausing also makes Answer ignore swipes, so nothing is answered behind the instructions.
void DetainableDef::showinstructionpanel() {
  timepause = true;
  popup->Show();
}

// The countdown resumes a quarter second later, and only for an unanswered photo: an answer keeps
// leftRightSwipeEnabled off until Close, so instructions closed in between leave the clock
// stopped.
void DetainableDef::hideINstructionPanel() {
  if (!popup->active() || popup->trigger() == QStringLiteral("Hide")) return;
  popup->Hide();
  Invoke(QStringLiteral("ResumeAfterInstruction"), 0.25, [this] {
    if (questioncounter < kPhotos && !CorrectAnsPopUp->active() && !TimeOutPopUp->active() &&
        !tickcrossparent->active() && leftRightSwipeEnabled)
      timepause = false;
  });
}

void DetainableDef::HomeBtn() {
  store_.SetInt(QStringLiteral("PageNum"), 2);
  engine().LoadScene(QStringLiteral("Home"));
  if (play_) play_(QStringLiteral("button_1"));
}

void DetainableDef::ReplayBtn() {
  if (play_) play_(QStringLiteral("button_1"));
  engine().LoadScene(engine().SceneName());
}

}  // namespace km
