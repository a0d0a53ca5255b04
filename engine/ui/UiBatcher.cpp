/*
 * Flattens each canvas into world-space vertices, indices and a list of batches to draw in order.
 * Entries arrive in drawing order; graphics append geometry and models append pointers, and each
 * either extends the last batch or opens a new one. The scratch mesh and entry list are members
 * reused from entry to entry and canvas to canvas, so their contents last only until the next one.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>

#include "engine/render/GrayscaleEffect.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
bool SeenGrey(const Canvas& canvas) {
  // A canvas without a camera, or whose camera has no active effect, is not grey.
  Camera* camera = canvas.ViewCamera();
  auto* effect = camera ? camera->gameObject().GetComponent<GrayscaleEffect>() : nullptr;
  return effect && effect->enabled() && effect->blend > 0;
}
}  // namespace

void UiBatcher::Build(const std::vector<Canvas*>& canvases, uint64_t drawnFrame) {
  if (canvases_.size() < canvases.size()) canvases_.resize(canvases.size());
  used_ = canvases.size();
  for (size_t i = 0; i < canvases.size(); ++i) {
    CanvasBatches& out = canvases_[i];
    // Clearing keeps the vectors' memory, so a canvas at the same index can reuse it in the next
    // build.
    out.vertices.clear();
    out.indices.clear();
    out.batches.clear();
    out.models.clear();
    out.viewProjection = canvases[i]->ViewProjection();
    out.worldSpace = canvases[i]->rootCanvas().renderMode == CanvasRenderMode::WorldSpace;
    out.camera = canvases[i]->ViewCamera();
    out.grayscale = SeenGrey(*canvases[i]);
    entries_.clear();
    UiDrawOrder::Collect(*canvases[i], entries_, UiDrawOrder::Models::Include);
    for (const DrawEntry& entry : entries_) {
      if (entry.model)
        AddModel(entry, out, drawnFrame);
      else
        AddEntry(entry, out);
    }
  }
  canvases_.resize(used_);
}

void UiBatcher::AddEntry(const DrawEntry& entry, CanvasBatches& out) {
  if (entry.alpha <= 0) return;
  Graphic& graphic = *entry.graphic;
  scratch_.Clear();
  graphic.PopulateMesh(scratch_);
  if (scratch_.indices.empty()) return;

  std::shared_ptr<UiTexture> texture = graphic.mainTexture();
  // Only the last batch is compared: joining an earlier one would draw this graphic beneath those
  // in between. The clip rect counts only when clipping is on.
  bool sameBatch = !out.batches.empty() && !out.batches.back().IsModels() && out.batches.back().texture == texture &&
                   out.batches.back().material == graphic.material && out.batches.back().clipped == entry.clipped &&
                   (!entry.clipped || out.batches.back().clip == entry.clip);
  if (!sameBatch)
    out.batches.push_back({std::move(texture), graphic.material, entry.clipped, entry.clip,
                           static_cast<uint32_t>(out.indices.size()), 0});

  // Positions are transformed here, which lets graphics with different transforms share a batch.
  const glm::mat4& toWorld = graphic.transform().localToWorld();
  uint32_t base = static_cast<uint32_t>(out.vertices.size());
  glm::vec4 multiplier = glm::clamp(graphic.tint * glm::vec4(1, 1, 1, entry.alpha), 0.0f, 1.0f);
  for (UiVertex v : scratch_.vertices) {
    v.position = glm::vec3(toWorld * glm::vec4(v.position, 1));
    // Adding 0.5 rounds instead of truncating: 255 at half strength is 127.5 and becomes 128.
    v.color = glm::u8vec4(glm::vec4(v.color) * multiplier + 0.5f);
    out.vertices.push_back(v);
  }
  // Mesh indices start at 0, so they are shifted: after 8 earlier vertices, index 2 becomes 10.
  for (uint32_t index : scratch_.indices) out.indices.push_back(base + index);
  out.batches.back().indexCount += static_cast<uint32_t>(scratch_.indices.size());
}

void UiBatcher::AddModel(const DrawEntry& entry, CanvasBatches& out, uint64_t drawnFrame) {
  // Claimed before the checks below, so a fully transparent model, or one on a canvas without a
  // camera, is claimed for this frame too.
  entry.model->ClaimForInterface(drawnFrame);
  if (entry.alpha <= 0 || !out.camera) return;
  bool sameBatch = !out.batches.empty() && out.batches.back().IsModels() && out.batches.back().clipped == entry.clipped &&
                   (!entry.clipped || out.batches.back().clip == entry.clip);
  // A model batch has no indices; it covers a range of the model list, starting at its present
  // end.
  if (!sameBatch)
    out.batches.push_back({nullptr, UiMaterial::Default, entry.clipped, entry.clip, 0, 0,
                           static_cast<uint32_t>(out.models.size()), 0});
  out.models.push_back(entry.model);
  ++out.batches.back().modelCount;
}

}  // namespace engine
