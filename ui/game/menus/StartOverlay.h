#pragma once
// The optional tap-to-start layer of the start menu: its text pulses from each scene start until
// the run starts, and a tap on it starts the run.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

class StartOverlay final : public engine::Component {
  COMPONENT_TYPE(StartOverlay)
 public:
  static constexpr float TEXT_SCALE_CHANGE_X = 0.08f;
  static constexpr float TEXT_SCALE_CHANGE_Y = 0.064f;
  static constexpr float TEXT_ANIMATION_STEP = 0.2f;
  static constexpr float TEXT_ANIMATION_INTERVAL = 0.75f;

  void OnClick();
  bool IsPulsing() const { return textSequence.IsActive(); }

 protected:
  void OnFirstFrame() override;

 private:
  void StartPulse();
  void StopPulse();

  engine::Handle<engine::Text> text;
  glm::vec3 initialTextScale{1};
  engine::Sequence textSequence;
};
