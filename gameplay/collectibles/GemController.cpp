/*
 * Connects a pooled gem to CollectibleMotion, which decides when it is pulled and picked up.
 * OnStart undoes everything a collection changed, so it has to run on each reuse. OnFrame spins
 * and moves the gem, and a pick-up starts the Collect routine, which ends by switching the object
 * off.
 */
#include "gameplay/collectibles/GemController.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/time/GameTime.h"
#include "kernel/vibration/VibrationManager.h"

namespace gameplay {

namespace {
engine::ParticleSystem* ParticlesOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}
}  // namespace

void GemController::OnCreate() { FindParts(); }

void GemController::FindParts() {
  model = gameObject().Find("Model");
  collectEffect = gameObject().Find("CollectEffect");
  aura = ParticlesOf(gameObject().Find("Aura"));
  collider = gameObject().GetComponent<engine::SphereCollider>();
}

void GemController::OnStart() {
  if (!model) FindParts();
  // A Collect still waiting from the last use would switch the reused gem off.
  StopAllRoutines();
  if (model) engine::Tween::KillAll(&model->transform());
  motion.Reset(collider.Get());
  if (model) model->SetActive(true);
  if (collectEffect) collectEffect->SetActive(false);
  angles = glm::vec3(0);
  transform().SetLocalEulerAngles(angles);
  // A reused gem gets back the rate its collection set to 0.
  if (engine::ParticleSystem* particles = aura.Get()) {
    // A negative value means that no rate is recorded yet, so the first start stores the one the
    // particle system came with.
    if (auraEmissionRate >= 0)
      particles->rateOverTime = auraEmissionRate;
    else
      auraEmissionRate = particles->rateOverTime;
  }
}

void GemController::OnFrame() {
  angles.y += ROTATE_SPEED * GameTime::DeltaTime();
  transform().SetLocalEulerAngles(angles);
  // Does nothing unless the gem has been pulled, so it can be called in every state.
  motion.Follow(transform(), GameTime::DeltaTime());
}

// Stops the speed tween from writing into a gem that is switched off.
void GemController::OnDisable() { motion.KillSpeedTween(); }

void GemController::OnTriggerEnter(engine::Collider& other) {
  if (motion.OnTriggerEnter(other, PULL_TRIGGER, collider.Get(), gameObject()) !=
      CollectibleMotion::Contact::PICKED_UP)
    return;
  StopAllRoutines();
  StartRoutine(Collect());
}

void GemController::OnTriggerExit(engine::Collider& other) { motion.OnTriggerExit(other); }

engine::Routine GemController::Collect() {
  EventManager::instance->Call(Events::Progression::AddGems(1));
  if (collectEffect) collectEffect->SetActive(true);
  VibrationManager::Light();
  if (model) model->SetActive(false);
  if (collider) collider->SetEnabled(false);
  // Stops new particles only; those already in the air live out their time during the wait below.
  if (aura) aura->rateOverTime = 0;
  co_await engine::WaitSeconds{SWITCH_OFF_DELAY};
  gameObject().SetActive(false);
}

}  // namespace gameplay
