#pragma once
// Puts the current ball skin on the ball: at every initialisation, on a revive (which makes the
// shattered ball whole again) and when the player picks another ball skin.

#include "engine/scene/Component.h"

namespace gameplay {

class BallFactory : public engine::Component {
  COMPONENT_TYPE(BallFactory)

 public:
  static constexpr const char* SKIN_TYPE = "ball";

  void ResetSkin();

 protected:
  void OnFirstFrame() override;
};

}  // namespace gameplay
