#pragma once
// The root of the hatch-cover scene ("HatchCover", every level of Volume 3): the question timer, the
// question data, the course controller and its panels, the orientation watcher, and the level's
// content, which stays hidden until it is in place.

#include <QtQml/qqmlregistration.h>
#include <memory>

#include "hatchcover/game_controls.h"
#include "hatchcover/hatch_cover_panels.h"
#include "hatchcover/question_data.h"
#include "platform/behaviour.h"
#include "platform/node.h"
#include "voyage/level_scene.h"
#include "voyage/orientation_changing.h"
#include "voyage/swipe_up.h"
#include "voyage/timer_controller.h"
#include "voyage/voyage_context.h"

namespace km {

class HatchCoverScene : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Built by the engine")
  Q_PROPERTY(km::GameControls* gc READ gc CONSTANT)
  Q_PROPERTY(km::HatchCoverPanels* panels READ panels CONSTANT)
  Q_PROPERTY(km::TimerController* timer READ timer CONSTANT)
  /// The voyage that plays a tap level (4 to 7, 9); null on the other levels.
  Q_PROPERTY(km::LevelScene* voyage READ voyage CONSTANT)
  /// The level's content loader, drawn by the window over the scene while it works.
  Q_PROPERTY(QObject* loader READ loader CONSTANT)
  /// Play is shown once the content is in place.
  Q_PROPERTY(bool revealed READ revealed NOTIFY revealedChanged)
  /// Turn of the upright items while the canvas stays portrait in a device held sideways.
  Q_PROPERTY(int turn READ turn NOTIFY turnChanged)
  /// The skip card's upward swipe.
  Q_PROPERTY(km::SwipeUp* skipSwipe READ skipSwipe CONSTANT)

 public:
  struct Setup {
    VoyageContext context;
    HatchCoverPanels::Sounds sounds;
    /// The saved picture of a multiple-choice question, by its id.
    std::function<QString(const QString&)> pictureFile;
    /// The volume's shared diagnostic setting: "true" keeps the file's order and numbers the pictures.
    QString diagnosticFlag;
  };
  HatchCoverScene(Engine& engine, Setup setup);
  ~HatchCoverScene() override;

  GameControls* gc() const { return gc_; }
  HatchCoverPanels* panels() const { return panels_; }
  TimerController* timer() const { return timer_; }
  LevelScene* voyage() const { return voyage_; }
  SwipeUp* skipSwipe() const { return skipSwipe_; }
  QObject* loader() const { return loader_; }
  bool revealed() const { return revealed_; }
  int turn() const;
  HatchCoverQueData& data() { return hcqd_; }

  /// The content loader is made by the app, which knows the content; it lives as long as the scene.
  void SetLoader(QObject* loader) { loader_ = loader; }
  void SetShell(LevelScene::Shell shell) {
    if (voyage_) voyage_->SetShell(shell);
    shell_ = std::move(shell);
  }

  /// A drag level: its hotspot groups (children of `hotspots`), its arrows, one picture set per
  /// question, and the size of a picture by its address; then `readQuestions` reads its quiz data.
  /// Throws when the level cannot be played.
  void SetUpDragLevel(std::unique_ptr<Node> hotspots, std::unique_ptr<Node> arrows,
                      const QList<QStringList>& pictureSets,
                      std::function<QSizeF(const QString&)> pictureSize,
                      const std::function<void(HatchCoverQueData&)>& readQuestions);
  /// The multiple-choice level: its questions come with the level's configuration.
  void LoadMCQQuestionsData();
  /// The content is in place: the controller and the panels take their first frame, the layout
  /// follows the device.
  void Reveal();

  Q_INVOKABLE void Leave();
  Q_INVOKABLE void QuitYes();
  Q_INVOKABLE void QuitNo();
  Q_INVOKABLE void OpenSettings();
  /// The back key with no shell panel open: the course's panels first, then the way out.
  void BackKey();
  /// Whether an attempt is in play that leaving would book: the course's, or a tap level's voyage's.
  bool AttemptOpen() const;
  /// The player leaves for the home scene at `page`: the attempt is booked once, if play began.
  void Quit(int page);
  /// The player signs out inside the course: the attempt is booked once, if play began, before
  /// `saveRecord` keeps the player's record; then the home scene shows the sign-in.
  void SignOut(const std::function<void()>& saveRecord);
  /// A shell panel that takes the back key itself is open over the level.
  std::function<bool()> shellBusy;

 Q_SIGNALS:
  void revealedChanged();
  void turnChanged();

 protected:
  void Update() override;

 private:
  void PlayTapLevel();

  Setup setup_;
  LevelScene::Shell shell_;
  QObject* loader_ = nullptr;
  bool revealed_ = false, left_ = false;
  std::unique_ptr<Node> hotspots_, arrows_;
  HatchCoverQueData hcqd_;
  TimerController* timer_;
  GameControls* gc_;
  HatchCoverPanels* panels_;
  OrientationChanging* orientation_;
  // A course level's canvas turns with the device, so only a swipe upwards closes a card.
  SwipeLatch latch_{.tapLevel = false};
  SwipeUp* skipSwipe_;
  LevelScene* voyage_ = nullptr;
};

}  // namespace km
