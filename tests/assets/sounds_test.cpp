// The built sounds, read as the game reads them: through SDL2_mixer, opened on the dummy driver.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

/// The names in the clip list, in order.
std::vector<std::string> ClipNames() {
  std::ifstream list(KEELMARK_CLIP_LIST);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::string name;
    if (words >> name && name[0] != '#') names.push_back(name);
  }
  return names;
}

/// One clip decoded to mono float samples at the mixer's rate.
class Decoded {
 public:
  explicit Decoded(const std::string& name) {
    const std::string path = std::string(KEELMARK_SOUNDS_DIR) + "/" + name + ".ogg";
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      error = Mix_GetError();
      return;
    }
    const auto* data = reinterpret_cast<const float*>(chunk->abuf);
    samples.assign(data, data + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
  }

  double Seconds() const { return double(samples.size()) / kRate; }
  double Peak() const {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, double(std::fabs(s)));
    return peak;
  }
  /// RMS level in dBFS of the samples from `from` to `to` seconds.
  double Level(double from, double to) const {
    const auto begin = size_t(from * kRate), end = std::min(samples.size(), size_t(to * kRate));
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(end - begin) + 1e-20);
  }

  std::vector<float> samples;
  std::string error;
};

class Sounds : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(format, AUDIO_F32SYS);
    ASSERT_EQ(channels, 1);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

// Every sound in the list was made, decodes, is heard, and stays clear of full scale.
TEST_F(Sounds, EveryListedSoundIsAudibleAndUnclipped) {
  const auto names = ClipNames();
  ASSERT_EQ(names.size(), 33u) << "32 clips and the music";
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const Decoded clip(name);
    ASSERT_TRUE(clip.error.empty()) << clip.error;
    EXPECT_GT(clip.Seconds(), 0.04);
    EXPECT_LT(clip.Peak(), 0.95);
    EXPECT_GT(clip.Peak(), 0.1) << "barely audible";
    // Faded in and out: the first and last samples are near silence, so nothing clicks. The music
    // has no ends: its join is tested on its own.
    if (name != "music") {
      EXPECT_LT(std::fabs(clip.samples.front()), 0.02);
      EXPECT_LT(std::fabs(clip.samples.back()), 0.02);
    }
  }
}

// A tutorial stops the effects source when it ends, so its voice must be over by then.
TEST_F(Sounds, TutorialVoicesEndBeforeTheirTutorial) {
  const std::map<std::string, double> tutorial = {
      {"instruction_type_5", 8.25}, {"instruction_type_9", 9.5}, {"instruction_type_6", 9.5},
      {"voyage3_1", 6.25},          {"voyage3_2", 6.25},         {"voyage9_instruction", 6.25},
  };
  for (const auto& [name, seconds] : tutorial) {
    SCOPED_TRACE(name);
    const Decoded voice(name);
    ASSERT_TRUE(voice.error.empty()) << voice.error;
    EXPECT_LT(voice.Seconds(), seconds - 0.25);
  }
}

// The music loops with no click and no dip where its end meets its start.
TEST_F(Sounds, MusicLoopsSeamlessly) {
  const Decoded music("music");
  ASSERT_TRUE(music.error.empty()) << music.error;
  EXPECT_GT(music.Seconds(), 45);
  EXPECT_LT(music.Seconds(), 120);

  float largest_step = 0;
  for (size_t i = 1; i < music.samples.size(); ++i)
    largest_step = std::max(largest_step, std::fabs(music.samples[i] - music.samples[i - 1]));
  EXPECT_LE(std::fabs(music.samples.front() - music.samples.back()), largest_step);

  const double whole = music.Level(0, music.Seconds());
  EXPECT_GT(music.Level(0, 1), whole - 6);
  EXPECT_GT(music.Level(music.Seconds() - 1, music.Seconds()), whole - 6);
}

}  // namespace
