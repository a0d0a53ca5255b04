#pragma once
// A polyline drawn as a flat strip that turns to face the camera, its width and colour running
// from the start values at the first point to the end values at the last, by length along it.
// Points are in world space, or in the object's space with `useWorldSpace` off.
//
// Data: "positions" [[x, y, z], ...], "useWorldSpace", "loop", "startWidth", "endWidth",
// "startColour", "endColour", "material" as in mesh/MeshFromData.h (default: vertex colour,
// opaque, seen from both sides).

#include <vector>

#include "engine/render/RendererComponent.h"

namespace engine {

class LineRenderer : public RendererComponent {
  COMPONENT_TYPE(LineRenderer)
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  glm::vec4 startColour{1};
  glm::vec4 endColour{1};
  MaterialPtr material;

  void ReadFields(FieldReader& fields) override;

  Bounds bounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

 private:
  std::vector<glm::vec3> WorldPoints() const;

  MeshPtr mesh_;
};

}  // namespace engine
