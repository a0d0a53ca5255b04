#pragma once
// Keeps its object's root alive when the game scene replaces the start-up scene.

#include "engine/scene/Component.h"

class DoNotDestroyOnLoad : public engine::Component {
  COMPONENT_TYPE(DoNotDestroyOnLoad)

 protected:
  void OnFirstFrame() override;
};
