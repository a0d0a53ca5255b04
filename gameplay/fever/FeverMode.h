#pragma once
// Praise fills a fever meter; at 0.7 the game enters fever mode and stays in it until the meter,
// which holds for a moment after each praise and then drains, falls below 0.3. The meter warms
// the ambient light and reddens the background, drives a looping fever sound, and each praise
// plays the next sound of a rising "perfect" chain. The ball, the praise text and the palettes
// react to Events.Game.FeverActivated and FeverDeactivated.
//
// It records the background camera's colour at each initialisation and repaints from it every
// frame, so it must stand after the palette manager in the scene: that one's initialisation
// listener then colours the background first.

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "kernel/audio/PlayingSoundEffect.h"

namespace engine {
class Camera;
}

namespace gameplay {

class FeverMode : public engine::Component {
  COMPONENT_TYPE(FeverMode)

 public:
  static constexpr float HOLD_DURATION = 2.3f;
  static constexpr float DECREASE_SPEED = 0.25f;
  static constexpr float TIER_1_FEVER = 0.1f;
  static constexpr float TIER_2_FEVER = 0.2f;
  static constexpr float TIER_3_FEVER = 0.3f;
  static constexpr float MAX_AMBIENT_RED_FACTOR = 1.2f;
  static constexpr float MAX_AMBIENT_GREEN_FACTOR = 1.05f;
  static constexpr float FEVER_FIRE_ENABLE_THRESHOLD = 0.7f;
  static constexpr float FEVER_FIRE_DISABLE_THRESHOLD = 0.3f;
  static constexpr glm::vec4 FEVER_BACKGROUND_COLOR{150 / 255.0f, 34 / 255.0f, 28 / 255.0f, 1};
  static constexpr float FEVER_SOUND_VOLUME_CHANGE_SPEED = 3;
  static constexpr float PERFECT_CHAIN_RESET_TIME = 3;
  static constexpr int32_t PERFECT_CHAIN_SOUNDS = 14;
  static constexpr float METER_TWEEN_SECONDS = 0.2f;
  static constexpr const char* SFX_SET = "game";

  static engine::Handle<FeverMode> instance;

  bool IsActive() const { return feverModeActive; }
  // The pitch of the fever loop while it plays; nothing otherwise.
  void SetFeverLoopPitch(float pitch);
  // The meter a praise of that tier adds; other tiers add nothing.
  static float FeverOfTier(int32_t tier);
  // The chain sound of the praise that makes a chain this long: "perfect-1" to "perfect-14".
  static std::string PerfectSoundName(int32_t chainLength);

  float feverLevel = 0;
  float holdTimer = 0;
  glm::vec4 initialAmbientColor{0};
  glm::vec4 ambientColor{0};
  glm::vec4 initialBackgroundColor{0};
  glm::vec4 backgroundColor{0};
  std::optional<engine::Tween> feverTweener;
  bool feverModeActive = false;
  float feverSoundVolume = 0;
  int32_t perfectChainLength = 0;
  float lastPerfectTime = 0;
  std::optional<PlayingSoundEffect> feverLoop;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void OnInit();
  void OnEnd();
  void OnVerbalRewardGiven(int32_t tier);
  void OnFeverActivated();
  void RunMeter(bool goodState, bool won);
  void PaintScene();
  void FadeFeverLoop(bool playing);
  void PlayPerfectChain();
  bool MeterTweenRunning() const;
  void DropMeterTween(bool complete);
  engine::Camera* BackgroundCamera() const;
};

}  // namespace gameplay
