// Praise given in fever mode sends a flat ring out from the ball and shoves the obstacles near it
// away, harder the closer they stand.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/fever/FeverMode.h"

namespace gameplay {

namespace {

constexpr float SHOCKWAVE_SCALE = 6;
constexpr float SHOCKWAVE_SECONDS = 0.3f;
constexpr float SHOCKWAVE_RADIUS = 3;
constexpr float SHOCKWAVE_IMPULSE = 25;
constexpr glm::vec3 FLAT_ANGLES{-90, 0, 0};

void SetAlpha(engine::GameObject& shockwave, float alpha) {
  if (auto* renderer = shockwave.GetComponent<engine::MeshRenderer>()) renderer->material()->colour.a = alpha;
}

float Alpha(const engine::GameObject& shockwave) {
  auto* renderer = shockwave.GetComponent<engine::MeshRenderer>();
  return renderer ? renderer->material()->colour.a : 0;
}

}  // namespace

void BallController::OnVerbalRewardGiven() {
  // Fever mode's own flag: the praise that starts fever reaches fever mode first, while the
  // ball's copy only follows at its next frame.
  FeverMode* fever = FeverMode::instance.Get();
  if (!fever || !fever->feverModeActive) return;
  PlayFeverShockwave();
  PushNearbyObstacles();
}

void BallController::PlayFeverShockwave() {
  engine::GameObject* shockwave = feverShockwave.Get();
  if (!shockwave) return;
  shockwave->SetActive(true);
  engine::Tween::KillAll(shockwave);
  shockwave->transform().SetLocalScale(glm::vec3(0));
  engine::Tween::Scale(shockwave->transform(), SHOCKWAVE_SCALE, SHOCKWAVE_SECONDS)
      .SetEase(engine::Ease::Linear)
      .SetTarget(shockwave);

  if (auto* renderer = shockwave->GetComponent<engine::MeshRenderer>()) renderer->material()->colour = glm::vec4(1);
  engine::Handle<engine::GameObject> ring(shockwave);
  engine::Tween::To<float>([ring] { return ring ? Alpha(*ring) : 0.0f; },
                           [ring](float alpha) { if (ring) SetAlpha(*ring, alpha); }, 0, SHOCKWAVE_SECONDS)
      .SetEase(engine::Ease::Linear)
      .SetTarget(shockwave)
      .SetLink(ring)
      // The ball rolls; the ring lies flat on the track all the same.
      .OnUpdate([ring] { if (ring) ring->transform().SetEulerAngles(FLAT_ANGLES); })
      .OnComplete([ring] { if (ring) ring->SetActive(false); });
}

void BallController::PushNearbyObstacles() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Find();
  if (!world) return;
  glm::vec3 centre = transform().position();
  uint32_t obstacles = engine::Layers::Mask({"Obstacle1", "Obstacle2"});
  for (engine::Collider* collider : world->OverlapSphere(centre, SHOCKWAVE_RADIUS, obstacles)) {
    glm::vec3 offset = collider->transform().position() - centre;
    float distance = glm::length(offset);
    glm::vec3 direction = distance > 0.00001f ? offset / distance : glm::vec3(0);
    engine::Rigidbody* body = collider->gameObject().GetComponentInParent<engine::Rigidbody>();
    if (!body) continue;
    float strength = SHOCKWAVE_IMPULSE * (1 - std::min(distance / SHOCKWAVE_RADIUS, 1.0f));
    body->AddForce(direction * strength, engine::ForceMode::Impulse);
  }
}

}  // namespace gameplay
