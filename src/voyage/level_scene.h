#pragma once
// The root of a voyage scene ("Levels", "Vol2_Levels"): the question timer, the freeze lifeline, the
// question sequence, the touch layer and the controller, and the reveal once the content loader has
// put the level in place.

#include <QtQml/qqmlregistration.h>
#include <functional>

#include "platform/behaviour.h"
#include "platform/widgets.h"
#include "state/screenshots.h"
#include "voyage/game_controller.h"
#include "voyage/orientation_changing.h"
#include "voyage/swipe_up.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"
#include "voyage/touch_controller.h"
#include "voyage/voyage_context.h"

namespace km {

class LevelScene : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Built by the engine")
  KM_WIDGET(Panel, loadingScn)
  KM_WIDGET(Label, LoadingError)
  Q_PROPERTY(km::GameController* controller READ controller CONSTANT)
  Q_PROPERTY(km::TargetObjectsController* questions READ questions CONSTANT)
  Q_PROPERTY(km::TimerController* timer READ timer CONSTANT)
  Q_PROPERTY(km::FreezTimerController* freezer READ freezer CONSTANT)
  Q_PROPERTY(km::UITouchController* touch READ touch CONSTANT)
  Q_PROPERTY(km::SwipeUp* readySwipe MEMBER readySwipe CONSTANT)
  Q_PROPERTY(km::SwipeUp* rightSwipe MEMBER rightSwipe CONSTANT)
  Q_PROPERTY(km::SwipeUp* wrongSwipe MEMBER wrongSwipe CONSTANT)
  Q_PROPERTY(km::SwipeUp* skipSwipe MEMBER skipSwipe CONSTANT)
  Q_PROPERTY(km::SwipeUp* timeOutSwipe MEMBER timeOutSwipe CONSTANT)
  Q_PROPERTY(km::SwipeUp* answerSwipe MEMBER answerSwipe CONSTANT)
  Q_PROPERTY(km::NativeScreenshotShareUsingFileProvider* share MEMBER share CONSTANT)
  /// Turn of the cards that stand upright for the player however the device is held, before the
  /// layout follows it: the briefing and the tap tutorial.
  Q_PROPERTY(int turn READ turn NOTIFY turnChanged)

 public:
  /// A scene of its own, or inside the hatch-cover scene (`parent`) on that scene's clock (`timer`).
  LevelScene(Engine& engine, const VoyageContext& context, QObject* parent = nullptr,
             TimerController* timer = nullptr);
  ~LevelScene() override;

  GameController* controller() const { return gc_; }
  TargetObjectsController* questions() const { return toc_; }
  TimerController* timer() const { return timer_; }
  FreezTimerController* freezer() const { return freezer_; }
  UITouchController* touch() const { return touch_; }
  SwipeLatch& latch() { return latch_; }
  int turn() const;

  /// The portrait canvas's width (it is 1920 high), which places the photo and reads the taps.
  Q_INVOKABLE void SetCanvasWidth(qreal width);
  /// Leaves the level through the quit confirmation: the attempt is booked, then the level map.
  void Quit();
  /// Signing out inside the level: the attempt is booked as on a quit, then the login page opens once
  /// the caller has saved the player's record.
  void SignOut(const std::function<void()>& saveRecord);
  /// The content's way back when it can't be used: nothing was played, so nothing is booked.
  void BackToLevels();
  /// Called once the questions are in the sequence and the controller: the play area shows and the
  /// briefing opens. False keeps the play area hidden and says so.
  void Reveal(bool loaded);

  // What the home shell does for a level; the app connects them.
  struct Shell {
    Panel* quitPanel = nullptr;          // the quit confirmation
    std::function<void()> showQuit;      // opens it
    std::function<void()> hideQuit;      // its no
    std::function<void()> showSettings;  // the settings panel
    std::function<void()> showLeaderboard;
  };
  void SetShell(Shell shell) { shell_ = std::move(shell); }

  /// The way out of the level's top bar, and the back key with no level panel open.
  Q_INVOKABLE void Leave();
  Q_INVOKABLE void QuitYes();
  Q_INVOKABLE void QuitNo();
  Q_INVOKABLE void OnlevelSettingClk();
  Q_INVOKABLE void OnlevelLeaderBoardClk();

 Q_SIGNALS:
  void turnChanged();

 private:
  void Arm(SwipeUp* swipe, Panel& panel, std::function<void()> close);

  VoyageContext context_;
  Shell shell_;
  bool left_ = false;
  SwipeLatch latch_;
  TimerController* timer_;
  FreezTimerController* freezer_;
  TargetObjectsController* toc_;
  GameController* gc_;
  UITouchController* touch_;

 public:
  SwipeUp* const readySwipe;
  SwipeUp* const rightSwipe;
  SwipeUp* const wrongSwipe;
  SwipeUp* const skipSwipe;
  SwipeUp* const timeOutSwipe;
  SwipeUp* const answerSwipe;
  /// Enabled once the level is in place; its turns and resizes lay the photo out again.
  OrientationChanging* const orientation;
  /// The scene's content loader, which the app makes and draws over the level.
  QObject* content = nullptr;
  /// The app's share of a captured screen, for the cleared level's challenge; none in a bare scene.
  NativeScreenshotShareUsingFileProvider* share = nullptr;
};

}  // namespace km
