#pragma once
// The game's short sound effects, played by name of event on three sources: the main one, the
// countdown tick that pauses with the question timer, and the camera shutter.

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/behaviour.h"
#include "state/sound_source.h"

namespace km {

/// A clip field: the file of one effect, set by the scene.
#define KM_CLIP(name)                  \
  Q_PROPERTY(QString name MEMBER name) \
 public:                               \
  QString name;

/// Plays one-shot effects. The first one made registers as the instance; a later copy, made when the
/// home scene loads again, destroys itself.
class SoundManager : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home shell")
  Q_PROPERTY(km::SoundSource* audioSource MEMBER audioSource CONSTANT)
  KM_CLIP(audioClipButton1)
  KM_CLIP(RightAns)
  KM_CLIP(WrongAns)
  KM_CLIP(audioClipButton2)
  KM_CLIP(magnifySound)
  KM_CLIP(audioWrongClk)
  KM_CLIP(audioClipCorrect)
  KM_CLIP(audioClipMis)
  KM_CLIP(audioClipSelect)
  KM_CLIP(queType_5Ins)
  KM_CLIP(queType_6Ins)
  KM_CLIP(queType_7Ins)
  KM_CLIP(queType_8Ins)
  KM_CLIP(queType_9Ins)
  KM_CLIP(audioClipHint)
  KM_CLIP(audioClipTimeIsUp)
  KM_CLIP(audioClipGameClear)
  KM_CLIP(audioClipStart)
  KM_CLIP(audioClipStar)
  KM_CLIP(audioClipBest)
  KM_CLIP(Voyage3_sound1)
  KM_CLIP(Voyage3_sound2)
  KM_CLIP(Voyage3_sound3)
  KM_CLIP(VoyageFail)
  KM_CLIP(VoyagePass)
  KM_CLIP(Swipe)
  KM_CLIP(PopUp)
  KM_CLIP(Clock)
  KM_CLIP(GameClear)
  KM_CLIP(ScreenShotSound)
  KM_CLIP(Voyage9_instruction)
  KM_CLIP(Mcq_instruction)

 public:
  /// Clips are the sound files in `folder`, named as the clip list names them. With no `audio` the
  /// game is silent.
  SoundManager(Engine& engine, Audio* audio, const QString& folder, QObject* parent);

  static SoundManager* Instance();
  /// The built sounds beside the game: "sounds" next to the folder of the program.
  static QString DefaultFolder();

  SoundSource* const audioSource;
  SoundSource* const TimeOutSoundAudioSource;
  SoundSource* const ScreenShot;

  Q_INVOKABLE void PlaySeButton1();
  Q_INVOKABLE void RightAnsSound();
  Q_INVOKABLE void WrongAnsSound();
  Q_INVOKABLE void PlaySeButton2();
  Q_INVOKABLE void PlayMagnifySound();
  Q_INVOKABLE void PlayWrongClkSound();
  Q_INVOKABLE void PlaySeCorrect();
  Q_INVOKABLE void PlaySeMis();
  Q_INVOKABLE void PlaySeSelect();
  Q_INVOKABLE void PlayIns5Sound();
  Q_INVOKABLE void PlayIns6Sound();
  Q_INVOKABLE void PlayIns7Sound();
  Q_INVOKABLE void PlayIns8Sound();
  Q_INVOKABLE void PlayIns9Sound();
  Q_INVOKABLE void PlaySeHint();
  Q_INVOKABLE void PlaySeTimeIsUp();
  Q_INVOKABLE void PlaySeGameClear();
  Q_INVOKABLE void PlaySeStart();
  Q_INVOKABLE void PlaySeStar();
  Q_INVOKABLE void PlaySeBest();
  Q_INVOKABLE void PlayInsSoundvoyage3_1();
  Q_INVOKABLE void PlayInsSoundvoyage3_2();
  Q_INVOKABLE void PlayInsSoundvoyage3_3();
  Q_INVOKABLE void VoyageFailSound();
  Q_INVOKABLE void VoyagePassSound();
  Q_INVOKABLE void SwipeSound();
  Q_INVOKABLE void PopUpSound();
  Q_INVOKABLE void ClockCoundownSound();
  Q_INVOKABLE void GameClearSound();
  Q_INVOKABLE void ScreenShotClickingSound();
  Q_INVOKABLE void PlayInsSoundVoyage9Instruction();
  Q_INVOKABLE void PlayInsSoundMcqInstruction();

 protected:
  void Awake() override;
};

}  // namespace km
