/*
 * Plays timed rumble steps on a haptic device, driven by a hook in the engine's input phase.
 * Waveform stores the steps and starts the first; Step moves waveIndex_ and stepStart_ on as real
 * time passes, and StartStep sends the current step to the device. An empty wave_ means that no
 * pattern is running, and it stays empty without a device, so the hook never reaches a null one.
 */
#include "engine/platform/Vibrator.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
float Strength(int amplitude) {
  // Clamping first keeps the result within 0 to 1: 51 gives 0.2, 300 gives 1 and -5 gives 0.
  return static_cast<float>(std::clamp(amplitude, 0, Vibrator::MAX_AMPLITUDE)) / Vibrator::MAX_AMPLITUDE;
}
}  // namespace

Vibrator& Vibrator::Install(Engine& engine, std::unique_ptr<HapticDevice> device) {
  return engine.AddModule(std::unique_ptr<Vibrator>(new Vibrator(engine, std::move(device))));
}

Vibrator* Vibrator::Get() { return Engine::Exists() ? Engine::Get().GetModule<Vibrator>() : nullptr; }

Vibrator::Vibrator(Engine& engine, std::unique_ptr<HapticDevice> device)
    : engine_(engine), device_(std::move(device)) {
  hook_ = engine_.AddHook(FramePhase::Input, [this] { Step(); });
}

// The hook's lambda holds a pointer to this object, so it must not outlive it.
Vibrator::~Vibrator() { engine_.RemoveHook(hook_); }

void Vibrator::OneShot(int milliseconds, int amplitude) {
  wave_.clear();
  if (!device_) {
    Log::Message("Vibration: " + std::to_string(milliseconds) + " ms at " + std::to_string(amplitude));
    return;
  }
  device_->StopRumble();
  if (milliseconds > 0 && amplitude > 0) device_->Rumble(Strength(amplitude), milliseconds);
}

void Vibrator::Waveform(std::span<const int> milliseconds, std::span<const int> amplitudes) {
  wave_.clear();
  size_t steps = std::min(milliseconds.size(), amplitudes.size());
  if (!device_) {
    std::string text = "Vibration: waveform";
    for (size_t i = 0; i < steps; ++i)
      text += " " + std::to_string(milliseconds[i]) + " ms at " + std::to_string(amplitudes[i]) + (i + 1 < steps ? "," : "");
    Log::Message(text);
    return;
  }
  device_->StopRumble();
  // A negative duration becomes 0, a step that Step passes over at once.
  for (size_t i = 0; i < steps; ++i) wave_.push_back({std::max(milliseconds[i], 0), amplitudes[i]});
  waveIndex_ = 0;
  stepStart_ = engine_.clock().realtime();
  StartStep();
  Step();
}

// Step boundaries follow the pattern's own times, so frame lengths never add up into drift.
void Vibrator::Step() {
  double now = engine_.clock().realtime();
  while (waveIndex_ < wave_.size()) {
    double end = stepStart_ + wave_[waveIndex_].milliseconds / 1000.0;
    if (now < end) return;
    // Takes the planned end rather than `now`: after a 100 ms step noticed at 130 ms, a following
    // 50 ms step still ends at 150 ms.
    stepStart_ = end;
    ++waveIndex_;
    StartStep();
  }
  wave_.clear();
}

void Vibrator::StartStep() {
  if (waveIndex_ >= wave_.size()) return;
  const WaveStep& step = wave_[waveIndex_];
  if (step.amplitude > 0 && step.milliseconds > 0) device_->Rumble(Strength(step.amplitude), step.milliseconds);
}

}  // namespace engine
