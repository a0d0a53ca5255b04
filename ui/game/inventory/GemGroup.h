#pragma once
// The gem counter of the inventory bar. A single gem picked up updates the label at once with a
// pop; a larger rise waits for the first gem particle to land (2 s at most) and then runs the
// number up; a drop runs it down at once. Arrivals and pickups play the pickup sound, whose pitch
// climbs while they come quickly, and pulse the icon.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GemGroup final : public UiElement {
  COMPONENT_TYPE(GemGroup)
 public:
  static constexpr float APPEAR_SPEED = 3;
  static constexpr glm::vec3 ADD_GEM_TEXT_SCALE{1.2f, 1.2f, 1};
  static constexpr glm::vec3 GEM_ABSORB_SCALE{1.15f, 1.15f, 1};
  static constexpr float MAX_PARTICLE_WAIT = 2;
  static constexpr float GEM_PITCH_STEP = 0.02f;
  static constexpr float GEM_PITCH_TIMEOUT = 0.5f;
  static constexpr float GEM_SOUND_MIN_INTERVAL = 0.03f;
  static constexpr float GEM_SCALE_MIN_INTERVAL = 0.03f;
  static constexpr float GEM_PARTICLE_VIBRATE_MIN_INTERVAL = 0.05f;

  static engine::Handle<GemGroup> instance;

  bool listenersInitialized = false;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::GameObject> icon;
  glm::vec3 initialTextScale{1};
  glm::vec3 initialIconScale{1};
  engine::Tween countScaleTweener, gemScaleTweener, countTweener;
  int32_t count = 0;
  int32_t tweeningCount = 0;
  bool countChanged = false;
  bool countIncreased = false;
  bool largeCountChange = false;
  bool waitingForParticles = false;
  float particleWaitStartTime = 0;
  int32_t countAfterAnimation = 0;
  float currentGemPitch = 1;
  float lastGemPitchTime = 0;
  float lastGemSoundTime = 0;
  float lastGemParticleVibrateTime = 0;
  float lastScaleTime = 0;

  void Init();
  void Show();
  void Hide();
  bool IsShowing() const;
  void ForceFinishAnimations();
  // The number the label shows now.
  int32_t ShownCount() const;

 protected:
  void OnFrame() override;

 private:
  void InitStep();
  void OnCountChanged(int32_t newCount);
  void RunCount();
  void StopCount();
  void SetLabel(int32_t value);
  void PlayPickupSound();
  void PulseIcon();
  void OnParticleAbsorbed();
};
