#pragma once
// A region of a texture drawn by images: its pixel rect (y up from the texture's bottom row), the
// nine-slice border in pixels (left, bottom, right, top) and how many pixels make one unit.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTexture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<UiTexture> texture;
  UiRect rect;
  glm::vec4 border{0};
  float pixelsPerUnit = 100;

  static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<UiTexture> texture, glm::vec4 border = {},
                                       float pixelsPerUnit = 100);
  // Texture coordinates of a point given in the sprite's own pixels.
  glm::vec2 UvAt(glm::vec2 spritePixel) const;
  bool HasBorder() const { return border != glm::vec4(0); }
};

}  // namespace engine
