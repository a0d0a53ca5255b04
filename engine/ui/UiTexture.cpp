/*
 * Keeps RGBA pixels in memory with a version number and a range of changed rows, from which a
 * renderer can tell whether and what to upload again.
 */
#include "engine/ui/UiTexture.h"

#include <algorithm>

namespace engine {

UiTexture::UiTexture(int width, int height, Kind kind)
    : width_(width), height_(height), kind_(kind), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

std::shared_ptr<UiTexture> UiTexture::FromGl(unsigned glName, int width, int height) {
  // Built at size 0 so that no pixel memory is allocated; the real size is set afterwards.
  auto texture = std::make_shared<UiTexture>(0, 0);
  texture->width_ = width;
  texture->height_ = height;
  texture->externalGlName_ = glName;
  return texture;
}

const std::shared_ptr<UiTexture>& UiTexture::White() {
  static const std::shared_ptr<UiTexture> white = [] {
    auto texture = std::make_shared<UiTexture>(1, 1);
    texture->SetPixel(0, 0, 255, 255, 255, 255);
    return texture;
  }();
  return white;
}

// endRow is excluded. Ranges merge into one span: 2 to 5, then 10 to 12, leaves 2 to 12. A range
// empty after clamping does not raise the version.
void UiTexture::MarkChanged(int firstRow, int endRow) {
  firstRow = std::max(0, firstRow), endRow = std::min(height_, endRow);
  if (firstRow >= endRow) return;
  ++version_;
  if (changedFirst_ >= changedEnd_) {
    changedFirst_ = firstRow, changedEnd_ = endRow;
  } else {
    changedFirst_ = std::min(changedFirst_, firstRow), changedEnd_ = std::max(changedEnd_, endRow);
  }
}

std::pair<int, int> UiTexture::TakeChangedRows() {
  auto rows = std::make_pair(changedFirst_, changedEnd_);
  changedFirst_ = changedEnd_ = 0;
  return rows;
}

// Writes outside the texture are ignored. The version stays as it is, so changes after an upload
// need MarkChanged.
void UiTexture::SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

}  // namespace engine
