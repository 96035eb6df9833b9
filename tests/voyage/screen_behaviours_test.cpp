/*
 * Steps an engine by hand and checks what screen parts have done after a known number of frames: a
 * scrolling background, two spinners, the result popups, and two relays that turn animation events
 * into signals. Time passes only through `Engine::Step`, so positions and delays can be compared
 * with worked-out values. The last test also opens SDL_mixer on a dummy driver to count the sounds
 * playing.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/engine.h"
#include "state/sound_manager.h"
#include "voyage/animation_relays.h"
#include "voyage/popup_handler.h"
#include "voyage/screen_motion.h"

namespace km {
namespace {

// Runs 0.02 s frames until `seconds` is covered, rounding a partial frame up. The 1e-9 stops
// floating-point error from adding a frame when the time divides evenly, as 0.3 s does into 15.
void Play(Engine& engine, double seconds) {
  for (int frame = 0; frame * 0.02 < seconds - 1e-9; ++frame) engine.Step(0.02);
}

TEST(MovingBackground, ScrollsDownFromTheClampAndWraps) {
  Engine engine;
  QObject scene;
  Placement place;
  place.SetPosition({10, 500});
  new MovingBackground(engine, &scene, place, 1.0);
  engine.Step(0.02);
  Play(engine, 1.0);
  // 0.3 units a second down from just under 13.34, moving up the screen (-y) by r.
  const double r = 13.34 - 0.3 * (1.0 + 0.02);
  EXPECT_NEAR(place.y(), 500 - r, 0.05);
  EXPECT_NEAR(place.x(), 10, 1e-9);
  Play(engine, 13.34 / 0.3);  // one whole cycle later it is back where it was
  EXPECT_NEAR(place.y(), 500 - r, 0.1);
}

TEST(Spinners, FixedStepPerFrameAndSteadySpeed) {
  Engine engine;
  QObject scene;
  Placement a, b;
  new ObjRotate(engine, &scene, a);
  new Rotation(engine, &scene, b);
  for (int i = 0; i < 10; ++i) engine.Step(0.01);
  EXPECT_NEAR(a.rotation(), 20, 1e-9);  // 2 degrees a frame, whatever the frame's length
  EXPECT_NEAR(b.rotation(), 30, 1e-9);  // 300 degrees a second over 0.1 s
}

TEST(PopupHandler, ShowsOneResultAtATime) {
  Engine engine;
  QObject scene;
  auto* popups = new PopupHandler(engine, &scene);
  // A popup left active before the first frame must be closed by that frame.
  popups->FailPopup->SetActive(true);
  engine.Step(0.02);
  EXPECT_FALSE(popups->FailPopup->active());

  popups->PassButton();
  EXPECT_TRUE(popups->PassPopup->active());
  EXPECT_TRUE(popups->ParticleFx->active());
  popups->Avatar1Button();
  popups->GameCompleteButton();
  EXPECT_TRUE(popups->BadgeEarned->active());
  EXPECT_FALSE(popups->PassPopup->active());
  EXPECT_FALSE(popups->ParticleFx->active());
  EXPECT_FALSE(popups->Avatar1->active());
  // The badge shows at once, but the completion popup waits: still closed at 1.7 s, open by 1.9 s.
  Play(engine, 1.7);
  EXPECT_FALSE(popups->GameCompletePopup->active());
  Play(engine, 0.2);
  EXPECT_TRUE(popups->GameCompletePopup->active());
  EXPECT_TRUE(popups->ParticleFx2->active());

  popups->FailButton();
  EXPECT_TRUE(popups->FailPopup->active());
  EXPECT_FALSE(popups->GameCompletePopup->active());
}

TEST(AfterOnOFFAnim, RelaysTheEndsOfAPanelsFades) {
  Engine engine;
  Panel panel;
  AfterOnOFFAnim relay;
  relay.Follow(panel);
  int on = 0, off = 0;
  QObject::connect(&relay, &AfterOnOFFAnim::OnEndOnAnimation, [&] { ++on; });
  QObject::connect(&relay, &AfterOnOFFAnim::OnEndOffAnimation, [&] { ++off; });
  panel.Show();
  Play(engine, 0.3);
  EXPECT_EQ(on, 1);
  EXPECT_TRUE(panel.active());
  panel.Hide();
  EXPECT_TRUE(panel.active());  // open until its hide animation ends
  Play(engine, 0.3);
  EXPECT_EQ(off, 1);
  EXPECT_FALSE(panel.active());
}

// The star and best sounds play through the registered sound manager, and only when there is one.
TEST(AnimationTrigger, RelaysItsEventsAndPlaysTheStarAndBestSounds) {
  AnimationTrigger trigger;
  std::vector<std::string> seen;
  QObject::connect(&trigger, &AnimationTrigger::OnStartAnimation, [&] { seen.emplace_back("start"); });
  QObject::connect(&trigger, &AnimationTrigger::OnEndAnimation, [&] { seen.emplace_back("end"); });
  QObject::connect(&trigger, &AnimationTrigger::OnEndShowAnimation, [&] { seen.emplace_back("shown"); });
  QObject::connect(&trigger, &AnimationTrigger::OnEndHideAnimation, [&] { seen.emplace_back("hidden"); });
  trigger.StartAnimation();
  trigger.EndShowAnimation();
  trigger.EndHideAnimation();
  trigger.EndAnimation();
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "shown", "hidden", "end"}));

  trigger.PlaySEStarShown();  // no sound manager yet: nothing plays, nothing breaks
  // SDL reads this when audio opens, so it must be set before `Audio` is built; the test then
  // needs no sound card.
  qputenv("SDL_AUDIODRIVER", "dummy");
  Audio audio;
  ASSERT_TRUE(audio.Available()) << "the dummy sound driver did not open";
  Engine engine;
  SoundManager sounds(engine, &audio, KEELMARK_SOUNDS_DIR, nullptr);
  engine.Step(0.1);
  trigger.PlaySEStarShown();
  trigger.PlaySEBestShown();
  // Channel -1 asks for the number of channels playing, so the star sound must still be running
  // when the best sound starts on another channel.
  EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace
}  // namespace km
