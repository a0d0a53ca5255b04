#pragma once
// The base of everything the renderer draws. A renderer is drawn while it is enabled and its
// object active, by the cameras whose culling mask holds its object's layer, when its world
// bounds meet the camera's view volume.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// One mesh drawn with one material at one pose; the renderer batches equal mesh+material pairs.
struct DrawItem {
  Mesh* mesh;
  Material* material;
  glm::mat4 model;
};

class RendererComponent : public Component {
 public:
  // World-space box around what is drawn.
  virtual Bounds bounds() const = 0;
  // Adds this frame's draw items as seen from `camera`.
  virtual void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) = 0;

  // The interface draws this renderer itself in the given drawn frame; the cameras leave it out.
  void ClaimForInterface(uint64_t drawnFrame) { interfaceFrame_ = drawnFrame; }
  bool ClaimedForInterface(uint64_t drawnFrame) const { return interfaceFrame_ == drawnFrame; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t interfaceFrame_ = 0;
};

}  // namespace engine
