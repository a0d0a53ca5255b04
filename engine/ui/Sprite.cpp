/*
 * Builds a sprite that covers an entire texture and maps sprite pixels to texture coordinates.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<UiTexture> texture, glm::vec4 border,
                                      float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  // The texture must not be null, and its size must be read before the pointer is moved from
  // below.
  sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->texture = std::move(texture);
  sprite->border = border;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

glm::vec2 Sprite::UvAt(glm::vec2 spritePixel) const {
  // Without a texture the size counts as 1, which avoids a division by zero.
  glm::vec2 size(texture ? texture->width() : 1, texture ? texture->height() : 1);
  return (rect.min() + spritePixel) / glm::max(size, glm::vec2(1));
}

}  // namespace engine
