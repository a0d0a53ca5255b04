#pragma once
// Keeps a group of obstacles in its authored orientation on a level placed rotated: one frame
// after it starts, its world angles become its local ones, dropping the level root's half turn
// while its position still follows the level.

#include "engine/scene/Component.h"

namespace gameplay {

class RetainRotation final : public engine::Component {
  COMPONENT_TYPE(RetainRotation)

 protected:
  void OnFirstFrame() override;
};

}  // namespace gameplay
