/*
 * Maps the overlay's operations onto three components of its own object, looked up at each call.
 * If one is absent, its setter does nothing and Alpha reports 0, so callers need no checks.
 */
#include "kernel/scenes/TransitionOverlayPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

float TransitionOverlayPanel::Alpha() const {
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  return group ? group->alpha : 0;
}

void TransitionOverlayPanel::SetAlpha(float alpha) {
  if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void TransitionOverlayPanel::SetColor(const glm::vec4& colour) {
  // Alpha is pinned to 1 so that the group's alpha alone sets the opacity.
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color = glm::vec4(glm::vec3(colour), 1);
}

void TransitionOverlayPanel::SetCanvasEnabled(bool enabled) {
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(enabled);
}
