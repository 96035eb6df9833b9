#pragma once
// A source of sound that screens mute, pause and stop as a whole, over one group of the mixer.

#include <QObject>
#include <QString>

#include "platform/audio.h"

namespace km {

/// One audio source: one-shot clips that overlap, or one looping clip for music.
class SoundSource : public QObject {
  Q_OBJECT

 public:
  /// With no `audio` the source is silent but keeps its switches.
  SoundSource(Audio* audio, Audio::Group group, QObject* parent);

  /// Plays `file` once, over whatever the source plays already.
  void PlayOneShot(const QString& file);
  /// Loops `clip` (music sources); the same clip playing already goes on.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool Paused() const { return paused_; }

  bool mute() const { return muted_; }
  void SetMute(bool muted);

  QString clip;

 private:
  Audio* audio_;
  Audio::Group group_;
  bool muted_ = false, paused_ = false;
};

}  // namespace km
