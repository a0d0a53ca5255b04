/*
 * Checks how the mixer turns decibels into gain and how a named parameter reaches its groups.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DbCase {
  float decibels;
  float gain;
};

TEST(AudioMixer, DecibelsScaleByTenToTheTwentieth) {
  // -20 dB gives 10^(-20/20) = 0.1. From -80 down the gain is cut to zero, though -79.9 still
  // gives about 1e-4, and NaN counts as silence.
  const DbCase cases[] = {{0, 1},      {-6.0206f, 0.5f}, {-20, 0.1f},       {6.0206f, 2},
                          {-80, 0},    {-79.9f, 1.0116e-4f}, {-144, 0},     {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const DbCase& c : cases) EXPECT_NEAR(engine::AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f + 1e-7f) << c.decibels;
}

TEST(AudioMixer, AParameterSetsEveryGroupItDrivesAndNoOther) {
  engine::AudioMixer mixer;
  int sfx = mixer.Group("Sfx", "SfxVolume");
  int music = mixer.Group("Music", "MusicVolume");
  EXPECT_EQ(mixer.Group("Sfx", "ignored"), sfx);
  EXPECT_TRUE(mixer.SetFloat("SfxVolume", -80));
  EXPECT_FALSE(mixer.SetFloat("Nothing", -80));
  EXPECT_EQ(mixer.Gain(sfx), 0);
  EXPECT_EQ(mixer.Gain(music), 1);
  // An index without a group leaves the sound at full gain.
  EXPECT_EQ(mixer.Gain(-1), 1);
  EXPECT_EQ(mixer.Gain(7), 1);
}

}  // namespace
