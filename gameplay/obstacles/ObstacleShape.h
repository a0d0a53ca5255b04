#pragma once
// Gives an obstacle template its generated shape: the mesh of its MeshRenderer and, when the
// object has a MeshCollider, the points of its convex hull, both fitted into the box the
// template asks for. Listed after those two components, it sets them up as the template is read:
//
//   { "type": "ObstacleShape", "shape": "bishop", "size": [0.6, 1.1, 0.6] }
//   { "type": "ObstacleShape", "shape": "pendulum", "size": [0.8, 2.4, 0.8], "center": [0, -1.2, 0] }
//
// Equal shapes and boxes share one mesh and one point list.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gameplay {

class ObstacleShape final : public engine::Component {
  COMPONENT_TYPE(ObstacleShape)
 public:
  // Segments around the axis of curved shapes: smooth for the eye, coarse for the hull.
  static constexpr int RENDER_SEGMENTS = 32;
  static constexpr int HULL_SEGMENTS = 10;

  struct Fitted {
    engine::MeshPtr mesh;
    std::vector<glm::vec3> hullPoints;
  };

  // The shape fitted so that its bounds are `size` around `center`; null for an unknown shape.
  static std::shared_ptr<const Fitted> Fit(const std::string& shape, const glm::vec3& size, const glm::vec3& center);

  const std::string& shape() const { return shape_; }

  // Throws DataError for an unknown shape or a missing MeshRenderer.
  void ReadFields(engine::FieldReader& fields) override;
  std::unique_ptr<engine::Component> CopyFields() const override { return CopyAs(*this); }

 private:
  std::string shape_;
};

}  // namespace gameplay
