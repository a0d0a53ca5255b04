/*
 * Passes a collider's entry on to OnTrigger only if the collider's own object carries a
 * BallController, so other bodies entering the volume do nothing.
 */
#include "gameplay/triggers/ColliderTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "gameplay/ball/BallController.h"

namespace gameplay {

// Only the renderers are disabled, not the object, so the volume can still be entered.
void ColliderTrigger::OnFirstFrame() {
  for (engine::RendererComponent* renderer : gameObject().GetComponentsInChildren<engine::RendererComponent>(true))
    renderer->SetEnabled(false);
}

void ColliderTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().GetComponent<BallController>()) OnTrigger();
}

}  // namespace gameplay
