#pragma once
// Sets the scale factor of a root canvas from the screen size: a constant factor, or scaled so the
// reference resolution fills the screen, matched by width (0), height (1) or a blend in between.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler final : public Component {
  COMPONENT_TYPE(CanvasScaler)
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{576, 1280};
  float matchWidthOrHeight = 1;  // 0 width, 1 height
  float scaleFactor = 1;         // ConstantPixelSize only

  float ScaleFactorFor(glm::vec2 screenSize) const;
  // The blend is logarithmic, so a screen twice as wide and half as high keeps factor 1 at 0.5.
  static float MatchedScale(glm::vec2 screenSize, glm::vec2 reference, float match);

  void ReadFields(FieldReader& fields) override;
};

}  // namespace engine
