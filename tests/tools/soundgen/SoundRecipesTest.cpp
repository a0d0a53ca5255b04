/*
 * Renders the sound recipes to WAV bytes in memory, decodes them again and measures the samples.
 * Decode, Peak and Pitch turn a recipe into numbers the tests can compare. The tests cover
 * repeatable rendering, the clips named by the sound configs, rate and loudness, the rising praise
 * chain and the seam of the fever loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/WavFile.h"
#include "engine/core/Paths.h"
#include "kernel/audio/SfxConfig.h"
#include "tools/soundgen/core/SoundWriter.h"

namespace {

using soundgen::AllRecipes;
using soundgen::Recipe;

// A decoding error is recorded as a failure and an empty clip is returned, so the caller's loop
// goes on to the next recipe.
engine::AudioClip Decode(const Recipe& recipe) {
  auto result = engine::ReadWav(soundgen::RenderWav(recipe), soundgen::SoundPath(recipe));
  if (auto* error = std::get_if<std::string>(&result)) ADD_FAILURE() << recipe.id << ": " << *error;
  auto* clip = std::get_if<engine::AudioClip>(&result);
  return clip ? *clip : engine::AudioClip{};
}

// Samples are widened to int first, since the magnitude of -32768 does not fit in 16 bits.
int Peak(const engine::AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Upward zero crossings per second over the first 0.1 s: the pitch of a plain tone.
double Pitch(const engine::AudioClip& clip) {
  // At 44100 samples a second this is the first 4410 samples, or the whole clip if it is shorter.
  size_t end = std::min(clip.samples.size(), static_cast<size_t>(clip.sampleRate / 10));
  int crossings = 0;
  for (size_t i = 1; i < end; ++i) crossings += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
  // Counting over a tenth of a second gives steps of 10 Hz: 88 crossings read as 880.
  return crossings * 10.0;
}

TEST(SoundRecipes, TwoRendersGiveTheSameBytes) {
  for (const Recipe& recipe : AllRecipes()) EXPECT_EQ(soundgen::RenderWav(recipe), soundgen::RenderWav(recipe)) << recipe.id;
}

TEST(SoundRecipes, EverySoundOfTheSetsDecodesAtCdRateBelowFullScale) {
  // The config paths below are relative, so the asset folder has to be set before they are loaded.
  engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
  std::set<std::string> written;
  for (const Recipe& recipe : AllRecipes()) written.insert(soundgen::SoundPath(recipe));
  for (const char* set : {"config/sfx/DefaultSfx.json", "config/sfx/GameSfx.json", "config/sfx/ChestRoomSfx.json"}) {
    auto config = SfxConfig::Load(set);
    ASSERT_TRUE(config) << set;
    for (const SoundEffect& effect : config->soundEffects)
      for (const SoundEffect::Clip& clip : effect.clips) EXPECT_TRUE(written.count(clip.audioClip)) << clip.audioClip;
  }
  for (const Recipe& recipe : AllRecipes()) {
    engine::AudioClip clip = Decode(recipe);
    EXPECT_EQ(clip.sampleRate, 44100) << recipe.id;
    EXPECT_GT(clip.LengthSeconds(), 0.03) << recipe.id;
    // Full scale is 32767, so each peak has to lie between about half of it and just under it.
    EXPECT_GT(Peak(clip), 16000) << recipe.id;
    EXPECT_LT(Peak(clip), 32000) << recipe.id;
  }
}

TEST(SoundRecipes, ThePraiseChainRisesStepByStep) {
  double last = 0;
  for (int n = 1; n <= soundgen::PERFECT_CHAIN_LENGTH; ++n) {
    auto recipe = std::find_if(AllRecipes().begin(), AllRecipes().end(),
                               [n](const Recipe& r) { return r.set == "game" && r.id == "perfect-" + std::to_string(n); });
    ASSERT_NE(recipe, AllRecipes().end()) << n;
    double pitch = Pitch(Decode(*recipe));
    EXPECT_NEAR(pitch, soundgen::PerfectFrequency(n), 15) << n;
    // A semitone is a ratio of about 1.06; asking for 1.04 leaves room for the 10 Hz steps of the
    // measurement.
    EXPECT_GT(pitch, last * 1.04) << n;  // at least a semitone above the one before
    last = pitch;
  }
}

TEST(SoundRecipes, TheFeverLoopJoinsItsStart) {
  auto recipe = std::find_if(AllRecipes().begin(), AllRecipes().end(), [](const Recipe& r) { return r.id == "fever-loop"; });
  ASSERT_NE(recipe, AllRecipes().end());
  engine::AudioClip clip = Decode(*recipe);
  int largestStep = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
  // When the loop wraps, the last sample is followed by the first. A jump there no larger than the
  // largest step inside the clip does not stand out as a click.
  int seam = std::abs(clip.samples.front() - clip.samples.back());
  EXPECT_LE(seam, largestStep);
  EXPECT_LT(std::abs(clip.samples.front()), 200);  // the loop starts near silence of its waves
}

}  // namespace
