#pragma once
// Sound over SDL2_mixer: overlapping one-shot effects and looping music, each group muted or paused
// on its own. The device and its libraries (dozens, with the decoders) open at the first sound, so
// that a page that makes none keeps none of them; with no device the game goes on silent.

#include <QObject>
#include <QString>
#include <memory>

namespace km {

class Audio : public QObject {
  Q_OBJECT

 public:
  /// Each group has channels of its own. The countdown and the shutter sound apart from the other
  /// effects, so that a paused question timer silences its tick alone.
  enum class Group { Effects, Music, Countdown, Shutter };

  explicit Audio(QObject* parent = nullptr);
  ~Audio() override;

  bool Available() const;

  /// Plays a sound file once; several may overlap.
  void PlayOnce(const QString& file, Group group = Group::Effects);
  /// Loops a music file, replacing the one before.
  void PlayMusic(const QString& file);
  void StopMusic();

  /// Stops every sound of the group now.
  void Stop(Group group);

  void SetMuted(Group group, bool muted);
  bool Muted(Group group) const;
  void SetPaused(Group group, bool paused);
  bool Paused(Group group) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace km
