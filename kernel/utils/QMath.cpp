/*
 * Measures objects in world space and turns the boxes into a scale or a position. GetBounds goes
 * down the active children and joins their boxes, taking an object's own box from its renderer or,
 * when accuracy is asked for, from the mesh's vertices. GetFitScale and GetCenteredPosition use
 * the accurate kind. They only return values; applying them is left to the caller.
 */
#include "kernel/utils/QMath.h"

#include <algorithm>
#include <limits>

#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Utils {

engine::RendererComponent* QMath::GetRenderer(const engine::GameObject& target) {
  auto* renderer = target.GetComponent<engine::RendererComponent>();
  // Particles come and go; their bounds would make an object's size flicker.
  return dynamic_cast<engine::ParticleSystem*>(renderer) ? nullptr : renderer;
}

engine::Bounds QMath::GetMeshBounds(const engine::MeshRenderer& renderer) {
  // Without vertices the limits below would never be replaced and the box would be inside out.
  if (!renderer.mesh || renderer.mesh->vertices().empty()) return renderer.bounds();
  const glm::mat4& toWorld = renderer.transform().localToWorld();
  // The limits start at the far ends, so the first vertex replaces both. lowest() is needed
  // because min() is the smallest positive float.
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  for (const engine::Vertex& vertex : renderer.mesh->vertices()) {
    // Transforming each vertex keeps the box tight for a rotated mesh, where a transformed local
    // box could be larger.
    glm::vec3 world(toWorld * glm::vec4(vertex.position, 1));
    low = glm::min(low, world);
    high = glm::max(high, world);
  }
  return engine::Bounds::FromMinMax(low, high);
}

engine::Bounds QMath::GetBounds(const engine::GameObject& target, bool superAccurate) {
  engine::Bounds box{target.transform().position(), glm::vec3(0)};
  // Tells whether the box holds anything measured. Until then it is only a point at the object's
  // position, and joining a child to it would stretch the result to that point.
  bool set = false;
  if (engine::RendererComponent* renderer = GetRenderer(target)) {
    auto* meshRenderer = dynamic_cast<engine::MeshRenderer*>(renderer);
    box = superAccurate && meshRenderer ? GetMeshBounds(*meshRenderer) : renderer->bounds();
    set = true;
  }
  size_t childCount = target.children().size();
  for (size_t i = 0; i < childCount; ++i) {
    const engine::GameObject& child = *target.children()[i];
    // Only children are tested; the target itself is measured even when inactive.
    if (!child.activeSelf()) continue;
    engine::Bounds childBox = GetBounds(child, superAccurate);
    // A child with nothing to measure returns a box of size 0, whose position must not widen the
    // result.
    if (glm::length(childBox.size()) <= 0) continue;
    if (set)
      box.Encapsulate(childBox);
    else
      box = childBox;
    set = true;
  }
  return box;
}

// A source of 2 x 4 x 1 and a target of 3 x 8 x 6 give 3 / 4 = 0.75; no side of the scaled source
// is then longer than the target's shortest.
float QMath::GetFitScaleMultiplier(const engine::Bounds& source, const engine::Bounds& target) {
  glm::vec3 sourceSize = source.size(), targetSize = target.size();
  float largest = std::max({sourceSize.x, sourceSize.y, sourceSize.z});
  float smallest = std::min({targetSize.x, targetSize.y, targetSize.z});
  return smallest / (largest == 0 ? 1 : largest);
}

glm::vec3 QMath::GetFitScale(const engine::GameObject& source, const engine::GameObject& targetBoundsObject) {
  // The source was measured at its present scale, so the multiplier is applied to that scale.
  return source.transform().localScale() *
         GetFitScaleMultiplier(GetBounds(source, true), GetBounds(targetBoundsObject, true));
}

glm::vec3 QMath::GetCenteredPosition(const engine::GameObject& source, const glm::vec3& targetPosition) {
  // The pivot need not be the centre: with the object at x = 1, its centre at 3 and the target at
  // 10, the result is 1 + 7 = 8.
  return source.transform().position() + (targetPosition - GetBounds(source, true).center);
}

}  // namespace Utils
