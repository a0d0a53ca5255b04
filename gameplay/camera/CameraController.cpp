/*
 * Drives the camera from game events and the physics step. The first Init fits the camera to the
 * screen and records its local pose; later Inits, revives, skips, previews and shakes all go back
 * to that record, so Init has to come before them. Start takes the base speed, which the physics
 * step then uses to advance the body. A fail stores the distance to the ball, and a revive or skip
 * reuses it. Routines and tweens write the same transform as these handlers, so handlers stop them
 * where the two would compete.
 */
#include "gameplay/camera/CameraController.h"

#include <algorithm>
#include <random>

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/window/Screen.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/ball/BodySteps.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/EnvironmentObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/time/GameTime.h"

namespace gameplay {

namespace {
using State = GameManager::State;

struct PreviewPose {
  glm::vec3 position;
  glm::vec3 angles;
};
const PreviewPose BALL_PREVIEW{{-3.25f, 2.97f, -11.99f}, {52.644f, 47.181f, 0}};
const PreviewPose TRACK_PREVIEW{{-3.95f, 16.8f, -25.38f}, {64.2f, 11.6f, 0}};

// Cosmetic only, so it does not draw from the game's shared generator.
glm::vec3 RandomInsideUnitSphere() {
  // Seeded once and kept between calls, so successive points continue one random sequence.
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_real_distribution<float> axis(-1, 1);
  // Draws from the enclosing cube until a point falls inside the sphere, which keeps the spread
  // even. For example, (0.9, 0.9, 0.9) has a squared length of 2.43 and is drawn again.
  while (true) {
    glm::vec3 point{axis(generator), axis(generator), axis(generator)};
    if (glm::dot(point, point) <= 1) return point;
  }
}
}  // namespace

CameraFit CameraFit::ForScreen(float width, float height) {
  constexpr float SQUAT = 16.0f / 9.0f;
  constexpr float TALL_SPAN = 21.0f / 9.0f - 16.0f / 9.0f;
  CameraFit fit;
  // A 1080 by 2160 screen has ratio 2, so t is (2 - 1.778) / 0.556 = 0.4, giving z -12.36, field
  // of view 66 and far plane 28.2. A width of zero or less counts as 16:9, which avoids the
  // division and gives t 0.
  float ratio = width > 0 ? height / width : SQUAT;
  fit.t = std::clamp((ratio - SQUAT) / TALL_SPAN, 0.0f, 1.0f);
  fit.z = -13 + (-11.4f - -13.0f) * fit.t;
  fit.fieldOfView = 60 + 15 * fit.t;
  fit.farClipPlane = 27 + 3 * fit.t;
  return fit;
}

void CameraController::OnCreate() {
  camera = gameObject().GetComponent<engine::Camera>();
  if (engine::GameObject* background = gameObject().Find("BackgroundCamera"))
    backgroundCamera = background->GetComponent<engine::Camera>();
  body = gameObject().GetComponent<engine::Rigidbody>();
}

void CameraController::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Progression::Start>(this, [this] { OnStart(); });
  bus.AddListener<Events::Progression::Fail>(this, [this] { OnFail(); });
  bus.AddListener<Events::Progression::Revive>(this, [this] { OnRevive(); });
  bus.AddListener<Events::Progression::SkipLevel>(this, [this] { OnSkipLevel(); });
  bus.AddListener<Events::UI::WorldOccluded>(this, [this] { OnWorldOccluded(); });
  bus.AddListener<Events::UI::WorldNoLongerOccluded>(this, [this] { OnWorldNoLongerOccluded(); });
  bus.AddListener<Events::Skins::SkinPreviewStart>(
      this, [this](const Events::Skins::SkinPreviewStart& preview) { Animate(preview.type); });
  bus.AddListener<Events::Skins::SkinPreviewEnd>(this, [this] { Animate(""); });
}

void CameraController::FindBallBody() {
  // Cleared first so that a failed search leaves no handle to an earlier ball; callers test for
  // that.
  ballBody = {};
  engine::GameObject* environment = FindEnvironmentObject();
  if (BallController* ball = environment ? environment->GetComponentInChildren<BallController>(true) : nullptr)
    ballBody = ball->gameObject().GetComponent<engine::Rigidbody>();
}

void CameraController::InitInitialZ(const CameraFit& fit) {
  glm::vec3 local = transform().localPosition();
  local.z = fit.z;
  transform().SetLocalPosition(local);
  // The physics step continues from the body's position, not the transform's, so the body has to
  // receive the new z as well.
  if (body) {
    body->SetInterpolation(engine::RigidbodyInterpolation::None);
    body->MovePosition(transform().position());
  }
}

void CameraController::OnInit() {
  FindBallBody();
  // A running shake or preview swing would go on writing the transform after the pose is reset
  // below.
  StopAllRoutines();
  KillTransformTweens();
  CameraFit fit = CameraFit::ForScreen(static_cast<float>(engine::Screen::width()),
                                       static_cast<float>(engine::Screen::height()));
  // NOT_RECORDED marks the first Init. Only then is the pose fitted and stored; afterwards the
  // stored pose is put back, wherever the run left the camera.
  if (initialPosition != NOT_RECORDED) {
    transform().SetLocalPosition(initialPosition);
  } else {
    InitInitialZ(fit);
    initialPosition = transform().localPosition();
    initialAngles = transform().localEulerAngles();
  }
  if (body) body->SetVelocity(glm::vec3(0));
  transform().SetLocalEulerAngles(initialAngles);
  if (camera) camera->fieldOfView = fit.fieldOfView;
  if (backgroundCamera) backgroundCamera->fieldOfView = fit.fieldOfView;
  // Stored even while the world is hidden, because OnWorldNoLongerOccluded reads it later. The
  // limit of 10 below separates the hidden distance of 1 from the fitted 27 to 30.
  initialFarClipPlane = fit.farClipPlane;
  // A full-screen menu keeps the world hidden; it comes back at this distance when the menu goes.
  if (camera && camera->farClipPlane > 10) SetFarClipPlane(initialFarClipPlane);
}

