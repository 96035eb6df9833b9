#pragma once
// The sound, music and vibration switches of the settings, kept in the store as 1 (on) or 0 (off),
// and the level's music icons that show the music switch.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/widgets.h"

namespace km {

class KeyValueStore;
class LevelInPlay;
class Vibrator;

class SoundSwitches : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the central state")
  KM_VALUE(int, isSound, SetIsSound, 1)
  KM_VALUE(int, isMusic, SetIsMusic, 1)
  KM_VALUE(int, IsVibration, SetIsVibration, 1)

 public:
  /// The music icon's two sprites.
  static inline const QString MusicOn = QStringLiteral("music_on");
  static inline const QString MusicOff = QStringLiteral("music_off");

  SoundSwitches(KeyValueStore& store, const LevelInPlay& level, QObject* parent);

  /// Reads the switches back from the store; a missing key reads as off.
  void UpdateSetting();
  /// Turns one switch ("IsSound", "IsMusic" or "IsVibration"): the store, not the shown state,
  /// decides the new value. Then the sources and the level's music icons follow.
  void Flip(const QString& key);
  /// While the freeze panel covers a level, effects and music are silent; the stored switches stay.
  void Quiet(bool quiet);
  /// Mutes the effects when the sound is off, and the music unless a level is in play with music on
  /// and no shell panel holds it. The central state runs it every frame.
  void Follow();
  /// True while a shell panel (settings, quit, scorecard, leaderboard) over a level holds its music.
  std::function<bool()> musicHeld;
  /// One pulse of the device's vibrator, when the vibration switch is on.
  void Vibrate() const;
  /// The device's vibrator; none where the state runs without a device.
  Vibrator* vibrator = nullptr;

  /// The music icons of the level in play, registered by its scene; gone with it.
  QPointer<Picture> BackOfMusic, hatchportmusic;
  /// Shows `MusicOn` or `MusicOff` on the registered icons.
  void ShowMusicIcons();

 Q_SIGNALS:
  void changed();

 private:
  KeyValueStore& store_;
  const LevelInPlay& level_;
};

}  // namespace km
