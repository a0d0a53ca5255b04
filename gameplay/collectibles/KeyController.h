#pragma once
// The level's key, made new for a level that may carry one. It bobs and sways where it lies;
// pulled by the ball's key sphere it flies to the ball, and the pick-up zone adds it to the chest
// room's keys. Two seconds later it switches itself off; the track destroys it.

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "gameplay/collectibles/CollectibleMotion.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
}  // namespace engine

namespace gameplay {

class KeyController final : public engine::Component, public engine::CollisionListener {
  COMPONENT_TYPE(KeyController)

 public:
  using State = CollectibleState;
  static constexpr float Y_MOVEMENT = 0.5f;
  static constexpr float MOVE_DURATION = 2;
  static constexpr float ANGLE_CHANGE = 30;
  static constexpr float ROTATE_DURATION = 1.156069f;
  static constexpr float MAX_MOVING_SPEED = CollectibleMotion::MAX_MOVING_SPEED;
  static constexpr float SWITCH_OFF_DELAY = 2;
  static constexpr std::string_view PULL_TRIGGER = "KeyGravityTrigger";

  State state() const { return motion.state; }

  CollectibleMotion motion;
  engine::Handle<engine::GameObject> model;
  glm::vec3 initialModelPosition{0};
  engine::Handle<engine::SphereCollider> collider;
  engine::Handle<engine::ParticleSystem> glow;
  engine::Handle<engine::ParticleSystem> aura;
  float glowEmissionRate = -1;  // -1 until recorded
  float auraEmissionRate = -1;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void StartIdleMotion();
  void RestoreEmissionRates();
  engine::Routine Collect();
};

}  // namespace gameplay
