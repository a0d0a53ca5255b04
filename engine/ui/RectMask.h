#pragma once
// Clips the graphics below its object to its rect, for drawing and for pointer raycasts alike.

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectMask final : public Component {
  COMPONENT_TYPE(RectMask)
 public:
  // The rect's bounds in world x and y (interface canvases are not rotated).
  UiRect WorldClipRect() const;

 protected:
  void OnCreate() override;
};

}  // namespace engine
