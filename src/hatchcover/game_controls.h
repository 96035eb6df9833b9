#pragma once
// The hatch-cover course's controller: the question loop of the drag and multiple-choice levels,
// submit, time-out, skip, hints, answer records and the level's result. It owns one topic each for
// the bookkeeping, the drag questions and the multiple-choice question.

#include <QtQml/qqmlregistration.h>
#include <array>

#include "hatchcover/course_score.h"
#include "hatchcover/drag_board.h"
#include "hatchcover/mcq_question.h"
#include "hatchcover/mcq_review.h"
#include "hatchcover/question_data.h"
#include "platform/behaviour.h"
#include "platform/device.h"
#include "state/attempt_queue.h"
#include "state/screenshots.h"
#include "voyage/voyage_context.h"

namespace km {

class TargetObjectsController;
class TimerController;

class GameControls : public Behaviour, public CourseResult {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the hatch-cover scene")
  Q_PROPERTY(km::DragBoard* board READ board CONSTANT)
  Q_PROPERTY(km::McqQuestion* mcq READ mcq CONSTANT)
  Q_PROPERTY(km::McqReview* review READ review CONSTANT)
  /// 1 landscape left, 2 landscape right, 3 portrait; 0 until the first turn.
  Q_PROPERTY(int ResolNum READ resolNum NOTIFY layoutChanged)
  /// The type of the question on screen, 5 to 10; 0 on the tap levels.
  Q_PROPERTY(int quesType READ quesType NOTIFY questionChanged)
  Q_PROPERTY(int DragCount READ dragCount NOTIFY questionChanged)
  Q_PROPERTY(int TotalDrags READ totalDrags NOTIFY questionChanged)
  /// A question's result is on screen: its marks stay until the next question.
  Q_PROPERTY(bool judged READ judged NOTIFY questionChanged)
  KM_WIDGET(ScreenshotButtons, landScreenShot)
  KM_WIDGET(Button, submitBtn)
  KM_WIDGET(Button, SkipBtn)
  KM_WIDGET(Button, HintBtn)
  KM_WIDGET(Label, QuesNumberText)
  KM_WIDGET(Label, HintCount)
  KM_WIDGET(Panel, HintPanel)
  KM_WIDGET(Label, HintText)
  KM_WIDGET(Label, TitleHintCountText)
  KM_WIDGET(Panel, SkipPanel)
  KM_WIDGET(Panel, TimeoutPanel)
  KM_WIDGET(Panel, queResultBg)
  KM_WIDGET(Panel, HappyAvatar)
  KM_WIDGET(Panel, SadAvatar)
  KM_WIDGET(Label, LevCreditText)
  KM_WIDGET(Panel, ZoomPanel)
  KM_WIDGET(Picture, zoomInImg)
  /// The enlarged picture's turn against the screen (a tap level's picture lies as its photo does)
  /// and its pinch zoom, 1 to 3.
  KM_WIDGET(Placement, zoomInPlace)
  KM_WIDGET(Panel, ResultPanel)
  KM_WIDGET(Panel, FailPanel)
  KM_WIDGET(Panel, GameClearPanel)
  /// The congratulation that comes first when the level clears the whole volume.
  KM_WIDGET(Panel, congoGameClearPanel)
  KM_WIDGET(Label, resultCreditsText)
  KM_WIDGET(Label, totalQueResultText)
  KM_WIDGET(Label, bonusResultText)
  /// The level's passing credits, as a plain number.
  KM_WIDGET(Label, correctedQueResultText)
  /// The fail panel's voyage credits, credits earned, passing credits and bonus.
  KM_WIDGET(Label, failCreditsText)
  KM_WIDGET(Label, totalQueFailText)
  KM_WIDGET(Label, correctedQueFailText)
  KM_WIDGET(Label, incorrectQueFailText)
  /// The level's end in words, and its question counts; the result and the fail panel show the same.
  KM_WIDGET(Label, congratedText)
  KM_WIDGET(Label, failLevText)
  KM_WIDGET(Label, failText)
  KM_WIDGET(Label, totalQuestionsText)
  KM_WIDGET(Label, correctAnswersText)
  KM_WIDGET(Label, incorrectAnswersText)
  KM_WIDGET(Label, skippedText)
  KM_WIDGET(Button, ReviewButton)
  KM_WIDGET(Button, replayBtn)
  /// The music button's icon, one for both trees: it shows the settings' music switch.
  KM_WIDGET(Picture, HatchmusicToggleport)

 public:
  /// `pictureFile` gives the saved picture of a multiple-choice question by its id.
  GameControls(Engine& engine, QObject* parent, const VoyageContext& context, TimerController& timer,
               HatchCoverQueData& data, std::function<QString(const QString&)> pictureFile = {});
  ~GameControls() override;
  static GameControls* Instance();

  DragBoard* board() { return &board_; }
  McqQuestion* mcq() { return &mcq_; }
  McqReview* review() const { return mcqReview_; }
  CourseScore& score() { return score_; }
  HatchCoverQueData& hcqd;

  std::array<Volume3_Lev_question_type, 10> question_Types{};
  int QueNum = 0;
  int selectedlev = 1;
  bool diagnostic_Flag = false;
  bool isSubmitEnabled = false;
  int count = 0;
  int ResolNum = 0;
  double endTime_ = 0;
  float aspectRatio = 1;

