#pragma once
// The game's side of the challenges: hands the manager the fifteen descriptions at its first frame.

#include "engine/scene/Component.h"

class Challenges : public engine::Component {
  COMPONENT_TYPE(Challenges)

 protected:
  void OnFirstFrame() override;
};
