/*
 * Passes play, stop, pause and mute calls on to one mixer group, and remembers the pause and mute
 * switches even without a mixer.
 */
#include "state/sound_source.h"

namespace km {

SoundSource::SoundSource(Audio* audio, Audio::Group group, QObject* parent)
    : QObject(parent), audio_(audio), group_(group) {}

void SoundSource::PlayOneShot(const QString& file) {
  if (audio_ && !file.isEmpty()) audio_->PlayOnce(file, group_);
}

void SoundSource::Play() {
  if (audio_ && !clip.isEmpty()) audio_->PlayMusic(clip);
}

void SoundSource::Stop() {
  if (audio_) audio_->Stop(group_);
}

void SoundSource::Pause() {
  paused_ = true;
  if (audio_) audio_->SetPaused(group_, true);
}

void SoundSource::UnPause() {
  paused_ = false;
  if (audio_) audio_->SetPaused(group_, false);
}

void SoundSource::SetMute(bool muted) {
  // SoundSwitches::Follow sets the mute over and over, so an unchanged value stops here and does
  // not reach the mixer.
  if (muted_ == muted) return;
  muted_ = muted;
  if (audio_) audio_->SetMuted(group_, muted);
}

}  // namespace km
