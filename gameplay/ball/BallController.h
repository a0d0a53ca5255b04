#pragma once
// The player's piece. It rolls forward along the track on its own at the level's base speed; a
// drag adds a sideways and forward velocity that brakes hard while the finger rests and glides out
// after release. It stays between the side limits, never falls back to the camera, scores a point
// every 1.5 units, shows trail and fever effects, shatters on a fail and is whole again on a revive.
//
// The per-frame input step and the physics step meet only in `dragQueue` and `dragDampenTimer`:
// the movements of several frames are all applied at the next physics step.

#include <deque>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Rigidbody;
class SphereCollider;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class BallController : public engine::Component {
  COMPONENT_TYPE(BallController)

 public:
  static constexpr float DRAG_FACTOR = 0.45f;
  static constexpr float DRAG_REFERENCE_SCREEN_WIDTH = 720;
  static constexpr float MAX_VELOCITY = 15;
  static constexpr float MIN_SHOOT_VELOCITY = 0.5f;
  static constexpr float DRAG_PER_SECOND = 1.2f;
  static constexpr float DRAG_DAMPEN_FACTOR = 0.5f;
  static constexpr float DRAG_DAMPEN_INTERVAL = 0.04f;
  static constexpr float ADDED_SPEED_PER_PLAYTHROUGH = 0.5f;
  static constexpr float MAX_ADDED_SPEED_FOR_PLAYTHROUGHS = 4;
  static constexpr float START_DELAY = 0.5f;
  static constexpr float DEAD_BALL_VELOCITY_RATIO = 0.75f;
  static constexpr float ADD_SCORE_DISTANCE_INTERVAL = 1.5f;
  static constexpr float NORMAL_MODE_GRAVITY_SPHERE_COLLIDER = 2.4f;
  static constexpr float FEVER_MODE_GRAVITY_SPHERE_COLLIDER = 4.8f;
  static constexpr float KEY_GRAVITY_COLLIDER_COEFFICIENT = 1.5f;
  static constexpr glm::vec3 BASE_SPEED{0, 0, 3.7f};
  static constexpr float BONUS_SPEED_MULTIPLIER = 1.4f;
  static constexpr float SIDE_LIMIT_X = 4.5f;
  static constexpr float CAMERA_FLOOR_DISTANCE = 0.5f;
  static constexpr glm::vec2 NO_DRAG{-1, -1};

  // The level's forward velocity: faster on each loop through the levels and in bonus levels.
  static glm::vec3 GetBaseSpeed();
  static glm::vec3 BaseSpeedFor(int playthroughIndex, bool bonusLevel);

  // Takes the model, the shattered pieces and the effects of a freshly placed skin.
  void OnSkinReset();
  // The velocity the player's drags add.
  const glm::vec3& GetDragVelocity() const { return dragVelocity; }

  engine::Handle<engine::Rigidbody> rigidBody;
  glm::vec2 dragStartPosition = NO_DRAG;
  glm::vec3 dragVelocity{0};
  // Pointer movements in pixels, one per frame of a drag, not yet applied.
  std::deque<glm::vec2> dragQueue;
  float startDelayTimer = 0;
  float dragDampenTimer = 0;
  glm::vec3 baseSpeed = BASE_SPEED;
  engine::Handle<engine::GameObject> deathParticles;
  float lastAddScoreDistance = 0;
  // The skin's own rates, restored whenever fever mode hands an effect back.
  float initialTrailLineParticleEmissionRate = 0;       // over distance
  float initialFeverFireParticleEmissionRate = 0;       // over distance
  float initialTrailParticlesEmissionRate = 0;          // over distance
  float initialFeverTrailParticlesEmissionRate = 0;     // over distance
  float initialAuraParticlesEmissionRate = 0;           // over time
  bool feverModeActive = false;
  engine::Handle<engine::ParticleSystem> trailLine;
  engine::Handle<engine::ParticleSystem> feverFire;
  engine::Handle<engine::ParticleSystem> trailParticles;
  engine::Handle<engine::ParticleSystem> feverTrailParticles;
  engine::Handle<engine::ParticleSystem> auraParticles;
  engine::Handle<engine::SphereCollider> gemGravitySphereCollider;
  engine::Handle<engine::SphereCollider> keyGravitySphereCollider;
  engine::Handle<engine::GameObject> feverShockwave;
  engine::Handle<engine::GameObject> effects;
  engine::Handle<engine::GameObject> physics;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void OnInit();
  void OnStart();
  void OnPassed();
  void OnFailed();
  void OnRevive();
  void OnSkipLevel();
  void ResetDrag();
  void RunInputStep();
  void PlayedStep();
  void EndedStep();
  void ApplyQueuedDrags();
  void GlideDrag();
  void MoveWith(glm::vec3 velocity);
  float CameraFloorZ() const;
  void CountDistanceScore();
  void SetGravityRadii(bool fever);
  void SetModelRenderersEnabled(bool enabled);
  engine::GameObject* CurrentSkin() const;
  // Effects (BallEffects.cpp).
  void FindEffects(engine::GameObject& skinEffects);
  void HideOneShotEffects();
  // Follows fever mode's flag: fire and wider pull spheres while it is on.
  void SyncFever();
  void ResetEffects();
  void PlayDeathParticles();
  // Fever praise (BallFeverShockwave.cpp).
  void OnVerbalRewardGiven();
  void PlayFeverShockwave();
  void PushNearbyObstacles();

  // A placement from outside the physics step (a skip), taken as the start of the next move.
  std::optional<glm::vec3> placedPosition_;
};

}  // namespace gameplay
