/*
 * Connects a key to CollectibleMotion and animates its model while the root object does the
 * flying. The bob and sway act on the child model's local pose, so they don't disturb the flight,
 * which moves the root. A pick-up reports the key, hides the model and switches the object off
 * after a delay.
 */
#include "gameplay/collectibles/KeyController.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/time/GameTime.h"
#include "kernel/vibration/VibrationManager.h"
#include "ui/game/inventory/InventoryEffectsManager.h"

namespace gameplay {

namespace {
engine::ParticleSystem* ParticlesOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

// Records on the first call and restores on later ones, through the caller's field. With a
// recorded value of -1 and a rate of 12 it stores 12; once a collection has set the rate to 0, the
// next call writes 12 back.
void RestoreRate(engine::ParticleSystem* particles, float& recorded) {
  if (!particles) return;
  if (recorded >= 0)
    particles->rateOverTime = recorded;
  else
    recorded = particles->rateOverTime;
}
}  // namespace

void KeyController::OnCreate() {
  model = gameObject().Find("Model");
  // Taken once at creation, before any bobbing, so that the middle of the bob stays fixed.
  if (model) initialModelPosition = model->transform().localPosition();
  glow = ParticlesOf(gameObject().Find("Glow"));
  aura = ParticlesOf(gameObject().Find("Aura"));
  collider = gameObject().GetComponent<engine::SphereCollider>();
}

void KeyController::OnFirstFrame() {
  if (model) engine::Tween::KillAll(&model->transform());
  StopAllRoutines();
  if (model) model->SetActive(true);
  motion.Reset(collider.Get());
  StartIdleMotion();
  RestoreEmissionRates();
}

void KeyController::StartIdleMotion() {
  engine::GameObject* shown = model.Get();
  if (!shown) return;
  engine::Transform& body = shown->transform();
  glm::vec3 position = body.localPosition();
  // Starts at the bottom of the bob: the tween runs from 0.25 below the initial height to 0.25
  // above it and back, without end.
  position.y = initialModelPosition.y - Y_MOVEMENT * 0.5f;
  body.SetLocalPosition(position);
  engine::Tween::LocalMoveY(body, initialModelPosition.y + Y_MOVEMENT * 0.5f, MOVE_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(&body)
      .SetLink(model);
  // Sways 15 to either side of the angle found here, so the model should be at its resting angle
  // at the call. The duration differs from the bob's, so the two movements drift in and out of
  // step.
  glm::vec3 angles = body.localEulerAngles();
  angles.z -= ANGLE_CHANGE * 0.5f;
  body.SetLocalEulerAngles(angles);
  engine::Tween::LocalRotate(body, angles + glm::vec3(0, 0, ANGLE_CHANGE), ROTATE_DURATION)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(&body)
      .SetLink(model);
}

void KeyController::RestoreEmissionRates() {
  RestoreRate(aura.Get(), auraEmissionRate);
  RestoreRate(glow.Get(), glowEmissionRate);
}

void KeyController::OnFrame() { motion.Follow(transform(), GameTime::DeltaTime()); }

void KeyController::OnDisable() {
  // The bob and sway loop forever and have to be ended explicitly.
  if (model) engine::Tween::KillAll(&model->transform());
}

void KeyController::OnTriggerEnter(engine::Collider& other) {
  if (motion.OnTriggerEnter(other, PULL_TRIGGER, collider.Get(), gameObject()) !=
      CollectibleMotion::Contact::PICKED_UP)
    return;
  StopAllRoutines();
  StartRoutine(Collect());
}

void KeyController::OnTriggerExit(engine::Collider& other) { motion.OnTriggerExit(other); }

engine::Routine KeyController::Collect() {
  EventManager::instance->Call<Events::ChestRoom::AddKey>();
  // The key is counted by the event above whether or not an effects manager exists; the effect
  // only needs the place of the pick-up.
  if (InventoryEffectsManager* effects = InventoryEffectsManager::instance.Get())
    effects->AddKey(transform().position());
  VibrationManager::Medium();
  if (model) model->SetActive(false);
  // No further contacts are wanted while the object waits to be switched off.
  if (collider) collider->SetEnabled(false);
  if (aura) aura->rateOverTime = 0;
  if (glow) glow->rateOverTime = 0;
  // The object stays active for the delay, so the particles already emitted can fade.
  co_await engine::WaitSeconds{SWITCH_OFF_DELAY};
  gameObject().SetActive(false);
}

}  // namespace gameplay
