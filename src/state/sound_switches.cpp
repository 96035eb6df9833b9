/*
 * Carries the stored settings to the sound sources: UpdateSetting copies the store into the shown
 * state, and Follow turns that state into mutes. Code that changes a switch must run Follow
 * afterwards, as Flip and Quiet do.
 */
#include "state/sound_switches.h"

#include "platform/store.h"
#include "platform/vibrator.h"
#include "state/level_play.h"
#include "state/music_controller.h"
#include "state/sound_manager.h"
#include "state/sound_source.h"

namespace km {

SoundSwitches::SoundSwitches(KeyValueStore& store, const LevelInPlay& level, QObject* parent)
    : QObject(parent), store_(store), level_(level) {}

void SoundSwitches::UpdateSetting() {
  SetIsVibration(store_.GetInt(QStringLiteral("IsVibration")) > 0 ? 1 : 0);
  SetIsSound(store_.GetInt(QStringLiteral("IsSound")) > 0 ? 1 : 0);
  SetIsMusic(store_.GetInt(QStringLiteral("IsMusic")) > 0 ? 1 : 0);
}

void SoundSwitches::Flip(const QString& key) {
  // A stored value above 0 becomes 0, and anything else becomes 1.
  store_.SetInt(key, store_.GetInt(key) > 0 ? 0 : 1);
  UpdateSetting();
  Follow();
  if (level_.IsGameStarted) ShowMusicIcons();
}

void SoundSwitches::Quiet(bool quiet) {
  if (quiet) {
    // The store is read but not written, so lifting the quiet turns on just the switches the
    // player had on.
    if (store_.GetInt(QStringLiteral("IsSound")) > 0) SetIsSound(0);
    if (store_.GetInt(QStringLiteral("IsMusic")) > 0) SetIsMusic(0);
  } else {
    if (store_.GetInt(QStringLiteral("IsSound")) > 0) SetIsSound(1);
    if (store_.GetInt(QStringLiteral("IsMusic")) > 0) SetIsMusic(1);
  }
  Follow();
}

void SoundSwitches::Follow() {
  // The countdown tick is an effect as well.
  if (SoundManager* sounds = SoundManager::Instance())
    for (SoundSource* source : {sounds->audioSource, sounds->TimeOutSoundAudioSource})
      source->SetMute(isSound() <= 0);
  // Music is heard when its switch is on, a level has started and musicHeld, if set, returns
  // false.
  if (MusicController* music = MusicController::Instance())
    music->MusicaudioSource->SetMute(isMusic() <= 0 || !level_.IsGameStarted || (musicHeld && musicHeld()));
}

void SoundSwitches::Vibrate() const {
  if (vibrator && IsVibration() > 0) vibrator->Vibrate();
}

void SoundSwitches::ShowMusicIcons() {
  const QString& sprite = isMusic() > 0 ? MusicOn : MusicOff;
  for (Picture* icon : {BackOfMusic.data(), hatchportmusic.data()})
    if (icon) icon->SetSource(sprite);
}

}  // namespace km
