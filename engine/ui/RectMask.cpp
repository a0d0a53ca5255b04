/*
 * Computes the clip area from the object's RectTransform, which is added on creation if absent.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::OnCreate() { RectTransform::Of(gameObject()); }

UiRect RectMask::WorldClipRect() const {
  auto corners = RectTransform::Of(gameObject()).WorldCorners();
  // Starting from a real corner avoids stretching the bounds to the origin.
  glm::vec2 lo(corners[0]), hi(corners[0]);
  for (const glm::vec3& c : corners) lo = glm::min(lo, glm::vec2(c)), hi = glm::max(hi, glm::vec2(c));
  return UiRect::FromMinMax(lo, hi);
}

}  // namespace engine
