/*
 * Keeps one music player across scene changes: the first instance to run Awake registers itself,
 * and a later one destroys itself.
 */
#include "state/music_controller.h"

#include <QPointer>

#include "platform/engine.h"

namespace km {
namespace {

// Turns null when the registered object is deleted, so another can register.
QPointer<MusicController> registered;

}  // namespace

MusicController::MusicController(Engine& engine, Audio* audio, const QString& clip, QObject* parent)
    : Behaviour(engine, parent), MusicaudioSource(new SoundSource(audio, Audio::Group::Music, this)) {
  MusicaudioSource->clip = clip;
}

MusicController* MusicController::Instance() { return registered; }

void MusicController::Awake() {
  if (!registered) {
    registered = this;
  } else if (registered != this) {
    engine().Destroy(this);
    return;
  }
  engine().KeepAcrossScenes(this);
}

}  // namespace km
