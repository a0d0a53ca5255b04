#pragma once
// One sector of the prize wheel: its won overlay, which flashes white and settles dark grey when
// the sector is won, and the point its gem prize flies from.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class RoulettePart final : public engine::Component {
  COMPONENT_TYPE(RoulettePart)
 public:
  static constexpr glm::vec4 WON_COLOR{0.2f, 0.2f, 0.2f, 0.7f};

  // The child "UsedOverlay" when not set in the layout.
  engine::Handle<engine::Image> usedOverlay;
  int32_t index = -1;

  // The overlay shows exactly when the sector is won.
  void Init(int32_t sectorIndex);
  void OnSelected();
  // World position of "Gem/Icon" (of the sector itself when missing).
  glm::vec3 GetGemPosition() const;

 private:
  engine::Image* Overlay();
};
