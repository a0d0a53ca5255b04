#pragma once
// Six fixed haptic presets, so callers ask for a light tap or the win pattern rather than
// durations and amplitudes. None vibrates while the vibration preference is off; the faint
// selection tap also needs a vibrator that can vary its strength.

#include "engine/scene/Component.h"

class VibrationManager : public engine::Component {
  COMPONENT_TYPE(VibrationManager)

 public:
  static constexpr const char* STEP_NAME = "VibrationManager";
  static constexpr int ONE_SHOT_MILLISECONDS = 30;
  static constexpr int MIN_AMPLITUDE_API_LEVEL = 26;

  static engine::Handle<VibrationManager> instance;
  // Set by the loading step; false until then.
  static bool androidAmplitudeSupported;

  static void Light();
  static void Medium();
  static void Heavy();
  static void Selection();
  static void Fail();
  static void Win();

  // The loading step.
  static void DetectAmplitudeControl();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};
