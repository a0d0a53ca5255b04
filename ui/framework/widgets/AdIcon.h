#pragma once
// Switches a button between its ad icon (the image of its object) and its text label (child
// "Text"): builds for Google Play show the label.
#include "engine/scene/Component.h"

class AdIcon final : public engine::Component {
  COMPONENT_TYPE(AdIcon)
 public:
  void SetIconActive(bool active);

 protected:
  void OnFirstFrame() override;
};
