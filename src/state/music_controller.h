#pragma once
// The background music, one player for the whole run of the game.

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/behaviour.h"
#include "state/sound_source.h"

namespace km {

/// Holds the looping music source across scene changes. A copy made by a later load of the home
/// scene destroys itself, so the music never plays twice.
class MusicController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  Q_PROPERTY(km::SoundSource* MusicaudioSource MEMBER MusicaudioSource CONSTANT)

 public:
  /// `clip` is the music file; with no `audio` the game is silent.
  MusicController(Engine& engine, Audio* audio, const QString& clip, QObject* parent);

  static MusicController* Instance();

  SoundSource* const MusicaudioSource;

 protected:
  void Awake() override;
};

}  // namespace km
