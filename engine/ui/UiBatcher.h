#pragma once
// Turns the canvases into vertex lists: one list per sorting canvas in draw order, cut into
// batches wherever the texture, the material or the clip rect changes. Vertices are in world
// space; each canvas carries the matrix it is drawn with. The 3D renderers in a canvas's tree
// are batches of their own, in the same order, drawn through the canvas's camera; building
// claims them all (shown or hidden) for the interface in the given drawn frame.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class Camera;
class Canvas;
class RendererComponent;

// Either a run of interface triangles or, with `modelCount` > 0, a run of models.
struct UiBatch {
  std::shared_ptr<UiTexture> texture;
  UiMaterial material;
  bool clipped;
  UiRect clip;
  uint32_t firstIndex;
  uint32_t indexCount;
  uint32_t firstModel = 0;
  uint32_t modelCount = 0;
  bool IsModels() const { return modelCount > 0; }
};

struct CanvasBatches {
  glm::mat4 viewProjection{1};
  bool worldSpace = false;
  Camera* camera = nullptr;  // none for a screen-pixel canvas, which leaves its models out
  // The camera it is seen through turns its picture grey: the canvas belongs to that picture.
  bool grayscale = false;
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  std::vector<RendererComponent*> models;
};

class UiBatcher {
 public:
  // Rebuilds everything from canvases given in draw order (storage is reused between frames).
  void Build(const std::vector<Canvas*>& canvases, uint64_t drawnFrame = 0);
  const std::vector<CanvasBatches>& canvases() const { return canvases_; }
  size_t canvasCount() const { return used_; }

 private:
  void AddEntry(const DrawEntry& entry, CanvasBatches& out);
  void AddModel(const DrawEntry& entry, CanvasBatches& out, uint64_t drawnFrame);

  std::vector<CanvasBatches> canvases_;
  size_t used_ = 0;
  std::vector<DrawEntry> entries_;
  UiMesh scratch_;
};

}  // namespace engine
