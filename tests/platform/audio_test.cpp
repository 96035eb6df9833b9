/*
 * Checks Audio through its own getters and through SDL_mixer's global state, with generated tones
 * and no real sound hardware. Music and effects are separate groups, each with a mute and a pause
 * switch that also applies to sounds started later. SDL picks its driver from SDL_AUDIODRIVER when
 * audio is opened, so each test sets the variable before it constructs Audio.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>

namespace km {
namespace {

/// Writes a short 8-bit mono WAV tone.
QString WriteTone(const QTemporaryDir& dir, const QString& name, int samples = 22050) {
  QByteArray wav;
  auto u32 = [&](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
  wav.append("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus one byte a sample.
  u32(quint32(36 + samples));
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);      // PCM
  u16(1);      // mono
  u32(22050);  // rate
  u32(22050);  // bytes a second
  u16(1);
  u16(8);
  wav.append("data");
  u32(quint32(samples));
  // A square wave around the 8-bit midpoint 128, switching between 168 and 88 every 25 samples:
  // 22050 / 50 gives 441 Hz. The default length lasts one second.
  for (int i = 0; i < samples; ++i) wav.append(char(128 + ((i / 25) % 2 ? 40 : -40)));
  QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(wav);
  return path;
}

TEST(Audio, WithNoDeviceTheGameGoesOnSilentAndKeepsItsSwitches) {
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  {
    // The inner scope ends Audio before the driver variable is changed back below.
    QTemporaryDir dir;
    Audio audio;
    EXPECT_FALSE(audio.Available());
    audio.SetMuted(Audio::Group::Music, true);
    audio.SetPaused(Audio::Group::Effects, true);
    audio.PlayOnce(WriteTone(dir, "click.wav"));
    audio.PlayMusic(WriteTone(dir, "theme.wav"));
    audio.PlayOnce(dir.filePath("missing.ogg"));
    audio.StopMusic();
    EXPECT_TRUE(audio.Muted(Audio::Group::Music));
    EXPECT_FALSE(audio.Muted(Audio::Group::Effects));
    EXPECT_TRUE(audio.Paused(Audio::Group::Effects));
  }
  qputenv("SDL_AUDIODRIVER", "dummy");
}

TEST(Audio, EffectsOverlapAndGroupsMuteAndPauseApart) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  QTemporaryDir dir;
  Audio audio;
  ASSERT_TRUE(audio.Available()) << "the dummy sound driver did not open";
  const QString click = WriteTone(dir, "click.wav");
  const QString theme = WriteTone(dir, "theme.wav");

  audio.PlayOnce(click);
  audio.PlayOnce(click);
  EXPECT_EQ(Mix_Playing(-1), 2);  // the second does not cut the first

  // Switches set before the music starts still hold once it plays.
  audio.SetMuted(Audio::Group::Music, true);
  audio.SetPaused(Audio::Group::Music, true);
  audio.PlayMusic(theme);
  EXPECT_TRUE(Mix_PlayingMusic());
  // Passing -1 asks for the volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_TRUE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 0);  // the effects play on

  // A paused effects group holds new one-shots too, and lets them all go together.
  audio.SetPaused(Audio::Group::Effects, true);
  audio.PlayOnce(click);
  // The two earlier clicks last a second and are still on their channels, so the new one makes
  // three.
  EXPECT_EQ(Mix_Paused(-1), 3);
  audio.SetPaused(Audio::Group::Effects, false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(Mix_PausedMusic());

  audio.SetMuted(Audio::Group::Music, false);
  audio.SetPaused(Audio::Group::Music, false);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  EXPECT_FALSE(Mix_PausedMusic());
  audio.StopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace km
