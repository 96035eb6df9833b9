#pragma once
// The voyage controller: runs one level from its briefing to its result. It opens the question's
// panels, settles each question's credits and writes its answer record.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"
#include "platform/json.h"
#include "platform/widgets.h"
#include "voyage/answer_record.h"
#include "voyage/hints.h"
#include "voyage/review_record.h"
#include "voyage/review_screen.h"
#include "voyage/voyage_context.h"
#include "voyage/voyage_result.h"

namespace km {

class FreezTimerController;
class TargetObjectsController;
class TimerController;

class GameController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")
  KM_WIDGET(Panel, ReadyPanel)
  KM_WIDGET(Label, QuestionNumText)
  KM_WIDGET(Label, textLevelNumber)
  KM_WIDGET(Label, LevelName)
  KM_WIDGET(Label, VolumeName)
  /// The briefing's heading, goal line and marks; only the course's tap levels have them.
  KM_WIDGET(Label, LevNum)
  KM_WIDGET(Label, VoyageGoal)
  KM_WIDGET(Label, max_marks)
  /// The question count of the tap tutorial's play, defects and hazards alike.
  KM_WIDGET(Label, TapQueCount)
  KM_WIDGET(Panel, DefectPanel)
  KM_WIDGET(Label, DefectTitle)
  KM_WIDGET(Label, DefectCaption)
  KM_WIDGET(Label, DefectValue)
  KM_WIDGET(Panel, SkipPanel)
  /// What follows a skip: the next photo, or after the last one the voyage's result.
  KM_WIDGET(Label, SkipText)
  KM_WIDGET(Panel, FreezePanel)
  KM_WIDGET(Panel, RightAnswerPanel)
  KM_WIDGET(Label, OnCorrectQuesCreditText)
  KM_WIDGET(Label, CorrectAnsText)
  /// What the answer text describes: a deficiency, or on the course's hazard level a hazard.
  KM_WIDGET(Label, CorrectAnsTextHeading)
  KM_WIDGET(Label, OnCorrectCreditText)
  KM_WIDGET(Panel, AnswerMissingPanel)
  KM_WIDGET(Label, MissingPanel_CreditEarnedText)
  KM_WIDGET(Label, MissingPanel_CreditLevelCreditsText)
  KM_WIDGET(Panel, WrongAnswerPanel)
  KM_WIDGET(Label, OnIncorrectQuesCreditText)
  KM_WIDGET(Label, InCorrectAnsText)
  KM_WIDGET(Label, InCorrectAnsTextHeading)
  KM_WIDGET(Label, OnIncorrectCreditText)
  KM_WIDGET(Panel, WrongAnswerMissingPanel)
  KM_WIDGET(Label, WrongMissingPanel_CreditEarnedText)
  KM_WIDGET(Label, WrongMissingPanel_CreditLevelCreditsText)
  KM_WIDGET(Panel, QuesTimeOutPanel)
  KM_WIDGET(Label, TimeOutQuesCreditText)
  KM_WIDGET(Label, TimeOutCreditText)
  KM_WIDGET(Panel, AnswerPanel)
  KM_WIDGET(Label, TimeOutAnsText)
  KM_WIDGET(Panel, HappyAvatar)
  KM_WIDGET(Panel, SadAvatar)
  /// The course's tap levels play a short tutorial after the briefing: the overlay, and which of
  /// its two animations shows (a defect found by a tap, or on the hazard level a hazard).
  KM_WIDGET(Panel, DummyImage)
  KM_WIDGET(Panel, Voyage3Anim)
  KM_WIDGET(Panel, Voyage6Anim)
  KM_WIDGET(Label, CreditText)
  KM_WIDGET(Label, AttemptCount)
  KM_WIDGET(Picture, AttemptIcon)
  KM_WIDGET(Button, ButtonSkip)
  KM_WIDGET(Picture, BackOfMusic)
  Q_PROPERTY(km::Hints* hints READ hints CONSTANT)
  Q_PROPERTY(km::VoyageResult* result READ result CONSTANT)
  Q_PROPERTY(km::ReviewScreen* reviewScreen READ reviewScreen CONSTANT)
  Q_PROPERTY(int landscapemode READ landscapemode NOTIFY layoutChanged)

 public:
  GameController(Engine& engine, QObject* parent, const VoyageContext& context, TimerController& timer,
                 FreezTimerController& freezer, TargetObjectsController& toc);
  ~GameController() override;
  static GameController* Instance();

  Hints* hints() const { return hints_; }
  VoyageResult* result() const { return result_; }
  ReviewScreen* reviewScreen() const { return reviewScreen_; }
  ReviewRecord& review() { return review_; }
  const VoyageContext& context() const { return context_; }
  TimerController& timer() const { return timer_; }
  TargetObjectsController& toc() const { return toc_; }

  // The level's questions, one element each, in the order of the level's question groups.
  QStringList FirstHint, SecondHint, Answer, Titles;
  QList<int> Defects, GameType;

