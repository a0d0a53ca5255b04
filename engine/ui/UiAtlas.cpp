/*
 * Hands out regions of one shared texture from left to right in rows, opening a new row above when
 * the current one is full. The constructor takes the first region for the white patch.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>

namespace engine {

UiAtlas& UiAtlas::Shared() {
  static UiAtlas atlas;
  return atlas;
}

UiAtlas::UiAtlas() : texture_(std::make_shared<UiTexture>(WIDTH, HEIGHT, UiTexture::Kind::DistanceField)) {
  constexpr int PATCH = 4;
  UiRect patch = *Allocate(PATCH, PATCH);
  for (int y = 0; y < PATCH; ++y)
    for (int x = 0; x < PATCH; ++x)
      texture_->SetPixel(static_cast<int>(patch.x) + x, static_cast<int>(patch.y) + y, 255, 255, 255, 255);
  texture_->MarkChanged(0, PATCH + 2);
  // The patch's centre, (3, 3) in pixels, keeps filtered samples within white.
  whiteUv_ = patch.center() / glm::vec2(WIDTH, HEIGHT);
}

std::optional<UiRect> UiAtlas::Allocate(int width, int height) {
  constexpr int GAP = 2;  // keeps filtering from mixing neighbours
  if (width <= 0 || height <= 0 || width + 2 * GAP > WIDTH) return std::nullopt;
  // A row is as high as its tallest region: one at y = 1 holding a height of 20 puts the next at
  // 23.
  if (shelfX_ + width + GAP > WIDTH) shelfX_ = GAP, shelfY_ += shelfHeight_ + GAP, shelfHeight_ = 0;
  if (shelfY_ + height + GAP > HEIGHT) return std::nullopt;
  UiRect region{static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(width),
                static_cast<float>(height)};
  shelfX_ += width + GAP;
  shelfHeight_ = std::max(shelfHeight_, height);
  return region;
}

}  // namespace engine
