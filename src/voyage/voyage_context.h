#pragma once
// What a voyage is handed: the parts of the central state it books into, the store, the device and
// where the built-in levels' pictures are, and its sounds and vibration.

#include <QString>
#include <functional>

namespace km {

class AttemptQueue;
class Device;
class KeyValueStore;
class LevelInPlay;
class LevelResults;
class Progress;
class Tuning;

struct VoyageContext {
  KeyValueStore& store;
  const Device& device;
  LevelInPlay& level;
  const Tuning& tuning;
  Progress& progress;
  AttemptQueue& queue;
  LevelResults& results;
  /// Folder of the rendered ship-area pictures (<area>/<variant>.png and .json).
  QString picturesDir;
  /// Plays a sound effect by its clip name; nothing when no one listens.
  std::function<void(const QString&)> playSound;
  /// One pulse of the device's vibrator, which the settings' switch may keep still.
  std::function<void()> vibrate;

  void Play(const QString& clip) const {
    if (playSound) playSound(clip);
  }
  void Vibrate() const {
    if (vibrate) vibrate();
  }
};

}  // namespace km
