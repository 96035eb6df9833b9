/*
 * Assembles the hatch-cover level and owns its way in and out. The controller, the panels and the
 * orientation watcher are built inactive, the questions are loaded next, and Reveal then sets
 * everything going. A tap level adds the voyage's own scene, which runs on the same clock and
 * reports its end to the course's panels. Quitting, signing out and replaying all set left_, after
 * which the back key and the quit paths do nothing more.
 */
#include "hatchcover/hatch_cover_scene.h"

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "state/level_play.h"
#include "state/tuning.h"
#include "voyage/review_screen.h"

namespace km {

// Members are initialised in the order of their declaration, so setup_ must be declared before
// timer_, timer_ before gc_, and gc_ before panels_, as each is used to build the next.
HatchCoverScene::HatchCoverScene(Engine& engine, Setup setup)
    : Behaviour(engine, nullptr),
      setup_(std::move(setup)),
      timer_(new TimerController(engine, this, setup_.context)),
      gc_(new GameControls(engine, this, setup_.context, *timer_, hcqd_, setup_.pictureFile)),
      panels_(new HatchCoverPanels(engine, this, *gc_, *timer_, setup_.context.level, setup_.context.tuning,
                                   setup_.sounds)),
      orientation_(new OrientationChanging(engine, this, setup_.context.device,
                                           setup_.context.level.IsOrientationalive)),
      skipSwipe_(new SwipeUp(engine, this, latch_)) {
  // Only the exact text "true" switches this on; an empty or differently written value counts as
  // off.
  gc_->diagnostic_Flag = setup_.diagnosticFlag == QStringLiteral("true");
  // Nothing plays until the content is in place.
  gc_->SetActive(false);
  panels_->SetActive(false);
  orientation_->SetActive(false);
  // The course's clock counts only while a question is being answered with nothing over it.
  timer_->mayCount = [this] {
    // The shell's hooks are read at each call, so they may be set after construction; a hook that
    // is not set counts as nothing open.
    return gc_->Counting() && !panels_->levInstructionPanel->active() && !panels_->DummyImage->active() &&
           !panels_->InstructionPanel->active() && !panels_->InstructionPanel_Voyage_3->active() &&
           !(shell_.quitPanel && shell_.quitPanel->active()) && !(shellBusy && shellBusy());
  };
  connect(orientation_, &OrientationChanging::OnOrientationChange, this, [this] {
    gc_->ModeChange(orientation_->orientation());
    // Sent even if the layout stayed the same, since turn() also depends on the device's
    // orientation.
    Q_EMIT turnChanged();
  });
  // Turned into the landscape layout, the quit confirmation closes and the clock runs again.
  connect(gc_, &GameControls::layoutChanged, this, [this] {
    if (gc_->ResolNum == 1 || gc_->ResolNum == 2) QuitNo();
    Q_EMIT turnChanged();
  });
  // Each opening of the skip card arms its swipe again.
  connect(gc_->SkipPanel, &Panel::changed, this, [this] {
    // The signal is not proof of an opening, so the trigger is checked too; a card on its way out
    // must not arm the swipe.
    if (gc_->SkipPanel->active() && gc_->SkipPanel->trigger() == QStringLiteral("Show"))
      latch_.OnceSwipedUp = true;
  });
  connect(skipSwipe_, &SwipeUp::OnSwipeUp, gc_, &GameControls::HideSkipPanelOnSwipeUp);
  connect(gc_, &GameControls::leave, this, [this](int page) { Quit(page); });
  connect(gc_, &GameControls::replay, this, [this] {
    left_ = true;
    setup_.context.level.IsGameStarted = false;
    // The constructor's parameter hides the member function engine(), so this-> is needed to reach
    // it.
    this->engine().LoadScene(QStringLiteral("HatchCover"));
  });
  if (!gc_->IsCourseLevel()) PlayTapLevel();
}

// Runs from the constructor, after the course's parts exist, and only on levels that are not
// course levels. A set voyage_ marks a tap level for the rest of the class.
void HatchCoverScene::PlayTapLevel() {
  // The voyage's own parts play it, on the course's clock; its end shows on the course's panels.
  voyage_ = new LevelScene(engine(), setup_.context, this, timer_);
  GameController* voyage = voyage_->controller();
  voyage->result()->courseResult = [this](bool passed, int total, int credits, float passing, int bonus) {
    if (passed)
      gc_->showResultPanel(total, credits, passing, float(bonus));
    else
      gc_->showFailPanel(total, credits, passing, float(bonus));
  };
  connect(gc_, &GameControls::voyageReview, voyage->reviewScreen(), &ReviewScreen::enableReviewPanel);
  // The question picture enlarges in the course's zoom view, which the course closes.
  TargetObjectsController* toc = voyage_->questions();
  gc_->toc = toc;
  toc->zoomView = {[this](const QString& picture, qreal rotation, qreal scale) {
                     gc_->ShowTapZoom(picture, rotation, scale);
                   },
                   [this] { gc_->ZoomOut(); }};
  // Closing the instruction panel on a tap level ends here: the panel calls the course's
  // ResumeTimer, which leaves the restart to the voyage.
  gc_->resumeVoyage = [voyage] { voyage->StartTimer(); };
  // The voyage's controller takes the back key; with none of its panels open the course's
  // instruction panel closes, else it offers to leave.
  voyage->onBackUnhandled = [this] {
    // While the shell is busy the key is swallowed and no quit question appears.
    if (panels_->BackKey()) return;
    if (!shellBusy || !shellBusy()) Leave();
  };
}

HatchCoverScene::~HatchCoverScene() = default;

// The angle in degrees that makes up for a device held sideways while the layout is not a
// landscape one. With ResolNum 3 and the device at landscape left it is 90, at landscape right
// -90; any other orientation gives 0.
int HatchCoverScene::turn() const {
  if (gc_->ResolNum == 1 || gc_->ResolNum == 2) return 0;  // the canvas itself is landscape
  const int o = setup_.context.device.orientation();
  return o == Device::LandscapeLeft ? 90 : o == Device::LandscapeRight ? -90 : 0;
}

// The scene keeps the two node trees, and the question data works on plain pointers into them, so
// they must live as long as the data is in use. Call this before Reveal.
void HatchCoverScene::SetUpDragLevel(std::unique_ptr<Node> hotspots, std::unique_ptr<Node> arrows,
                                     const QList<QStringList>& pictureSets,
                                     std::function<QSizeF(const QString&)> pictureSize,
                                     const std::function<void(HatchCoverQueData&)>& readQuestions) {
  gc_->board()->measure = std::move(pictureSize);
  hotspots_ = std::move(hotspots);
  arrows_ = std::move(arrows);
  // Emptied by assignment, not replaced by a new object, because the controller holds a reference
  // to it.
  hcqd_ = {};
  for (const QStringList& set : pictureSets) hcqd_.QueImages.append({set, {}});
  hcqd_.SetImagesAndHotspot(hotspots_.get(), setup_.context.level.selectedLev);
  hcqd_.SetArrows(arrows_.get());
  setup_.context.level.numberOfQuestions = hcqd_.totalQue;
  // Runs last, so the reader finds the pictures, hotspots and arrows already in place.
  if (readQuestions) readQuestions(hcqd_);
}

void HatchCoverScene::LoadMCQQuestionsData() {
  hcqd_ = {};
  // Entry 9 is level 10 counted from zero; if it is absent, value() passes on an empty default.
  hcqd_.SetQuizDetails(setup_.context.tuning.vol3Data.value(9));
  setup_.context.level.TotalNumberMisclicksForReview = 0;
  setup_.context.level.numberOfQuestions = hcqd_.totalQue;
}

// Call once the questions are loaded, because activating the panels lets the goal card open with
// the question count. Later calls do nothing.
void HatchCoverScene::Reveal() {
  if (revealed_) return;
  revealed_ = true;
  if (voyage_) voyage_->Reveal(true);
  // Set before the orientation watcher, which was built with this flag, becomes active.
  setup_.context.level.IsOrientationalive = true;
  gc_->SetActive(true);
  panels_->SetActive(true);
  orientation_->SetActive(true);
  Q_EMIT revealedChanged();
}

// Only asks; the level is left when QuitYes confirms. Without a showQuit hook, or with the
// question already open, nothing happens.
void HatchCoverScene::Leave() {
  if (!shell_.showQuit || (shell_.quitPanel && shell_.quitPanel->active()) || left_) return;
  shell_.showQuit();
}

void HatchCoverScene::QuitYes() {
  if (!shell_.quitPanel || !shell_.quitPanel->active() || left_) return;
  shell_.quitPanel->SetActive(false);
  Quit(3);
}

// Also called on each change to a landscape layout, so a closed or absent quit panel has to be
// harmless.
void HatchCoverScene::QuitNo() {
  if (!shell_.quitPanel || !shell_.quitPanel->active()) return;
  if (shell_.hideQuit) shell_.hideQuit();
}

void HatchCoverScene::OpenSettings() {
  if (shell_.showSettings) shell_.showSettings();
}

void HatchCoverScene::Update() {
  if (setup_.context.device.BackPressed()) BackKey();
}

// On a tap level the voyage takes the key and comes back through onBackUnhandled; handling it here
// as well would act twice on one press. Otherwise one press closes one thing: a course card first,
// then a goal or instruction panel, and only then comes the quit question.
void HatchCoverScene::BackKey() {
  if (left_ || voyage_ || (shellBusy && shellBusy())) return;
  if (gc_->BackKey() || panels_->BackKey()) return;
  Leave();
}

// The flag is set before anything else, so a second request during the booking or the scene change
// stops at the first line. The page is stored before Home loads: leave(2) stores 2.
void HatchCoverScene::Quit(int page) {
  if (left_) return;
  left_ = true;
  if (voyage_) voyage_->controller()->SaveOnLeave();
  gc_->SaveOnLeave();
  setup_.context.level.IsGameStarted = false;
  setup_.context.store.SetInt(QStringLiteral("PageNum"), page);
  engine().LoadScene(QStringLiteral("Home"));
}

// On a tap level the attempt may be held by the voyage's controller, so both are asked.
bool HatchCoverScene::AttemptOpen() const {
  return gc_->AttemptOpen() || (voyage_ && voyage_->controller()->AttemptOpen());
}

void HatchCoverScene::SignOut(const std::function<void()>& saveRecord) {
  if (left_) return;
  left_ = true;
  // Booked before the record is saved, so that the record holds the attempt's progress.
  if (voyage_) voyage_->controller()->SaveOnLeave(false);
  gc_->SaveOnLeave();
  setup_.context.level.IsGameStarted = false;
  if (saveRecord) saveRecord();
  setup_.context.store.SetInt(QStringLiteral("PageNum"), 4);
  engine().LoadScene(QStringLiteral("Home"));
}

}  // namespace km
