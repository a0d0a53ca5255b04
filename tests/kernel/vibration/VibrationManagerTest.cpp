/*
 * Runs the vibration presets against a recording device, or against the log when there is none,
 * and checks how many requests go out and with what strength, length and timing. SetUp() builds
 * the components over a fresh settings file, Prepare() must then choose the device state before a
 * preset is called, and Requests() counts what arrived. The parameterised test repeats this for
 * three device states, while the single tests cover pulse length, the waveform, replacement and
 * the log texts.
 */
#include "kernel/vibration/VibrationManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/DesktopKeyValueStore.h"
#include "engine/platform/Vibrator.h"
#include "engine/scene/GameObject.h"
#include "kernel/preferences/Preferences.h"
#include "tests/support/EngineFixture.h"

namespace {

enum class Amplitude { NO_DEVICE, BEFORE_LOADING, SUPPORTED };

class VibrationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    // The process id in the name keeps test processes running side by side from sharing one
    // settings file.
    settings_ = std::filesystem::temp_directory_path() /
                ("tumbleball-vibration-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(settings_);
    engine::KeyValueStore::SetCurrent(std::make_unique<engine::DesktopKeyValueStore>(settings_));
    auto& managers = engine::GameObject::Create("Managers");
    preferences_ = &managers.AddComponent<Preferences>();
    managers.AddComponent<VibrationManager>();
  }
  void TearDown() override {
    // The fixture comes down while a store is still current, and the file is removed only after
    // the store is gone, so nothing written on closing stays behind.
    EngineFixture::TearDown();
    engine::KeyValueStore::SetCurrent(nullptr);
    std::filesystem::remove(settings_);
    engine::Log::SetStderrEnabled(true);
  }

  void Prepare(Amplitude amplitude) {
    if (amplitude != Amplitude::NO_DEVICE) {
      auto device = std::make_unique<engine::RecordingHapticDevice>();
      // Taken before the move, because afterwards the unique_ptr is empty; the pointer does not
      // own the device.
      device_ = device.get();
      engine::Vibrator::Install(engine(), std::move(device));
    } else {
      engine::Vibrator::Install(engine(), nullptr);
    }
    // BEFORE_LOADING has a device but skips the detection, so the manager does not yet know that
    // amplitude control exists.
    if (amplitude != Amplitude::BEFORE_LOADING) VibrationManager::DetectAmplitudeControl();
  }
  size_t Requests() const {
    // Without a device a request shows up as a Message line in the log, so this count holds only
    // while nothing else logs at that level.
    return device_ ? device_->rumbles().size() : log_.Texts(engine::LogLevel::Message).size();
  }

  std::filesystem::path settings_;
  Preferences* preferences_ = nullptr;
  engine::RecordingHapticDevice* device_ = nullptr;
};

struct PresetCase {
  const char* name;
  void (*preset)();
  float strength;  // of the first rumble
  bool selection;
};
void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

const PresetCase PRESETS[] = {
    {"Light", VibrationManager::Light, 63 / 255.0f, false},   {"Medium", VibrationManager::Medium, 127 / 255.0f, false},
    {"Heavy", VibrationManager::Heavy, 1, false},             {"Selection", VibrationManager::Selection, 25 / 255.0f, true},
    {"Fail", VibrationManager::Fail, 127 / 255.0f, false},    {"Win", VibrationManager::Win, 1, false},
};

class Preset : public VibrationTest, public testing::WithParamInterface<PresetCase> {};

TEST_P(Preset, VibratesOnlyWithThePreferenceAndSelectionOnlyWithAmplitudeControl) {
  const PresetCase& c = GetParam();
  for (Amplitude amplitude : {Amplitude::NO_DEVICE, Amplitude::BEFORE_LOADING, Amplitude::SUPPORTED}) {
    TearDown();
    SetUp();
    // Prepare() sets the pointer only when there is a device, and Requests() chooses its source by
    // it, so a pointer left from an earlier pass would make it read the wrong device.
    device_ = nullptr;
    Prepare(amplitude);
    preferences_->vibration = false;
    c.preset();
    EXPECT_EQ(Requests(), 0u) << "preference off";
    preferences_->vibration = true;
    c.preset();
    // Selection is silent both without a device and before detection; the other presets go out in
    // all three states.
    bool expected = !c.selection || amplitude == Amplitude::SUPPORTED;
    EXPECT_EQ(Requests(), expected ? 1u : 0u) << static_cast<int>(amplitude);
    if (device_ && expected) {
      EXPECT_FLOAT_EQ(device_->rumbles()[0].strength, c.strength);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Vibration, Preset, testing::ValuesIn(PRESETS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VibrationTest, OneShotsLastThirtyMilliseconds) {
  Prepare(Amplitude::SUPPORTED);
  VibrationManager::Light();
  ASSERT_EQ(device_->rumbles().size(), 1u);
  EXPECT_EQ(device_->rumbles()[0].milliseconds, 30);
}

TEST_F(VibrationTest, WinBuzzesFiveTimesOnRealTimeInSlowMotion) {
  Prepare(Amplitude::SUPPORTED);
  // 1600 frames of 1 ms give 1.6 s of real time, enough for the last pulse at 1425 ms, but only 80
  // ms of scaled time, so a waveform on game time would not get past its first pulse.
  engine().clock().SetVirtualFrameTime(0.001);
  engine().clock().SetTimeScale(0.05f);
  RunFrames(10);
  double start = engine().clock().realtime();
  VibrationManager::Win();
  RunFrames(1600);
  // Start times add up the 40 ms pulses and the pauses between them: 40 + 410 = 450, 450 + 40 +
  // 635 = 1125, then 40 + 110 = 150 more for each of the last two.
  const double expectedMs[] = {0, 450, 1125, 1275, 1425};
  ASSERT_EQ(device_->rumbles().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR((device_->rumbles()[i].realtime - start) * 1000, expectedMs[i], 1.01) << i;
    EXPECT_EQ(device_->rumbles()[i].milliseconds, 40);
    EXPECT_FLOAT_EQ(device_->rumbles()[i].strength, 1);
  }
}

TEST_F(VibrationTest, ANewRequestReplacesTheWaveform) {
  Prepare(Amplitude::SUPPORTED);
  VibrationManager::Win();
  RunFrames(2);
  VibrationManager::Medium();
  RunFrames(120);
  // One rumble is the first pulse of Win and the other is Medium; a waveform still running would
  // add more.
  ASSERT_EQ(device_->rumbles().size(), 2u);
  EXPECT_FLOAT_EQ(device_->rumbles()[1].strength, 127 / 255.0f);
}

TEST_F(VibrationTest, WithoutADeviceEachRequestIsLogged) {
  Prepare(Amplitude::NO_DEVICE);
  VibrationManager::Win();
  VibrationManager::Fail();
  VibrationManager::Selection();
  auto messages = log_.Texts(engine::LogLevel::Message);
  // Three requests give two lines, because Selection is dropped without amplitude control.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Vibration: waveform 0 ms at 0, 40 ms at 255, 410 ms at 0, 40 ms at 255, 635 ms at 0, 40 ms at 255, "
            "110 ms at 0, 40 ms at 255, 110 ms at 0, 40 ms at 255");
  EXPECT_EQ(messages[1], "Vibration: 30 ms at 127");
}

}  // namespace
