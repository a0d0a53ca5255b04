/*
 * Gives the sound-effect tests a complete small scene: files on disk, a key-value store, the event
 * and preference managers, and the audio objects under test. SetUp writes the files before it
 * creates the components, and leaves the manager without loaded sounds, so a test calls Load
 * itself when it wants them. Tests then play through sfx_, let time pass with RunSeconds, and read
 * the outcome from backend_. The raw pointers are borrowed from the scene and the audio system, so
 * they are valid only until TearDown.
 */
#pragma once
// The sound-effect manager on a recording backend, stepped frame by frame. Its clips are written
// into a scratch asset folder: "short" lasts 0.5 s, "long" 2 s, "click" 0.05 s.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Paths.h"
#include "engine/platform/DesktopKeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/preferences/Preferences.h"
#include "tests/support/EngineFixture.h"

class SfxFixture : public testing_support::EngineFixture {
 protected:
  // Covers the special cases too: "quiet" has a volume on the effect and another on its clip,
  // "silent-effect" has no clip to pick, and "missing-file" names a file that SetUp never writes.
  static constexpr const char* DEFAULT_SET = R"({"id": "default", "soundEffects": [
    {"id": "click", "clips": [{"audioClip": "click.wav"}]},
    {"id": "short", "clips": [{"audioClip": "short.wav"}]},
    {"id": "long", "clips": [{"audioClip": "long.wav"}]},
    {"id": "quiet", "volume": 0.5, "clips": [{"audioClip": "short.wav", "volume": 0.4}]},
    {"id": "silent-effect", "clips": []},
    {"id": "missing-file", "clips": [{"audioClip": "nowhere.wav"}]}]})";

  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    // The process id and the test name keep tests that run at the same time apart. A parameterised
    // test has a slash in its name, so the folder can be several levels deep.
    dir_ = std::filesystem::temp_directory_path() /
           ("tumbleball-sfx-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "config/sfx");
    engine::Paths::SetAssetDir(dir_);
    WriteClip("click.wav", 0.05);
    WriteClip("short.wav", 0.5);
    WriteClip("long.wav", 2.0);
    WriteText("config/SfxManagerConfig.json", R"({"audioMixerGroup": "Sfx", "volumeParameter": "SfxVolume"})");
    WriteText("config/sfx/DefaultSfx.json", DefaultSet());
    engine::KeyValueStore::SetCurrent(std::make_unique<engine::DesktopKeyValueStore>(dir_ / "settings.json"));

    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move below, because the audio system owns the backend afterwards and this
    // pointer is the tests' way to its records.
    backend_ = backend.get();
    audio_ = &engine::AudioSystem::Install(engine(), std::move(backend));
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    preferences_ = &managers.AddComponent<Preferences>();
    auto& object = engine::GameObject::Create("Audio");
    engine::GameObject::Create("SFXSource", &object);
    sfx_ = &object.AddComponent<SfxManager>();
    object.AddComponent<AudioManager>();
    RunFrames(1);
  }
  void TearDown() override {
    // The base is torn down first, while the store and the asset folder still exist.
    EngineFixture::TearDown();
    engine::KeyValueStore::SetCurrent(nullptr);
    std::filesystem::remove_all(dir_);
    engine::Log::SetStderrEnabled(true);
  }

  // SetUp calls this after construction has finished, so an override in a derived fixture takes
  // effect and can replace the whole set.
  virtual std::string DefaultSet() const { return DEFAULT_SET; }

  void WriteClip(const std::string& name, double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = 1000;
    // At 1000 samples per second a sample lasts one millisecond: 0.05 s gives 50 samples, 2 s
    // gives 2000. The constant non-zero value keeps the clip from being digital silence.
    clip.samples.assign(static_cast<size_t>(seconds * 1000), 100);
    std::vector<uint8_t> bytes = engine::WriteWav(clip);
    std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
  }
  void WriteText(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  // The loading step, as the loading queue would run it, then the game scene's start, which
  // frees the source of the warm-up click; that click is forgotten.
  void Load() {
    sfx_->Load();
    // Without this step the click would still hold a source, and the first sound of a test would
    // not land on index 0.
    EventManager::instance->Call<Events::Core::Init>();
    backend_->ClearStarts();
  }
  // Index among the eight sources of the source a handle plays on; -1 for none.
  int SourceIndex(const std::optional<PlayingSoundEffect>& handle) const {
    if (!handle) return -1;
    const auto& sources = sfx_->sources();
    for (size_t i = 0; i < sources.size(); ++i)
      if (sources[i] == handle->source) return static_cast<int>(i);
    return -1;
  }
  // The gain the backend has now, not the one at the start of the sound. The handle must hold a
  // value.
  float GainOf(const std::optional<PlayingSoundEffect>& handle) const {
    return backend_->SettingsOf(handle->source->id()).gain;
  }
  // Adding 0.5 before the cast rounds to the nearest whole number of frames instead of down.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5)); }

  std::filesystem::path dir_;
  engine::RecordingAudioBackend* backend_ = nullptr;
  engine::AudioSystem* audio_ = nullptr;
  Preferences* preferences_ = nullptr;
  SfxManager* sfx_ = nullptr;
};