void CameraController::OnStart() {
  FindBallBody();
  speed = BallController::GetBaseSpeed();
  if (body) {
    body->SetVelocity(speed);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  }
}

void CameraController::OnPhysicsStep() {
  // Without a GameManager the state counts as PRE_INIT and the camera is left alone.
  State state = GameManager::instance ? GameManager::instance->state : State::PRE_INIT;
  if (state != State::PLAYING && state != State::WON && state != State::FAILED) return;
  if (!ballBody) FindBallBody();
  if (!body) return;
  glm::vec3 position = body->position();
  // The body carries a quarter of the ball's sideways speed, yet its target x is 0. With a ball
  // speed of 4 it gets 1, is placed one step's travel to the other side and ends the step in the
  // middle.
  float sideways = ballBody ? MOVEMENT_X_FACTOR * ballBody->velocity().x : 0;
  glm::vec3 velocity{sideways, body->velocity().y, speed.z};
  // Back to the middle each step, advancing at the base speed whatever the ball does.
  MoveBodyThroughStep(*body, {0, position.y, position.z + speed.z * engine::Clock::FIXED_STEP}, velocity);
}

void CameraController::OnFail() {
  if (body) body->SetVelocity(glm::vec3(0));
  if (!ballBody) FindBallBody();
  float cameraZ = body ? body->position().z : transform().position().z;
  // How far the ball is ahead of the camera in z; it stays 0 when no ball is found.
  zOffsetAtDeath = ballBody ? ballBody->position().z - cameraZ : 0;
}

void CameraController::OnRevive() {
  if (!ballBody) FindBallBody();
  float ballZ = ballBody ? ballBody->position().z : 0;
  // The stored distance is capped at 8: with the ball at z 100, a distance of 5 puts the camera at
  // 95, and a distance of 11 puts it at 92.
  transform().SetLocalPosition({0, initialPosition.y, ballZ - std::min(zOffsetAtDeath, MAX_REVIVE_Z_OFFSET)});
  StopAllRoutines();
  transform().SetLocalEulerAngles(initialAngles);
}

void CameraController::OnSkipLevel() { StartRoutine(PlaceBehindBallAfterSkip()); }

engine::Routine CameraController::PlaceBehindBallAfterSkip() {
  // The ball is read a frame later, so a move made by another handler of the same skip is already
  // included.
  co_await engine::NextFrame{};
  if (!ballBody) FindBallBody();
  float ballZ = ballBody ? ballBody->position().z : 0;
  // The distance recorded at the last fail, as after a revive; 0 before any fail of the scene.
  transform().SetLocalPosition({0, initialPosition.y, ballZ - std::min(zOffsetAtDeath, MAX_REVIVE_Z_OFFSET)});
  transform().SetLocalEulerAngles(initialAngles);
}

void CameraController::SetFarClipPlane(float distance) {
  if (camera) camera->farClipPlane = distance;
  if (backgroundCamera) backgroundCamera->farClipPlane = distance;
}

void CameraController::OnWorldOccluded() { SetFarClipPlane(HIDDEN_WORLD_FAR_CLIP); }
// Relies on OnInit having set the distance, as the field starts at 0.
void CameraController::OnWorldNoLongerOccluded() { SetFarClipPlane(initialFarClipPlane); }

void CameraController::KillTransformTweens() { engine::Tween::KillAll(&transform()); }

void CameraController::Animate(const std::string& skinType) {
  // The recorded pose is the default, so a type that matches neither viewpoint swings the camera
  // back.
  PreviewPose target{initialPosition, initialAngles};
  if (skinType == "ball") target = BALL_PREVIEW;
  if (skinType == "track") target = TRACK_PREVIEW;
  // Ends a swing still under way, so that two tweens don't pull the transform towards different
  // poses.
  KillTransformTweens();
  engine::Tween::Move(transform(), target.position, PREVIEW_DURATION).SetEase(engine::Ease::InOutQuad);
  engine::Tween::Rotate(transform(), target.angles, PREVIEW_DURATION).SetEase(engine::Ease::InOutQuad);
}

void CameraController::Shake(float magnitude, float duration) { StartRoutine(ShakeRoutine(magnitude, duration)); }

// Tilts towards a new random angle every 0.1 s, counted in unscaled time so that the time scale
// doesn't stretch the shake. A duration of zero or less skips the loop, and with it the division
// by duration, and only eases back to the recorded angles.
engine::Routine CameraController::ShakeRoutine(float magnitude, float duration) {
  float remaining = duration;
  engine::Tween rotation;
  while (remaining > 0) {
    // The tilt shrinks with the time left: magnitude 0.5 at half time allows a length of at most
    // 0.5 * 10 * 0.5 = 2.5. It is added to the recorded angles, so tilts don't accumulate.
    glm::vec3 tilt = RandomInsideUnitSphere() * magnitude * 10.0f * (remaining / duration);
    rotation = engine::Tween::LocalRotate(transform(), initialAngles + tilt, 0.1f);
    float wait = 0.1f;
    while (wait > 0) {
      co_await engine::EndOfFrame{};
      float delta = GameTime::UnscaledDeltaTime();
      wait -= delta;
      remaining -= delta;
    }
  }
  // The last tilt may still be running and would compete with the return to the recorded angles.
  rotation.Kill();
  engine::Tween::LocalRotate(transform(), initialAngles, 0.1f);
}

}  // namespace gameplay
