#pragma once
// Turns the canvases into vertex lists: one list per sorting canvas in draw order, cut into
// batches wherever the texture, the material or the clip rect changes. Vertices are in world
// space; each canvas carries the matrix it is drawn with.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class Canvas;

struct UiBatch {
  std::shared_ptr<UiTexture> texture;
  UiMaterial material;
  bool clipped;
  UiRect clip;
  uint32_t firstIndex;
  uint32_t indexCount;
};

struct CanvasBatches {
  glm::mat4 viewProjection{1};
  bool worldSpace = false;
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
};

class UiBatcher {
 public:
  // Rebuilds everything from canvases given in draw order (storage is reused between frames).
  void Build(const std::vector<Canvas*>& canvases);
  const std::vector<CanvasBatches>& canvases() const { return canvases_; }
  size_t canvasCount() const { return used_; }

 private:
  void AddEntry(const DrawEntry& entry, CanvasBatches& out);

  std::vector<CanvasBatches> canvases_;
  size_t used_ = 0;
  std::vector<DrawEntry> entries_;
  UiMesh scratch_;
};

}  // namespace engine
