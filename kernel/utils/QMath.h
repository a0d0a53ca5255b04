#pragma once
// Measures scene objects: world bounds of an object and its active children, a scale that fits
// one object into another, a position that centres one object on a point.

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {
class GameObject;
class MeshRenderer;
class RendererComponent;
}  // namespace engine

namespace Utils {

class QMath {
 public:
  // An object without a renderer adds nothing of its own: with no measurable child its box is
  // empty at its position. `superAccurate` measures meshes vertex by vertex.
  static engine::Bounds GetBounds(const engine::GameObject& target, bool superAccurate);
  static engine::RendererComponent* GetRenderer(const engine::GameObject& target);
  static engine::Bounds GetMeshBounds(const engine::MeshRenderer& renderer);
  // The smallest target size over the largest source size (a source of size 0 divides by 1).
  static float GetFitScaleMultiplier(const engine::Bounds& source, const engine::Bounds& target);
  static glm::vec3 GetFitScale(const engine::GameObject& source, const engine::GameObject& targetBoundsObject);
  static glm::vec3 GetCenteredPosition(const engine::GameObject& source, const glm::vec3& targetPosition);
};

}  // namespace Utils
