/*
 * Checks the sound objects, the scene loader and the object destructor against an Engine that the
 * tests step by hand. The sound tests share a fixture that opens Audio on SDL's dummy driver, then
 * ask SDL_mixer itself what is playing, paused or muted. Objects do their work during engine
 * steps, so a test acts, steps and only then looks. Objects expected to vanish are watched through
 * QPointer, which turns null on deletion and so can be read afterwards.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include "platform/engine.h"
#include "platform/store.h"
#include "state/level_play.h"
#include "state/music_controller.h"
#include "state/object_destructor.h"
#include "state/scene_loader.h"
#include "state/sound_manager.h"
#include "state/sound_switches.h"

namespace km {
namespace {

// The audio is declared before the engine, so it is destroyed after it and outlives whatever the
// engine still owns.
struct Sounds : testing::Test {
  void SetUp() override {
    // Must come before Audio is made: SDL reads this variable when it opens its sound device, and
    // the dummy driver needs no hardware.
    qputenv("SDL_AUDIODRIVER", "dummy");
    audio = std::make_unique<Audio>();
    ASSERT_TRUE(audio->Available()) << "the dummy sound driver did not open";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(0.1);
  }
  std::unique_ptr<Audio> audio;
  Engine engine;
};

TEST_F(Sounds, EveryListedClipIsAFieldWithItsBuiltFile) {
  SoundManager sounds(engine, audio.get(), KEELMARK_SOUNDS_DIR, nullptr);
  QFile list(KEELMARK_CLIP_LIST);
  ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
  int clips = 0;
  while (!list.atEnd()) {
    // simplified() drops the line end and joins runs of spaces, so a clip line splits into exactly
    // two words. A blank line gives one empty word and is skipped below.
    const QStringList words = QString::fromUtf8(list.readLine()).simplified().split(' ');
    if (words.size() != 2 || words[0].startsWith('#') || words[1] == "MusicaudioSource") continue;
    // An unknown property gives an invalid variant and so an empty string: a missing field fails
    // both expectations below.
    const QString file = sounds.property(words[1].toLatin1()).toString();
    EXPECT_EQ(QFileInfo(file).fileName(), words[0] + ".ogg") << words[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    ++clips;
  }
  // The exact count also catches a list from which nothing was read. It changes with the list.
  EXPECT_EQ(clips, 32);
}

TEST_F(Sounds, EffectsOverlapAndThePausedTickAloneFallsSilent) {
  SoundManager sounds(engine, audio.get(), KEELMARK_SOUNDS_DIR, nullptr);
  sounds.PlaySeButton1();
  sounds.PlaySeButton1();
  sounds.ClockCoundownSound();
  sounds.ScreenShotClickingSound();
  // Two button clicks, the tick and the shutter make 4 voices. Mix_Playing counts paused channels
  // too, so the pause below does not lower it.
  EXPECT_EQ(Mix_Playing(-1), 4);
  sounds.TimeOutSoundAudioSource->Pause();
  EXPECT_EQ(Mix_Paused(-1), 1);
  sounds.PlaySeHint();
  EXPECT_EQ(Mix_Paused(-1), 1) << "new effects play on";
  sounds.TimeOutSoundAudioSource->UnPause();
  EXPECT_EQ(Mix_Paused(-1), 0);
  // Five voices exist by now. This stops the two clicks and the hint, which leaves 2.
  sounds.audioSource->Stop();
  EXPECT_EQ(Mix_Playing(-1), 2) << "stopping a voice leaves the tick and the shutter";
}

// A later load of the home scene makes copies; they go, and the music plays on across scenes.
TEST_F(Sounds, LaterCopiesDestroyThemselvesAndTheMusicPlaysOn) {
  engine.AddScene({"Home", 0, {}, [] { return new QObject; }});
  engine.AddScene({"Levels", 1, {}, [] { return new QObject; }});
  auto* music = new MusicController(engine, audio.get(), KEELMARK_SOUNDS_DIR "/music.ogg", nullptr);
  auto* sounds = new SoundManager(engine, audio.get(), KEELMARK_SOUNDS_DIR, engine.Persistent());
  // The first pair gets a frame before the copies exist. The music was made without a parent and
  // is expected under Persistent() later.
  engine.Step(0.1);
  music->MusicaudioSource->Play();
  EXPECT_TRUE(Mix_PlayingMusic());

  QPointer<MusicController> musicCopy = new MusicController(engine, audio.get(), "other.ogg", nullptr);
  QPointer<SoundManager> soundsCopy = new SoundManager(engine, audio.get(), KEELMARK_SOUNDS_DIR, nullptr);
  engine.LoadScene("Levels");
  Frames(3);
  EXPECT_TRUE(musicCopy.isNull());
  EXPECT_TRUE(soundsCopy.isNull());
  EXPECT_EQ(MusicController::Instance(), music);
  EXPECT_EQ(SoundManager::Instance(), sounds);
  EXPECT_EQ(music->parent(), engine.Persistent());
  EXPECT_TRUE(Mix_PlayingMusic());
  music->MusicaudioSource->SetMute(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  // Deleting a QObject takes it out of its parent's children, so the persistent object does not
  // delete it a second time.
  delete music;
  delete sounds;
}

// The music plays only in a level in play with its switch on and no shell panel over it; the freeze
// silences both sources without touching the stored switches, and the icons follow the switch.
TEST_F(Sounds, SwitchesMuteTheSourcesAndTheFreezeLeavesTheStoreAlone) {
  auto* music = new MusicController(engine, audio.get(), KEELMARK_SOUNDS_DIR "/music.ogg", nullptr);
  auto* sounds = new SoundManager(engine, audio.get(), KEELMARK_SOUNDS_DIR, nullptr);
  engine.Step(0.1);
  QTemporaryDir folder;
  KeyValueStore store(folder.path());
  for (const char* key : {"IsSound", "IsMusic", "IsVibration"}) store.SetInt(key, 1);
  LevelInPlay level;
  SoundSwitches switches(store, level, nullptr);
  switches.UpdateSetting();
  bool held = false;
  // Captured by reference, so the test changes the answer later just by writing `held`.
  switches.musicHeld = [&held] { return held; };
  Picture icon;
  switches.BackOfMusic = &icon;
  // Follow() applies the current state first. The pair is then effects muted, music muted, in that
  // order.
  auto muted = [&] {
    switches.Follow();
    return std::pair{sounds->audioSource->mute(), music->MusicaudioSource->mute()};
  };
  EXPECT_EQ(muted(), std::pair(false, true)) << "no music outside a level";
  level.IsGameStarted = true;
  EXPECT_EQ(muted(), std::pair(false, false));
  held = true;
  EXPECT_EQ(muted(), std::pair(false, true));
  held = false;
  switches.Quiet(true);
  EXPECT_EQ(muted(), std::pair(true, true));
  // Both sources are mute here, yet the stored switches still read 1, which lets Quiet(false)
  // bring back the player's choice.
  EXPECT_EQ(store.GetInt("IsSound"), 1);
  EXPECT_EQ(store.GetInt("IsMusic"), 1);
  switches.Quiet(false);
  EXPECT_EQ(muted(), std::pair(false, false));
  switches.Flip("IsMusic");
  EXPECT_EQ(store.GetInt("IsMusic"), 0);
  EXPECT_EQ(switches.isMusic(), 0);
  EXPECT_EQ(icon.source(), SoundSwitches::MusicOff);
  EXPECT_EQ(muted(), std::pair(false, true));
  switches.Flip("IsSound");
  EXPECT_EQ(muted(), std::pair(true, true));
  // The tick has a source of its own, so its mute is checked apart from that of the effects.
  EXPECT_TRUE(sounds->TimeOutSoundAudioSource->mute());
  switches.Flip("IsMusic");
  EXPECT_EQ(icon.source(), SoundSwitches::MusicOn);
  delete music;
  delete sounds;
}

// Stands in for the level map: the loader sees only these two answers, which the test changes
// between frames.
struct Map : LevelStart {
  bool started = false;
  int volume = 0;
  bool isStartToLoadScreen() const override { return started; }
  int selectedVolume() const override { return volume; }
};

TEST(SceneLoader, LoadsTheVolumesSceneOneSecondAfterTheStartAndOnce) {
  Engine engine;
  for (auto [name, index] : {std::pair{"Home", 0}, {"Levels", 1}, {"Vol2_Levels", 2}, {"HatchCover", 3}})
    engine.AddScene({name, index, {}, [] { return new QObject; }});
  engine.LoadScene("Home");
  engine.Step(0.1);
  Map map;
  SceneLoader loader(engine, map, nullptr);  // outlives the scene, to see that it loads only once
  int loads = 0;
  // A signal sent while the scene name is empty counts as 0. Home was loaded before this
  // connection and is not counted either.
  QObject::connect(&engine, &Engine::sceneChanged, [&] { loads += engine.SceneName().isEmpty() ? 0 : 1; });
  // Half a second passes before the start, and must not count towards the loader's one second.
  engine.Step(0.5);
  map.started = true;
  map.volume = 2;
  // 0.9 seconds after the start: still too early. Three more frames make 1.2, safely past the
  // second despite rounding.
  for (int i = 0; i < 9; ++i) engine.Step(0.1);
  EXPECT_EQ(engine.SceneName(), "Home");
  for (int i = 0; i < 3; ++i) engine.Step(0.1);
  EXPECT_EQ(engine.SceneName(), "Vol2_Levels");
  EXPECT_EQ(loader.scene, 2);
  // `started` stays true for three more seconds, so a loader that did not remember its load would
  // load again.
  for (int i = 0; i < 30; ++i) engine.Step(0.1);
  EXPECT_EQ(loads, 1);
}

// The parent's name decides: "AddScore(Clone)" goes with its children, while "Sparkle" loses only
// the destructor object attached to it.
TEST(ObjectDestructor, TakesTheWholeScoreMarkOrOnlyItself) {
  Engine engine;
  QObject scene;
  auto* mark = new QObject(&scene);
  mark->setObjectName("AddScore(Clone)");
  auto* child = new QObject(mark);
  auto* onMark = new ObjectDestructor(engine, mark);
  auto* other = new QObject(&scene);
  other->setObjectName("Sparkle");
  auto* onOther = new ObjectDestructor(engine, other);
  QPointer<QObject> gone = mark, part = child, stays = other, self = onOther;
  engine.Step(0.1);
  onMark->DestroyMe();
  onOther->DestroyMe();
  engine.Step(0.1);
  EXPECT_TRUE(gone.isNull());
  EXPECT_TRUE(part.isNull());
  EXPECT_TRUE(self.isNull());
  EXPECT_FALSE(stays.isNull());
}

}  // namespace
}  // namespace km