  bool IsCourseLevel() const;
  /// Play begins once the goal and tutorial are closed.
  Q_INVOKABLE void StartGame();
  void SetNewQuestion();
  void QueOfAllType();
  Q_INVOKABLE void OnClkSubmit();
  void EnableOrDisableSubmit(bool enable);
  Q_INVOKABLE void Skip();
  Q_INVOKABLE void HideSkipPanel();
  /// The skip card swiped away: it closes a moment later, as by its button.
  void HideSkipPanelOnSwipeUp();
  Q_INVOKABLE void ShowHIntPanel();
  Q_INVOKABLE void hideHIntPanle();
  /// The time-out card's end.
  Q_INVOKABLE void OnEndTimeOutPanel();
  Q_INVOKABLE void ZoomIn(const QString& picture);
  Q_INVOKABLE void ZoomOut();
  /// Two fingers on the enlarged picture: its zoom, kept from 1 to 3.
  Q_INVOKABLE void PinchZoomPicture(qreal zoom) { zoomInPlace->SetScale(std::clamp(zoom, 1.0, 3.0)); }
  /// Back to the whole picture.
  void ResetScaleFactorOfFullScreenPanel();
  /// A tap level's zoom view, opened or laid out again by its photo's layout.
  void ShowTapZoom(const QString& picture, qreal rotation, qreal scale);
  /// The tap levels' question sequence, whose zoom view this controller draws and closes.
  TargetObjectsController* toc = nullptr;
  /// 1 landscape left, 2 landscape right, 3 portrait. A tag under the finger goes home.
  Q_INVOKABLE void OnResolutionChange(int resolNum);
  /// The device turned: a drag or multiple-choice question takes the layout of its orientation once
  /// play has begun, or while the level's result shows.
  void ModeChange(Device::Orientation orientation);
  int resolNum() const { return ResolNum; }
  int quesType() const { return score_.quesType; }
  int dragCount() const { return board_.DragCount; }
  int totalDrags() const { return score_.TotalDrags; }
  bool judged() const { return phase_ == Phase::Judged; }
  /// Whether the clock may count: a question is being answered with no card of the course over it.
  bool Counting() const;
  /// Restarts the clock after a panel closed, unless the question is already decided; on a tap
  /// level the voyage decides.
  Q_INVOKABLE void ResumeTimer();
  std::function<void()> resumeVoyage;
  /// The back key: closes the course's open card; false when none was open.
  bool BackKey();
  /// Leaving the level by quitting or signing out: a level in play books its attempt, once.
  void SaveOnLeave();
  /// Play began and the level's result is not booked yet: leaving now books the attempt.
  bool AttemptOpen() const;
  void submitAns();
  void ShowLevelResult(bool isShowpanel);
  /// A level's end on its panels: the voyage credits with the bonus, the credits earned, the passing
  /// credits and the bonus. The course's result calls them, and on a tap level the voyage, which
  /// has decided and booked the level itself.
  void showResultPanel(int tc, int ec, float pc, float ebc);
  void showFailPanel(int tc, int ec, float pc, float ebc);
  Q_INVOKABLE void OnClickReview();
  Q_INVOKABLE void HomeBtn();
  Q_INVOKABLE void NextLevelPlayBtn();
  Q_INVOKABLE void ReplayBtn();
  /// The turned tree's screenshot buttons; upright, and on the tap levels, the shell's serve.
  Q_INVOKABLE void ClickOnScreenShotShowButton() { landScreenShot->Expand(true); }
  Q_INVOKABLE void ClickOnScreenShotHideButton() { landScreenShot->Expand(false); }
  Q_INVOKABLE void OnClickScreenCaptureButton() {
    if (capture) capture->OnClickScreenCaptureButton();
  }
  /// What saves a screenshot, and whether this player may take one.
  ScreenCapture* capture = nullptr;
  bool screenshotsAllowed = false;
  /// The music button: the settings' music switch.
  Q_INVOKABLE void OnClickGamplayMusic() {
    if (onMusicClicked) onMusicClicked();
  }
  /// The home shell's music switch.
  std::function<void()> onMusicClicked;
  /// The shell's profile panel is open: a turn of the device changes nothing under it.
  std::function<bool()> profileShown;

  // What the attempt's record takes of the course.
  int corectedQue() const override { return score_.corectedQue; }
  double endTime() const override { return endTime_; }
  float earnedBonusCredits() const override { return score_.earnedBonusCredits; }

 Q_SIGNALS:
  /// Leave for the home scene at this page (2 home, 3 level map).
  void leave(int page);
  void replay();
  void voyageReview();
  void layoutChanged();
  void questionChanged();

 protected:
  void Start() override;

 private:
  enum class Phase { Waiting, Answering, Judged, Card, Over };
  void QueReset();
  void ShowTimeoutPanel();
  /// The whole volume is cleared: the congratulation first, then the volume's card.
  void ShowCongratulation();
  /// What both panels say alike: the level's name and its question counts.
  void LevelCounts();
  void Streaks();
  const Volume3_Lev_question_type& Settings() const;

  const VoyageContext& context_;
  TimerController& timer_;
  CourseScore score_;
  DragBoard board_;
  McqQuestion mcq_;
  McqReview* mcqReview_;
  std::function<QString(const QString&)> pictureFile_;
  Phase phase_ = Phase::Waiting;
  Device::Orientation orientation_ = Device::Unknown;
};

}  // namespace km
