#pragma once
// The panels around play in a course level: the goal panel that opens it, the short tutorial with its
// voice, the start of play, and the instruction panel of the question type on screen.

#include <QtQml/qqmlregistration.h>
#include <functional>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class GameControls;
class LevelInPlay;
class TimerController;
class Tuning;

class HatchCoverPanels : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the hatch-cover scene")
  KM_WIDGET(Panel, levInstructionPanel)
  KM_WIDGET(Label, LeveHeading)
  KM_WIDGET(Label, VoyageGoal)
  KM_WIDGET(Label, queIns)
  KM_WIDGET(Label, bonusIns)
  KM_WIDGET(Label, Max_marks)
  /// The tutorial overlay; `tutorial` names the animation it plays ("Voyage1Anim", ...), empty for none.
  KM_WIDGET(Panel, DummyImage)
  KM_VALUE(QString, tutorial, SetTutorial, {})
  KM_WIDGET(Panel, InstructionPanel)
  KM_WIDGET(Panel, InstructionPanel_Voyage_3)
  KM_WIDGET(Label, insVolText)
  KM_WIDGET(Label, insLevText)
  KM_WIDGET(Label, insText)
  /// The hand the instruction panel shows: "drag" or "tap".
  KM_VALUE(QString, hand, SetHand, {})

 public:
  /// What the panels do to the sounds: a voice by clip name, the voice stopped, the music on or off.
  struct Sounds {
    std::function<void(const QString&)> play;
    std::function<void()> stopVoice;
    std::function<void(bool)> music;
  };
  HatchCoverPanels(Engine& engine, QObject* parent, GameControls& gc, TimerController& timer,
                   LevelInPlay& level, const Tuning& tuning, Sounds sounds);

  static const QStringList hatchCoverIns;

  Q_INVOKABLE void ShowLevelInstructionPanel();
  Q_INVOKABLE void hideINstructionPanel();
  void ShowGameTutorial();
  /// Ends a drag level's tutorial, early by its button or on its own time: the overlay goes, and
  /// play starts once, a moment later.
  Q_INVOKABLE void OffDummyAnimationVoyage1();
  /// The multiple-choice level's tutorial has nothing to show: play starts at once.
  void OffDummyAnimationVoyage7();
  void StartGame();
  Q_INVOKABLE void ShowInstructionPanel();
  Q_INVOKABLE void HideInstructionPanel();
  /// The back key: closes the goal panel, else the instruction panel; false when neither was open.
  bool BackKey();

 Q_SIGNALS:
  void changed();

 protected:
  void Start() override;

 private:
  GameControls& gc_;
  TimerController& timer_;
  LevelInPlay& level_;
  const Tuning& tuning_;
  Sounds sounds_;
};

}  // namespace km
