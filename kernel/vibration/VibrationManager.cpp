/*
 * Plays single pulses and a win pattern when there is a vibrator and the preference allows it. The
 * preference is read at each request, so a change counts from the next one. Amplitude support is
 * detected in a loading step and kept in a static flag that Selection consults; until then the
 * flag is false and Selection does nothing.
 */
#include "kernel/vibration/VibrationManager.h"

#include <array>

#include "engine/platform/Vibrator.h"
#include "kernel/app/Singleton.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/preferences/Preferences.h"

engine::Handle<VibrationManager> VibrationManager::instance;
bool VibrationManager::androidAmplitudeSupported = false;

namespace {

// The two arrays are paired by index and must stay equally long: even places are silent gaps, odd
// ones are pulses of 40 ms at full strength.
constexpr std::array<int, 10> WIN_DURATIONS{0, 40, 410, 40, 635, 40, 110, 40, 110, 40};
constexpr std::array<int, 10> WIN_AMPLITUDES{0, 255, 0, 255, 0, 255, 0, 255, 0, 255};

// The vibrator when the preference allows vibrating, else null.
engine::Vibrator* AllowedVibrator() {
  // While there is no preferences object, vibrating counts as allowed.
  if (Preferences::instance && !Preferences::instance->IsVibrationOn()) return nullptr;
  return engine::Vibrator::Get();
}

void OneShot(int amplitude) {
  if (engine::Vibrator* vibrator = AllowedVibrator())
    vibrator->OneShot(VibrationManager::ONE_SHOT_MILLISECONDS, amplitude);
}

}  // namespace

void VibrationManager::OnCreate() { Singleton::SetInstance(this, instance); }

void VibrationManager::OnFirstFrame() {
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([] { DetectAmplitudeControl(); }, STEP_NAME, false);
}

// The flag is class-wide; a new manager detects again.
void VibrationManager::OnDestroy() { androidAmplitudeSupported = false; }

void VibrationManager::DetectAmplitudeControl() {
  // Asks the vibrator directly, past the preference, because support does not depend on whether
  // vibration is switched on.
  engine::Vibrator* vibrator = engine::Vibrator::Get();
  androidAmplitudeSupported =
      vibrator && vibrator->ApiLevel() >= MIN_AMPLITUDE_API_LEVEL && vibrator->HasAmplitudeControl();
}

// Android amplitudes go up to 255, so the three strengths are about a quarter, a half and the
// whole.
void VibrationManager::Light() { OneShot(63); }
void VibrationManager::Medium() { OneShot(127); }
void VibrationManager::Heavy() { OneShot(255); }
void VibrationManager::Fail() { Medium(); }

void VibrationManager::Selection() {
  // Without amplitude control a strength as low as 25 could not be honoured, so no pulse is
  // played.
  if (!androidAmplitudeSupported) return;
  OneShot(25);
}

void VibrationManager::Win() {
  if (engine::Vibrator* vibrator = AllowedVibrator()) vibrator->Waveform(WIN_DURATIONS, WIN_AMPLITUDES);
}