  // The current question's answer state.
  Json graderight = "false";
  bool ifSkipped = false, ifTimerOver = false;
  int count = 0, queMaxMarks = 0, defectcorrected = 0;
  float TempBonus = 0;
  int selectedLev = 1;
  int landscapemode() const { return landscapemode_; }
  int QuestionRotationMode = 0;
  bool QuestionUsedPinchMode = false;

  /// True from the moment a question is set until it ends (found, lost, timed out or skipped).
  bool QuestionOpen() const { return questionOpen_; }
  bool PlayStarted() const { return playStarted_; }
  /// Play has started and its attempt is not booked yet: leaving now books it.
  bool AttemptOpen() const;
  /// The marks and penalties of the question in play.
  QuestionMarks Marks() const;
  /// A tap level of the hatch-cover course (Volume 3), which takes its marks by question type.
  bool Course() const;
  /// True while a panel covers the question, so that a restarted timer must wait.
  bool Covered() const;
  /// Called by the question sequence when a question is set up.
  void QuestionSet();

  // Called by the content loader and the question sequence.
  void ShowReadyPanel();
  void ShowDefectPanel();
  void ShowRightAnswerPanel();
  void clearTempList() { review_.clearTempList(); }
  /// Starts the countdown, unless the question is over or a panel still covers it.
  void StartTimer();

  // Taps, with their world position.
  void CorrectClick(QPointF world);
  void Misclick(QPointF world);
  void ShowTimeIsUpPanel();

  // Screen-bound handlers.
  Q_INVOKABLE void HideReadyPanel();
  Q_INVOKABLE void HideDefectPanel();
  Q_INVOKABLE void ShowSkipPanel();
  Q_INVOKABLE void HideSkipPanel();
  Q_INVOKABLE void ShowFreezePanel();
  Q_INVOKABLE void HideFreezePanel();
  Q_INVOKABLE void HideRightAnswerPanel();
  Q_INVOKABLE void HideWrongAnswerPanel();
  Q_INVOKABLE void HideMissingAnswerPanel();
  Q_INVOKABLE void HideMissingWrongAnswerPanel();
  Q_INVOKABLE void HideTimeOutPanel();
  Q_INVOKABLE void ShowAnswerPanel();
  Q_INVOKABLE void HideAnswerPanel();
  /// End the tutorial early, or on its own time; the second call finds it closed.
  Q_INVOKABLE void OffDummyAnimationVoyage1();
  Q_INVOKABLE void OffDummyAnimationVoyage6();
  /// The level's music button: the settings' music switch.
  Q_INVOKABLE void OnClickGamplayMusic() {
    if (onMusicClicked) onMusicClicked();
  }
  /// The back key: closes the first open panel of the level, or hands over when none is open.
  Q_INVOKABLE void Back();

  /// Appends the current question's answer record.
  void submitYourAns();
  /// Leaving the level in its middle (quit or sign-out): the current question is recorded once,
  /// with its real outcome when it has already ended, and the attempt is booked. Only a quit marks
  /// the attempt as quit, which lets the upload's error show over the level map.
  void SaveOnLeave(bool quitting = true);

  void OnPortraitMode();
  void OnLanscapeLeftMode();
  void OnLanscapeRighttMode();

  /// The back key found no panel of the level open: the home shell's confirmation takes over.
  std::function<void()> onBackUnhandled;
  /// The home shell's music switch.
  std::function<void()> onMusicClicked;

 Q_SIGNALS:
  void layoutChanged();
  /// Play could not start (its level's data is unusable); the level waits on its briefing.
  void playFailed();
  /// A tap marker was placed (for its sound and the screen's little pop).
  void marked(bool hit);

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class Pending { None, Right, Wrong };
  int Index() const;
  int LevelAttempt() const;
  QString RunningCredits() const;
  void ShowTheWrongAnswerPanel();
  void CallOnRightAnswerPanel();
  /// The third right or wrong answer in a row: its avatar shows before the answer card.
  void ShowHappyAvatar();
  void ShowSadAvatar();
  /// A streak of three brings its avatar for 2.5 s, which `hideStep` then hides before going on to `then`.
  void ShowStreakAvatar(Panel& avatar, int& streak, const QString& hideStep, void (GameController::*then)());
  void ShowWrongAnswerPanel();
  void ScoreRight();
  void ScoreWrong();
  void StartGame();
  void HideIns();
  void ShowGameTutorial();
  void EndTutorial(Panel& animation);
  void EndStreaks();
  void CloseAnswer(Panel& panel);

  const VoyageContext& context_;
  TimerController& timer_;
  FreezTimerController& freezer_;
  TargetObjectsController& toc_;
  Hints* hints_;
  VoyageResult* result_;
  ReviewScreen* reviewScreen_;
  ReviewRecord review_;
  bool questionOpen_ = false;
  bool playStarted_ = false;
  bool left_ = false;
  Pending pending_ = Pending::None;
  int landscapemode_ = 0;
};

}  // namespace km
