/*
 * Turns named game events into short sounds: the constructor fixes a file path for each clip and
 * creates three sources over separate mixer groups, and the play methods hand the current path to
 * one of them. Callers reach the manager through Instance, which gives null until Awake has
 * registered one, so the pointer needs a check, as SoundSwitches::Follow makes. The separate
 * groups let the countdown tick and the shutter be muted or paused apart from the other effects. A
 * source without audio, or one given an empty path, plays nothing.
 */
#include "state/sound_manager.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/engine.h"

namespace km {
namespace {

// A QPointer goes back to null when the registered manager is deleted, so Instance cannot return a
// dangling pointer and a manager awakened later can take the place.
QPointer<SoundManager> registered;

}  // namespace

// The sources are children of this manager and are deleted with it. The base class is initialised
// first, so this can already serve as their QObject parent.
SoundManager::SoundManager(Engine& engine, Audio* audio, const QString& folder, QObject* parent)
    : Behaviour(engine, parent),
      audioSource(new SoundSource(audio, Audio::Group::Effects, this)),
      TimeOutSoundAudioSource(new SoundSource(audio, Audio::Group::Countdown, this)),
      ScreenShot(new SoundSource(audio, Audio::Group::Shutter, this)) {
  // The folder is captured by reference, so the lambda must not outlive the constructor. With the
  // folder /game/sounds, the name button_1 gives /game/sounds/button_1.ogg. Whether the file
  // exists is not checked here.
  auto file = [&folder](const QString& name) {
    return folder + QLatin1Char('/') + name + QStringLiteral(".ogg");
  };
  audioClipButton1 = file(QStringLiteral("button_1"));
  RightAns = file(QStringLiteral("right_answer"));
  WrongAns = file(QStringLiteral("wrong_answer"));
  audioClipButton2 = file(QStringLiteral("button_2"));
  magnifySound = file(QStringLiteral("magnify"));
  audioWrongClk = file(QStringLiteral("wrong_click"));
  audioClipCorrect = file(QStringLiteral("correct"));
  audioClipMis = file(QStringLiteral("miss"));
  audioClipSelect = file(QStringLiteral("select"));
  queType_5Ins = file(QStringLiteral("instruction_type_5"));
  queType_6Ins = file(QStringLiteral("instruction_type_6"));
  queType_7Ins = file(QStringLiteral("instruction_type_7"));
  queType_8Ins = file(QStringLiteral("instruction_type_8"));
  queType_9Ins = file(QStringLiteral("instruction_type_9"));
  audioClipHint = file(QStringLiteral("hint"));
  audioClipTimeIsUp = file(QStringLiteral("time_is_up"));
  audioClipGameClear = file(QStringLiteral("game_clear"));
  audioClipStart = file(QStringLiteral("start"));
  audioClipStar = file(QStringLiteral("star"));
  audioClipBest = file(QStringLiteral("best"));
  Voyage3_sound1 = file(QStringLiteral("voyage3_1"));
  Voyage3_sound2 = file(QStringLiteral("voyage3_2"));
  Voyage3_sound3 = file(QStringLiteral("voyage3_3"));
  VoyageFail = file(QStringLiteral("voyage_fail"));
  VoyagePass = file(QStringLiteral("voyage_pass"));
  Swipe = file(QStringLiteral("swipe"));
  PopUp = file(QStringLiteral("pop_up"));
  Clock = file(QStringLiteral("clock"));
  // GameClear holds the volume_clear file, while audioClipGameClear above holds game_clear, so
  // GameClearSound and PlaySeGameClear play different files.
  GameClear = file(QStringLiteral("volume_clear"));
  ScreenShotSound = file(QStringLiteral("screenshot"));
  Voyage9_instruction = file(QStringLiteral("voyage9_instruction"));
  Mcq_instruction = file(QStringLiteral("mcq_instruction"));
}

SoundManager* SoundManager::Instance() { return registered; }

// The path keeps its .. part: a program in /game/bin gets /game/bin/../sounds. The application
// object must exist before this call, because applicationDirPath depends on it.
QString SoundManager::DefaultFolder() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../sounds");
}

