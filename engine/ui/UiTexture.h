#pragma once
// Pixels an interface graphic samples: RGBA8 kept on the CPU (generated sprites, the glyph atlas)
// or a GL texture made elsewhere (render targets, video). The UI renderer uploads CPU pixels
// again whenever `version` changes.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class UiTexture {
 public:
  // Alpha holds a signed distance (0.5 on the edge) instead of coverage: crisp at any scale.
  enum class Kind { Coverage, DistanceField };

  UiTexture(int width, int height, Kind kind = Kind::Coverage);
  static std::shared_ptr<UiTexture> FromGl(unsigned glName, int width, int height);
  // A shared 1 x 1 white texture for untextured graphics.
  static const std::shared_ptr<UiTexture>& White();

  int width() const { return width_; }
  int height() const { return height_; }
  Kind kind() const { return kind_; }
  unsigned externalGlName() const { return externalGlName_; }
  uint64_t version() const { return version_; }
  // Texture coordinates past 0..1 wrap around (a pattern tiled across a rect) instead of clamping.
  bool repeat() const { return repeat_; }
  void SetRepeat(bool repeat) { repeat_ = repeat; }

  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // Call after changing pixels so the renderer uploads them: all rows, or rows [first, end).
  void MarkChanged() { MarkChanged(0, height_); }
  void MarkChanged(int firstRow, int endRow);
  // The rows changed since the last TakeChangedRows, as [first, end); empty when none.
  std::pair<int, int> TakeChangedRows();

 private:
  int width_;
  int height_;
  Kind kind_;
  unsigned externalGlName_ = 0;
  bool repeat_ = false;
  int changedFirst_ = 0, changedEnd_ = 0;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
