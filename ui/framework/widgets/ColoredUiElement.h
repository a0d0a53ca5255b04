#pragma once
// Marks a widget that takes the palette's interface colour (set on its image and its label).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class ColoredUiElement final : public engine::Component {
  COMPONENT_TYPE(ColoredUiElement)
 public:
  void SetColor(const glm::vec4& color);
};
