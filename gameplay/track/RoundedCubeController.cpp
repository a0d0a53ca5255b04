/*
 * Tests for a uniform scale and swaps which of two renderers draws the cube; ShowRounded does not
 * test the scale itself, so callers ask CanBeRounded first.
 */
#include "gameplay/track/RoundedCubeController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gameplay {

bool RoundedCubeController::CanBeRounded() const {
  const glm::vec3& scale = transform().localScale();
  // Neighbouring axes are compared, so x and z may differ by almost twice the tolerance: 1, 1.0009
  // and 1.0018 still pass.
  return Equals(scale.x, scale.y) && Equals(scale.y, scale.z);
}

void RoundedCubeController::ShowRounded() {
  engine::GameObject* rounded = gameObject().Find("RoundedCube");
  auto* own = gameObject().GetComponent<engine::MeshRenderer>();
  auto* roundedRenderer = rounded ? rounded->GetComponent<engine::MeshRenderer>() : nullptr;
  // Nothing is changed unless both renderers exist, so the cube cannot lose its own mesh without a
  // replacement.
  if (!own || !roundedRenderer) return;
  roundedRenderer->SetSharedMaterial(own->sharedMaterial());
  roundedRenderer->SetEnabled(true);
  own->SetEnabled(false);
}

}  // namespace gameplay