// A second manager asks the engine to destroy it and leaves the registration alone. Running this
// again on the registered manager changes nothing.
void SoundManager::Awake() {
  if (!registered)
    registered = this;
  else if (registered != this)
    engine().Destroy(this);
}

// The clip field is read at the moment of the call, here and in the methods below, so a path
// changed through its property applies from the next play on.
void SoundManager::PlaySeButton1() { audioSource->PlayOneShot(audioClipButton1); }
void SoundManager::RightAnsSound() { audioSource->PlayOneShot(RightAns); }
void SoundManager::WrongAnsSound() { audioSource->PlayOneShot(WrongAns); }
void SoundManager::PlaySeButton2() { audioSource->PlayOneShot(audioClipButton2); }
void SoundManager::PlayMagnifySound() { audioSource->PlayOneShot(magnifySound); }
void SoundManager::PlayWrongClkSound() { audioSource->PlayOneShot(audioWrongClk); }
void SoundManager::PlaySeCorrect() { audioSource->PlayOneShot(audioClipCorrect); }
void SoundManager::PlaySeMis() { audioSource->PlayOneShot(audioClipMis); }
void SoundManager::PlaySeSelect() { audioSource->PlayOneShot(audioClipSelect); }
void SoundManager::PlayIns5Sound() { audioSource->PlayOneShot(queType_5Ins); }
void SoundManager::PlayIns6Sound() { audioSource->PlayOneShot(queType_6Ins); }
void SoundManager::PlayIns7Sound() { audioSource->PlayOneShot(queType_7Ins); }
void SoundManager::PlayIns8Sound() { audioSource->PlayOneShot(queType_8Ins); }
void SoundManager::PlayIns9Sound() { audioSource->PlayOneShot(queType_9Ins); }
void SoundManager::PlaySeHint() { audioSource->PlayOneShot(audioClipHint); }
void SoundManager::PlaySeTimeIsUp() { audioSource->PlayOneShot(audioClipTimeIsUp); }
void SoundManager::PlaySeGameClear() { audioSource->PlayOneShot(audioClipGameClear); }
void SoundManager::PlaySeStart() { audioSource->PlayOneShot(audioClipStart); }
void SoundManager::PlaySeStar() { audioSource->PlayOneShot(audioClipStar); }
void SoundManager::PlaySeBest() { audioSource->PlayOneShot(audioClipBest); }
void SoundManager::PlayInsSoundvoyage3_1() { audioSource->PlayOneShot(Voyage3_sound1); }
void SoundManager::PlayInsSoundvoyage3_2() { audioSource->PlayOneShot(Voyage3_sound2); }
void SoundManager::PlayInsSoundvoyage3_3() { audioSource->PlayOneShot(Voyage3_sound3); }
void SoundManager::VoyageFailSound() { audioSource->PlayOneShot(VoyageFail); }
void SoundManager::VoyagePassSound() { audioSource->PlayOneShot(VoyagePass); }
void SoundManager::SwipeSound() { audioSource->PlayOneShot(Swipe); }
void SoundManager::PopUpSound() { audioSource->PlayOneShot(PopUp); }
// The tick has its own source, so pausing the countdown group does not hold the effects of the
// main source.
void SoundManager::ClockCoundownSound() { TimeOutSoundAudioSource->PlayOneShot(Clock); }
void SoundManager::GameClearSound() { audioSource->PlayOneShot(GameClear); }
// SoundSwitches::Follow mutes the other two sources but not this one, so the sound switch does not
// reach the shutter through it.
void SoundManager::ScreenShotClickingSound() { ScreenShot->PlayOneShot(ScreenShotSound); }
void SoundManager::PlayInsSoundVoyage9Instruction() { audioSource->PlayOneShot(Voyage9_instruction); }
void SoundManager::PlayInsSoundMcqInstruction() { audioSource->PlayOneShot(Mcq_instruction); }

}  // namespace km
