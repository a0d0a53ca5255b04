#pragma once
// A gem on the track, handed out by the level pool. It spins where it lies; once the ball's pull
// sphere reaches it, it flies to the ball, and the ball's pick-up zone collects it: one gem for
// the level's takings, its collect effect, and two seconds later it switches itself off and waits
// under the level's "Gems" until the track gives it back to the pool.

#include "engine/physics/CollisionListener.h"
#include "gameplay/collectibles/CollectibleMotion.h"
#include "kernel/pool/ReusableObject.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace gameplay {

class GemController final : public ReusableObject, public engine::CollisionListener {
  COMPONENT_TYPE(GemController)

 public:
  using State = CollectibleState;
  static constexpr float ROTATE_SPEED = 90;
  static constexpr float MAX_MOVING_SPEED = CollectibleMotion::MAX_MOVING_SPEED;
  static constexpr float SWITCH_OFF_DELAY = 2;
  static constexpr std::string_view PULL_TRIGGER = "GemGravityTrigger";

  void OnStart() override;
  State state() const { return motion.state; }

  CollectibleMotion motion;
  engine::Handle<engine::GameObject> model;
  engine::Handle<engine::GameObject> collectEffect;
  glm::vec3 angles{0};
  engine::Handle<engine::SphereCollider> collider;
  engine::Handle<engine::ParticleSystem> aura;
  float auraEmissionRate = -1;  // -1 until recorded

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void FindParts();
  engine::Routine Collect();
};

}  // namespace gameplay
