#pragma once
// The distance-field atlas that the glyphs of every font and the generated sprites share, with a
// solid white patch for plain images, so most of a canvas draws from one texture in few batches.
// Regions are packed in shelves and never freed.

#include <memory>
#include <optional>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class UiAtlas {
 public:
  static constexpr int WIDTH = 2048;
  static constexpr int HEIGHT = 1024;

  static UiAtlas& Shared();

  // A free region of that many pixels (y up), or nothing when the atlas is full.
  std::optional<UiRect> Allocate(int width, int height);
  const std::shared_ptr<UiTexture>& texture() const { return texture_; }
  // Texture coordinates inside the white patch.
  glm::vec2 whiteUv() const { return whiteUv_; }

 private:
  UiAtlas();
  std::shared_ptr<UiTexture> texture_;
  glm::vec2 whiteUv_{0};
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace engine
