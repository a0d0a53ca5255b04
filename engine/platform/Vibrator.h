#pragma once
// The phone's vibrator on the desktop: one-shot vibrations and waveforms with amplitudes from 1 to
// 255, played on a rumble device at amplitude ÷ 255. A waveform steps on real time, so slow
// motion does not stretch it; a new request replaces the one under way. Without a device every
// request is written to the log instead.

#include <memory>
#include <span>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/platform/HapticDevice.h"

namespace engine {

class Vibrator : public EngineModule {
 public:
  static constexpr int MAX_AMPLITUDE = 255;
  // The desktop layer varies its strength the way the phone's API level 26 does.
  static constexpr int DESKTOP_API_LEVEL = 26;

  // `device` may be null: no vibrator.
  static Vibrator& Install(Engine& engine, std::unique_ptr<HapticDevice> device);
  // The current engine's vibrator, or null when it has none.
  static Vibrator* Get();

  ~Vibrator() override;

  int ApiLevel() const { return DESKTOP_API_LEVEL; }
  // A rumble device can vary its strength; no device, no control.
  bool HasAmplitudeControl() const { return device_ != nullptr; }

  void OneShot(int milliseconds, int amplitude);
  // Steps of (duration, amplitude), played once; amplitude 0 is a pause.
  void Waveform(std::span<const int> milliseconds, std::span<const int> amplitudes);

 private:
  Vibrator(Engine& engine, std::unique_ptr<HapticDevice> device);
  void Step();
  void StartStep();

  struct WaveStep {
    int milliseconds;
    int amplitude;
  };
  Engine& engine_;
  std::unique_ptr<HapticDevice> device_;
  std::vector<WaveStep> wave_;
  size_t waveIndex_ = 0;
  double stepStart_ = 0;
  int hook_ = 0;
};

}  // namespace engine
