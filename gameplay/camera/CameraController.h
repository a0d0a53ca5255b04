#pragma once
// The gameplay camera: placed behind the ball's start at a distance and field of view fitted to
// the screen's aspect, it advances at the level's base speed once the run starts (the player, not
// the camera, decides how far ahead the ball runs), stops at a fail and comes back behind the ball
// on a revive or a skip. It hides the world behind full-screen menus by shortening the view
// distance, swings to fixed viewpoints for the skins menu's previews and can shake. Its child
// "BackgroundCamera" gets the same field of view and view distance.

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace gameplay {

// Where the camera stands for a screen shape; t is 0 for 16:9 upright or squatter, 1 for 21:9 or taller.
struct CameraFit {
  float t = 0;
  float z = -13;
  float fieldOfView = 60;
  float farClipPlane = 27;

  static CameraFit ForScreen(float width, float height);
};

class CameraController : public engine::Component {
  COMPONENT_TYPE(CameraController)

 public:
  static constexpr float MOVEMENT_X_FACTOR = 0.25f;
  static constexpr float MAX_REVIVE_Z_OFFSET = 8;
  static constexpr float HIDDEN_WORLD_FAR_CLIP = 1;
  static constexpr float PREVIEW_DURATION = 0.25f;
  static constexpr glm::vec3 NOT_RECORDED{-1, -1, -1};

  void Shake(float magnitude, float duration);

  glm::vec3 initialPosition = NOT_RECORDED;
  glm::vec3 initialAngles = NOT_RECORDED;
  glm::vec3 speed{0};
  engine::Handle<engine::Rigidbody> body;
  engine::Handle<engine::Rigidbody> ballBody;
  float zOffsetAtDeath = 0;
  float initialFarClipPlane = 0;
  engine::Handle<engine::Camera> camera;
  engine::Handle<engine::Camera> backgroundCamera;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void OnInit();
  void OnStart();
  void OnFail();
  void OnRevive();
  void OnSkipLevel();
  void OnWorldOccluded();
  void OnWorldNoLongerOccluded();
  void Animate(const std::string& skinType);
  void InitInitialZ(const CameraFit& fit);
  void FindBallBody();
  void SetFarClipPlane(float distance);
  void KillTransformTweens();
  engine::Routine PlaceBehindBallAfterSkip();
  engine::Routine ShakeRoutine(float magnitude, float duration);
};

}  // namespace gameplay
