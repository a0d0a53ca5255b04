/*
 * Checks that the silent backend, which makes no sound, still ends its clips on time. The tests
 * pass it the time through Update() and ask IsPlaying() around the expected end.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<const engine::AudioClip> ClipOfSeconds(double seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "clip";
  // One sample per millisecond, so the sample count follows directly from the length.
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0);
  return clip;
}

struct TimingCase {
  const char* name;
  float pitch;
  bool loop;
  double playingUntil;  // still playing just before, stopped just after (0: never stops)
};

TEST(SilentAudioBackend, AClipEndsAfterItsLengthOverItsPitchOfRealTime) {
  const TimingCase cases[] = {{"Normal", 1, false, 1.0}, {"Double", 2, false, 0.5},
                              {"Half", 0.5f, false, 2.0}, {"Looping", 1, true, 0}};
  for (const TimingCase& c : cases) {
    engine::SilentAudioBackend backend;
    // Update() takes the current time, not a step. Starting at 10 shows that the end counts from
    // Play(): at pitch 2 the clip still plays at 10.49 and has stopped at 10.51.
    backend.Update(10);
    auto buffer = backend.CreateBuffer(ClipOfSeconds(1.0));
    auto source = backend.CreateSource();
    backend.SetPitch(source, c.pitch);
    backend.SetLoop(source, c.loop);
    backend.Play(source, buffer);
    double end = c.playingUntil > 0 ? c.playingUntil : 5.0;
    backend.Update(10 + end - 0.01);
    EXPECT_TRUE(backend.IsPlaying(source)) << c.name;
    backend.Update(10 + end + 0.01);
    EXPECT_EQ(backend.IsPlaying(source), c.playingUntil == 0) << c.name;
  }
}

TEST(SilentAudioBackend, StopAndReplayRestartTheClip) {
  engine::SilentAudioBackend backend;
  auto buffer = backend.CreateBuffer(ClipOfSeconds(1.0));
  auto source = backend.CreateSource();
  backend.Play(source, buffer);
  backend.Update(0.8);
  // Replaying at 0.8 s moves the end from 1.0 to 1.8 s, so the clip is still playing at 1.5.
  backend.Play(source, buffer);
  backend.Update(1.5);
  EXPECT_TRUE(backend.IsPlaying(source));
  backend.Stop(source);
  EXPECT_FALSE(backend.IsPlaying(source));
  backend.Play(source, 999);  // an unknown buffer plays nothing
  EXPECT_FALSE(backend.IsPlaying(source));
}

}  // namespace
