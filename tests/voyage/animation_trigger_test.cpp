#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/engine.h"
#include "state/sound_manager.h"
#include "voyage/animation_trigger.h"

namespace km {
namespace {

// The star sound plays through the registered sound manager, and only when there is one.
TEST(AnimationTrigger, PlaysTheStarSoundWhenASoundManagerIsThere) {
  AnimationTrigger trigger;
  trigger.PlaySEStarShown();  // no sound manager yet: nothing plays, nothing breaks
  qputenv("SDL_AUDIODRIVER", "dummy");
  Audio audio;
  ASSERT_TRUE(audio.Available()) << "the dummy sound driver did not open";
  Engine engine;
  SoundManager sounds(engine, &audio, KEELMARK_SOUNDS_DIR, nullptr);
  engine.Step(0.1);
  trigger.PlaySEStarShown();
  trigger.PlaySEStarShown();
  EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace
}  // namespace km
