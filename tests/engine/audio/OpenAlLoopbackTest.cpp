// What OpenAL Soft would send to a sound card, rendered into memory and compared with a render
// of the same clip at full gain.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int RATE = 44100;
constexpr double CLIP_SECONDS = 0.1;

// A 441 Hz tone has a period of exactly 100 samples at this rate, so the 882-sample windows
// measured below span almost nine periods and their level hardly depends on where they start.
std::shared_ptr<const engine::AudioClip> Sine() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "sine";
  clip->sampleRate = RATE;
  for (int i = 0; i < static_cast<int>(CLIP_SECONDS * RATE); ++i)
    clip->samples.push_back(static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * 441.0 * i / RATE)));
  return clip;
}

// Root mean square, the level the tests compare; an empty render counts as 0 instead of dividing
// by zero.
double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

class OpenAlLoopback : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto backend = engine::OpenAlAudioBackend::OpenLoopback(RATE);
    ASSERT_TRUE(backend) << "OpenAL Soft without its loopback device";
    // Taken before the move below hands ownership to the audio system; the tests need the loopback
    // type to call Render().
    backend_ = backend.get();
    audio_ = &engine::AudioSystem::Install(engine(), std::move(backend));
    clip_ = std::make_shared<const engine::LoadedClip>(
        engine::LoadedClip{Sine(), backend_->CreateBuffer(Sine())});
    group_ = audio_->mixer().Group("Sfx", "SfxVolume");
    source_ = &engine::GameObject::Create("Voice").AddComponent<engine::AudioSource>();
    source_->SetClip(clip_);
    source_->SetOutputGroup(group_);
  }

  // The level over the middle of the clip, past any start-up ramp of the mixer.
  double LevelOfPlay() {
    // The clip lasts 100 ms. The first 20 ms are thrown away, the next 20 ms measured, and a
    // further 100 ms rendered so that the voice has ended before the next call plays it again.
    source_->Play();
    backend_->Render(RATE / 50);
    double level = Rms(backend_->Render(RATE / 50));
    backend_->Render(RATE / 10);
    return level;
  }

  engine::OpenAlAudioBackend* backend_ = nullptr;
  engine::AudioSystem* audio_ = nullptr;
  std::shared_ptr<const engine::LoadedClip> clip_;
  int group_ = -1;
  engine::AudioSource* source_ = nullptr;
};

TEST_F(OpenAlLoopback, VolumeAndMixerGainScaleTheRender) {
  double full = LevelOfPlay();
  // Later levels are divided by this one, so a silent reference has to stop the test here.
  ASSERT_GT(full, 0.01);
  source_->SetVolume(0.5f);
  EXPECT_NEAR(LevelOfPlay() / full, 0.5, 0.02);
  audio_->SetMixerFloat("SfxVolume", -6.0206f);
  // The source volume is still 0.5 and -6.0206 dB halves the level again: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(LevelOfPlay() / full, 0.25, 0.02);
  audio_->SetMixerFloat("SfxVolume", -80);
  EXPECT_LT(LevelOfPlay() / full, 1e-3);
}

TEST_F(OpenAlLoopback, ALoopPlaysPastItsEndAndAStopSilencesIt) {
  double full = LevelOfPlay();
  EXPECT_LT(Rms(backend_->Render(RATE / 20)) / full, 1e-3);  // the one-shot has ended
  EXPECT_FALSE(source_->IsPlaying());

  source_->SetLoop(true);
  source_->Play();
  // Three clip lengths on, a one-shot would be long over; the loop still plays at its full level.
  backend_->Render(static_cast<int>(3 * CLIP_SECONDS * RATE));
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_NEAR(Rms(backend_->Render(RATE / 50)) / full, 1, 0.05);

  source_->Stop();
  // Discards 10 ms after the stop, so that any tail the mixer fades out stays out of the
  // measurement.
  backend_->Render(RATE / 100);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_LT(Rms(backend_->Render(RATE / 50)) / full, 1e-3);
}

TEST(OpenAlDevice, AnUnopenableDeviceGivesTheSilentBackendAndOneWarning) {
  engine::LogCapture log;
  auto backend = engine::AudioSystem::OpenBackend(false, "no such audio device");
  EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  auto headless = engine::AudioSystem::OpenBackend(true);
  EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(headless.get()), nullptr);
  // Still one: asking for a headless backend is no failure and adds no warning.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
