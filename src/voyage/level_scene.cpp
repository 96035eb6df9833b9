/*
 * Builds and connects the parts of a level, then controls how it opens and ends. The question
 * sequence and the orientation watcher stay inactive until Reveal(true) starts them and opens the
 * briefing. A confirmed quit, a sign-out and the way back from unusable content share the left_
 * flag, so the first of them to run shuts out the others; each stores the page to open before
 * loading Home.
 */
#include "voyage/level_scene.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/level_play.h"

namespace km {

// Members are built in the order the header declares them, whatever the order here. The timer must
// precede the freezer and the sequence, and all of these the controller, since each constructor
// takes references to the earlier parts. A timer passed in is shared; without one the scene makes
// its own.
LevelScene::LevelScene(Engine& engine, const VoyageContext& context, QObject* parent, TimerController* timer)
    : Behaviour(engine, parent),
      context_(context),
      timer_(timer ? timer : new TimerController(engine, this, context_)),
      freezer_(new FreezTimerController(engine, this, context_, *timer_)),
      toc_(new TargetObjectsController(engine, this, context_, *timer_)),
      gc_(new GameController(engine, this, context_, *timer_, *freezer_, *toc_)),
      touch_(new UITouchController(engine, this, *toc_, *timer_, *gc_)),
      readySwipe(new SwipeUp(engine, this, latch_)),
      rightSwipe(new SwipeUp(engine, this, latch_)),
      wrongSwipe(new SwipeUp(engine, this, latch_)),
      skipSwipe(new SwipeUp(engine, this, latch_)),
      timeOutSwipe(new SwipeUp(engine, this, latch_)),
      answerSwipe(new SwipeUp(engine, this, latch_)),
      orientation(new OrientationChanging(engine, this, context.device, context.level.IsOrientationalive)) {
  loadingScn->SetActive(true);
  orientation->SetActive(false);
  // The question sequence takes its first step only once its questions are in place.
  toc_->SetActive(false);
  // The orientation watcher can signal before there is a search area to rotate, so the layout
  // waits for one.
  const auto layOut = [this] {
    if (toc_->SearchArea) toc_->RotateImage();
  };
  connect(orientation, &OrientationChanging::OnOrientationChange, this, layOut);
  connect(orientation, &OrientationChanging::OnResolutionChange, this, layOut);
  Arm(readySwipe, *gc_->ReadyPanel, [this] { gc_->HideReadyPanel(); });
  Arm(rightSwipe, *gc_->RightAnswerPanel, [this] { gc_->HideRightAnswerPanel(); });
  Arm(wrongSwipe, *gc_->WrongAnswerPanel, [this] { gc_->HideWrongAnswerPanel(); });
  Arm(skipSwipe, *gc_->SkipPanel, [this] { gc_->HideSkipPanel(); });
  Arm(timeOutSwipe, *gc_->QuesTimeOutPanel, [this] { gc_->HideTimeOutPanel(); });
  Arm(answerSwipe, *gc_->AnswerPanel, [this] { gc_->HideAnswerPanel(); });
  connect(gc_, &GameController::layoutChanged, this,
          [this] { latch_.currentGameMode = gc_->landscapemode(); });
  connect(&context_.device, &Device::changed, this, &LevelScene::turnChanged);
}

LevelScene::~LevelScene() = default;

int LevelScene::turn() const {
  const Device::Orientation o = context_.device.orientationValue();
  return o == Device::LandscapeLeft ? 90 : o == Device::LandscapeRight ? -90 : 0;
}

void LevelScene::Arm(SwipeUp* swipe, Panel& panel, std::function<void()> close) {
  // Each opening of a swipe-closable panel arms the shared latch again.
  connect(&panel, &Panel::changed, this, [this, &panel] {
    // The check on the trigger keeps a panel's other changes, such as its hiding, from arming the
    // latch.
    if (panel.active() && panel.trigger() == QStringLiteral("Show")) latch_.OnceSwipedUp = true;
  });
  // Each panel has its own swipe, but a swipe may arrive when that panel is closed; it must not
  // run the close step then.
  connect(swipe, &SwipeUp::OnSwipeUp, gc_, [panel = &panel, close = std::move(close)] {
    if (panel->active()) close();
  });
}

void LevelScene::SetCanvasWidth(qreal width) {
  // An unchanged width returns early, so repeated calls do not lay the photo out again. Before a
  // search area exists, the new width goes to PlaceItems instead of RotateImage.
  if (width <= 0 || qFuzzyCompare(toc_->canvasWidth, width)) return;
  toc_->canvasWidth = width;
  if (toc_->SearchArea)
    toc_->RotateImage();
  else
    toc_->PlaceItems();
}

void LevelScene::Reveal(bool loaded) {
  if (!loaded) {
    // The play area stays behind the loading screen; the player can only go back.
    LoadingError->SetText(QStringLiteral("This voyage could not be loaded."));
    return;
  }
  // The reveal: the play area shows, the layout follows the device, and the briefing opens.
  toc_->SetActive(true);
  // Enabling the watcher signals an orientation change at once, which runs the layout; the
  // sequence is therefore activated first.
  orientation->SetActive(true);
  // The question number is for those who check the content, on the server's diagnostic switch.
  toc_->QuesimgNum->SetVisible(toc_->diagnostic_flag == QStringLiteral("true"));
  loadingScn->Hide();
  gc_->ShowReadyPanel();
}

void LevelScene::Leave() {
  // Checked before the timer stops: with no confirmation to open, nothing would later restart the
  // countdown through QuitNo.
  if (!shell_.showQuit || (shell_.quitPanel && shell_.quitPanel->active())) return;
  timer_->StopTimer();
  shell_.showQuit();
}

void LevelScene::QuitYes() {
  if (!shell_.quitPanel || !shell_.quitPanel->active() || left_) return;
  // Set before anything is booked, so a second yes or a sign-out cannot book the attempt twice.
  left_ = true;
  shell_.quitPanel->SetActive(false);
  Quit();
}

void LevelScene::QuitNo() {
  if (!shell_.quitPanel || !shell_.quitPanel->active()) return;
  if (shell_.hideQuit) shell_.hideQuit();
  // The controller decides whether the countdown resumes: if the question is over or a panel still
  // covers it, the timer stays stopped.
  gc_->StartTimer();
}

void LevelScene::OnlevelSettingClk() {
  if (shell_.showSettings) shell_.showSettings();
}

void LevelScene::OnlevelLeaderBoardClk() {
  if (shell_.showLeaderboard) shell_.showLeaderboard();
}

void LevelScene::Quit() {
  gc_->SaveOnLeave();
  context_.level.IsGameStarted = false;
  // Page 3 brings Home up on the level map; SignOut stores 4 for the login page.
  context_.store.SetInt(QStringLiteral("PageNum"), 3);
  engine().LoadScene(QStringLiteral("Home"));
}

void LevelScene::SignOut(const std::function<void()>& saveRecord) {
  if (left_) return;
  left_ = true;
  // Booked before the record is saved, so that the record holds the attempt's progress.
  gc_->SaveOnLeave(false);
  context_.level.IsGameStarted = false;
  if (saveRecord) saveRecord();
  context_.store.SetInt(QStringLiteral("PageNum"), 4);
  engine().LoadScene(QStringLiteral("Home"));
}

void LevelScene::BackToLevels() {
  if (left_) return;
  left_ = true;
  context_.level.IsGameStarted = false;
  context_.store.SetInt(QStringLiteral("PageNum"), 3);
  engine().LoadScene(QStringLiteral("Home"));
}

}  // namespace km
