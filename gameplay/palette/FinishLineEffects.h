#pragma once
// The finish line: moved to the end of the track when the run starts, its two confetti cannons
// fired when the level is won and switched off again at every initialisation.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace gameplay {

class FinishLineEffects : public engine::Component {
  COMPONENT_TYPE(FinishLineEffects)

 public:
  static constexpr float LINE_BEYOND_TRACK = 0.5f;

 protected:
  void OnFirstFrame() override;

 private:
  void SetConfettiActive(bool active);

  engine::Handle<engine::GameObject> confetti1;
  engine::Handle<engine::GameObject> confetti2;
};

}  // namespace gameplay
