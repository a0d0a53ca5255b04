/*
 * Turns pointer movement into a drag velocity, adds it to the level's forward speed and places the
 * rigid body anew each physics step. The run state picks the path: input is read before and during
 * play, the played step applies drags, and after a win the body coasts on its own velocity. Both
 * steps end in `MoveWith`, which applies the side limits and the camera floor and sets the spin.
 * Progression events reset or break the ball, and `OnInit` has to run first because it fetches the
 * body and the base speed.
 */
#include "gameplay/ball/BallController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Screen.h"
#include "gameplay/ball/BodySteps.h"
#include "gameplay/fever/FeverMode.h"
#include "gameplay/run/GameManager.h"
#include "gameplay/track/EnvironmentController.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/input/Input.h"
#include "kernel/random/QRandom.h"
#include "kernel/time/GameTime.h"
#include "metagame/roadmap/RoadMap.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/manager/UiManager.h"

namespace gameplay {

namespace {
using State = GameManager::State;
constexpr float FIXED_STEP = engine::Clock::FIXED_STEP;
constexpr float FEVER_PITCH_SPEED_RANGE = 30;
constexpr float FEVER_PITCH_RISE = 3;

State RunState() { return GameManager::instance ? GameManager::instance->state : State::PRE_INIT; }

// Not cosmetic: the orientation goes into the rigid bodies and changes how the run plays out, so it
// comes from the shared source and a seeded replay repeats it.
float RandomAngle() { return Utils::QRandom::Value() * 360.0f; }
// Braces evaluate left to right, so the three draws land on x, y and z in a fixed order. Each call
// takes three values from the shared source, so an extra call shifts every later draw.
glm::vec3 RandomAngles() { return {RandomAngle(), RandomAngle(), RandomAngle()}; }
}  // namespace

glm::vec3 BallController::BaseSpeedFor(int playthroughIndex, bool bonusLevel) {
  float multiplier = bonusLevel ? BONUS_SPEED_MULTIPLIER : 1;
  // The cap is reached at playthrough 8 (8 * 0.5 = 4). Playthrough 3 in a bonus level gives 1.4 *
  // (3.7 + 1.5) = 7.28.
  float added = std::min(ADDED_SPEED_PER_PLAYTHROUGH * static_cast<float>(playthroughIndex),
                         MAX_ADDED_SPEED_FOR_PLAYTHROUGHS);
  return {multiplier * 0, multiplier * 0, multiplier * (BASE_SPEED.z + added)};
}

glm::vec3 BallController::GetBaseSpeed() {
  LevelManager* levels = LevelManager::instance.Get();
  if (!levels) return BaseSpeedFor(0, false);
  return BaseSpeedFor(levels->GetPlaythroughIndex(), levels->bonusActivated);
}

void BallController::OnCreate() {
  physics = gameObject().Find("Physics");
  if (physics) {
    if (engine::GameObject* gem = physics->Find("GemGravityTrigger"))
      gemGravitySphereCollider = gem->GetComponent<engine::SphereCollider>();
    if (engine::GameObject* key = physics->Find("KeyGravityTrigger"))
      keyGravitySphereCollider = key->GetComponent<engine::SphereCollider>();
  }
}

void BallController::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Progression::Start>(this, [this] { OnStart(); });
  bus.AddListener<Events::Progression::Win>(this, [this] { OnPassed(); });
  bus.AddListener<Events::Progression::Fail>(this, [this] { OnFailed(); });
  bus.AddListener<Events::Progression::Revive>(this, [this] { OnRevive(); });
  bus.AddListener<Events::Progression::SkipLevel>(this, [this] { OnSkipLevel(); });
  bus.AddListener<Events::Game::VerbalRewardGiven>(this, [this] { OnVerbalRewardGiven(); });
  // Sets the ball up at once instead of waiting for the next Init event; `OnInit` therefore has to
  // stand being run repeatedly.
  OnInit();
}

void BallController::OnInit() {
  engine::Transform& own = transform();
  // Half the scale is the radius of a ball one unit wide, so its underside sits at local height 0.
  own.SetLocalPosition({0, own.localScale().x * 0.5f, -9});
  rigidBody = gameObject().GetComponent<engine::Rigidbody>();
  ResetDrag();
  if (engine::Rigidbody* body = rigidBody.Get()) {
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
    body->SetDetectCollisions(true);
  }
  own.SetLocalEulerAngles(RandomAngles());
  startDelayTimer = START_DELAY;
  if (physics) physics->SetActive(true);
  SetModelRenderersEnabled(true);
  baseSpeed = GetBaseSpeed();
  // Scoring counts from the start position: with z at -9 the first point falls due at -7.5.
  lastAddScoreDistance = own.localPosition().z;
  // A skip not yet consumed by a physics step would otherwise throw the freshly placed ball back
  // to the track's end.
  placedPosition_.reset();
  feverModeActive = false;
  SetGravityRadii(false);
}

void BallController::ResetDrag() {
  dragVelocity = glm::vec3(0);
  dragStartPosition = NO_DRAG;
  dragQueue.clear();
}

void BallController::OnFrame() {
  if (RunState() == State::PRE_INIT) return;
  // While the road map shows, the start delay waits and no touch reaches the ball: the press that
  // closes the map must not also start the run.
  if (RoadMap::instance && RoadMap::instance->IsVisible()) return;
  if (startDelayTimer > 0) {
    // Unscaled, so slowed game time does not lengthen the wait. The frame that uses up the delay
    // still returns; input begins on the next one.
    startDelayTimer -= GameTime::UnscaledDeltaTime();
    return;
  }
  dragDampenTimer += GameTime::DeltaTime();
  RunInputStep();
  SyncFever();
}

void BallController::RunInputStep() {
  State state = RunState();
  // Starting needs a fresh press, so a finger already held down cannot start the run. During play,
  // holding is enough.
  bool counts = state == State::READY_TO_PLAY ? Input::GetMouseButtonDown(0) : Input::GetMouseButton(0);
  // The pointer is raycast here and now; the panel manager adds which panels are up.
  bool blocked = Ui::IsPointerOverUIObject() || (state == State::READY_TO_PLAY && !UiManager::OnlyPlayPanelsStacked());
  if (!counts || blocked) {
    // Forgetting the anchor keeps the distance between two separate touches from counting as one
    // large drag.
    dragStartPosition = NO_DRAG;
    return;
  }
  glm::vec2 pointer = Input::mousePosition();
  if (dragStartPosition.x < 0) {
    dragStartPosition = pointer;
    if (state == State::READY_TO_PLAY) EventManager::instance->Call<Events::Progression::Start>();
    return;
  }
  // A resting finger queues zero movements, and that matters: a non-empty queue makes the physics
  // step brake, while an empty one makes it glide.
  dragQueue.push_back(pointer - dragStartPosition);
  dragStartPosition = pointer;
}

void BallController::OnPhysicsStep() {
  switch (RunState()) {
    case State::PLAYING: PlayedStep(); break;
    case State::WON: EndedStep(); break;
    default: break;
  }
}

void BallController::PlayedStep() {
  if (!rigidBody) return;
  if (!dragQueue.empty()) {
    ApplyQueuedDrags();
  } else {
    GlideDrag();
    // Only time since the last glide step may brake. Otherwise a second of gliding would halve the
    // velocity 25 times at the next touch.
    dragDampenTimer = 0;
  }
  MoveWith(dragVelocity + baseSpeed);
  CountDistanceScore();
}

void BallController::ApplyQueuedDrags() {
  // Old velocity is halved before the new movements are added, so those count in full. A timer at
  // 0.1 halves twice, leaving a quarter of the velocity and 0.02 on the timer.
  while (dragDampenTimer >= DRAG_DAMPEN_INTERVAL) {
    dragDampenTimer -= DRAG_DAMPEN_INTERVAL;
    dragVelocity *= DRAG_DAMPEN_FACTOR;
  }
  float screenWidth = static_cast<float>(std::max(engine::Screen::width(), 1));
  // Scales pixels by screen width so that the same share of the screen gives the same speed. At
  // 1440 pixels k is 0.225, and a 10 pixel movement adds 2.25.
  float k = DRAG_FACTOR / (screenWidth / DRAG_REFERENCE_SCREEN_WIDTH);
  while (!dragQueue.empty()) {
    glm::vec2 delta = dragQueue.front();
    dragQueue.pop_front();
    dragVelocity.x += delta.x * k;
    dragVelocity.z += delta.y * k;
  }
  float length = glm::length(dragVelocity);
  // Shortens the vector without turning it: (12, 0, 16) has length 20 and becomes (9, 0, 12).
  if (length > MAX_VELOCITY) dragVelocity = length > 0.00001f ? dragVelocity * (MAX_VELOCITY / length) : glm::vec3(0);
}

void BallController::GlideDrag() {
  if (glm::length(dragVelocity) < MIN_SHOOT_VELOCITY)
    dragVelocity = glm::vec3(0);
  else
    dragVelocity *= 1 - DRAG_PER_SECOND * FIXED_STEP;
}

void BallController::EndedStep() {
  if (!rigidBody) return;
  glm::vec3 velocity = rigidBody->velocity();
  if (glm::length(velocity) < 1) dragVelocity = glm::vec3(0);
  MoveWith(velocity);
}

float BallController::CameraFloorZ() const {
  EnvironmentController* environment = EnvironmentController::instance.Get();
  engine::Camera* camera = environment ? environment->cam.Get() : nullptr;
  // Negative infinity means no floor, since no finite z lies at or below it.
  if (!camera) return -std::numeric_limits<float>::infinity();
  return BodyOrTransformPosition(camera->gameObject()).z + baseSpeed.z * FIXED_STEP + CAMERA_FLOOR_DISTANCE;
}

void BallController::MoveWith(glm::vec3 velocity) {
  engine::Rigidbody& body = *rigidBody;
  // A pending skip position takes precedence over the body's own and is used once; later moves
  // start from the body again.
  glm::vec3 p = placedPosition_.value_or(body.position());
  placedPosition_.reset();
  float x = p.x + velocity.x * FIXED_STEP;
  if (x < -SIDE_LIMIT_X) {
    x = -SIDE_LIMIT_X;
    velocity.x = 0;
    // Drops only the part pushing into the wall, so a drag back towards the middle works at once.
    dragVelocity.x = std::max(dragVelocity.x, 0.0f);
  } else if (x > SIDE_LIMIT_X) {
    x = SIDE_LIMIT_X;
    velocity.x = 0;
    dragVelocity.x = std::min(dragVelocity.x, 0.0f);
  }
  float z = p.z + velocity.z * FIXED_STEP;
  float floor = CameraFloorZ();
  if (z <= floor) {
    z = floor;
    // At the floor the ball goes on at base speed, and any backward drag is discarded so it does
    // not keep pulling.
    velocity.z = baseSpeed.z;
    dragVelocity.z = std::max(dragVelocity.z, 0.0f);
  }
  MoveBodyThroughStep(body, {x, p.y + velocity.y * FIXED_STEP, z}, velocity);
  // Rolling without slipping, radius 0.5: |v| / 0.5 radians per second about v × down.
  glm::vec3 axis = glm::cross(velocity, glm::vec3(0, -1, 0));
  float axisLength = glm::length(axis);
  // At v = (0, 0, 3.7) the axis is +x and the spin 7.4 radians per second. The length check avoids
  // dividing by zero when the ball stands still or moves straight up or down.
  body.SetAngularVelocity(axisLength > 0.00001f ? axis / axisLength * (glm::length(velocity) / 0.5f) : glm::vec3(0));
  // The fever loop rises in pitch with the speed the player adds to the level's own.
  if (FeverMode* fever = FeverMode::instance.Get()) {
    // Moving 15 faster than the base speed gives 0.5 and so a pitch of 2.5; slower than base stays
    // at 1.
    float added = (glm::length(velocity) - glm::length(GetBaseSpeed())) / FEVER_PITCH_SPEED_RANGE;
    fever->SetFeverLoopPitch(1 + FEVER_PITCH_RISE * std::clamp(added, 0.0f, 1.0f));
  }
}

void BallController::CountDistanceScore() {
  if (rigidBody->position().z < lastAddScoreDistance + ADD_SCORE_DISTANCE_INTERVAL) return;
  // Advances by the interval, not to the ball's position, so the surplus distance counts towards
  // the next point. One step gives at most one point.
  lastAddScoreDistance += ADD_SCORE_DISTANCE_INTERVAL;
  EventManager::instance->Call(Events::Progression::AddScore(1));
}

void BallController::SetGravityRadii(bool fever) {
  float gem = fever ? FEVER_MODE_GRAVITY_SPHERE_COLLIDER : NORMAL_MODE_GRAVITY_SPHERE_COLLIDER;
  if (gemGravitySphereCollider) gemGravitySphereCollider->SetRadius(gem);
  // The key radius follows the gem radius: 3.6 normally, 7.2 in fever.
  if (keyGravitySphereCollider) keyGravitySphereCollider->SetRadius(gem * KEY_GRAVITY_COLLIDER_COEFFICIENT);
}

engine::GameObject* BallController::CurrentSkin() const {
  engine::GameObject* skin = gameObject().Find("Skin");
  return skin ? skin->Child(0) : nullptr;
}

void BallController::SetModelRenderersEnabled(bool enabled) {
  engine::GameObject* skin = CurrentSkin();
  engine::GameObject* model = skin ? skin->Find("Model") : nullptr;
  if (!model) return;
  for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true))
    renderer->SetEnabled(enabled);
}

void BallController::OnFailed() {
  if (!rigidBody) return;
  // Read before the body is stopped below, because the shards inherit three quarters of it.
  glm::vec3 velocity = rigidBody->velocity();
  if (engine::GameObject* skin = CurrentSkin()) {
    engine::GameObject* dead = skin->Find("Dead");
    engine::GameObject* model = skin->Find("Model");
    if (dead) dead->SetActive(true);
    if (model) model->SetActive(false);
    if (dead) {
      for (engine::Rigidbody* piece : dead->GetComponentsInChildren<engine::Rigidbody>(true))
        piece->SetVelocity(velocity * DEAD_BALL_VELOCITY_RATIO);
      dead->transform().SetLocalRotation(dead->transform().localRotation() *
                                         engine::Transform::EulerToQuat(RandomAngles()));
    }
  }
  rigidBody->SetVelocity(glm::vec3(0));
  rigidBody->SetAngularVelocity(glm::vec3(0));
  rigidBody->SetDetectCollisions(false);
  SetModelRenderersEnabled(false);
  PlayDeathParticles();
}

void BallController::OnRevive() {
  // Restores the renderers only; the model object that `OnFailed` deactivated is switched on again
  // by `OnSkinReset`.
  SetModelRenderersEnabled(true);
  if (rigidBody) rigidBody->SetDetectCollisions(true);
  ResetDrag();
  if (deathParticles) deathParticles->SetActive(false);
  ResetEffects();
}

void BallController::OnSkipLevel() {
  if (rigidBody) rigidBody->SetDetectCollisions(true);
  ResetDrag();
  float trackLength = EnvironmentController::instance ? EnvironmentController::instance->currentLevelTrackLength : 0;
  glm::vec3 position = rigidBody ? rigidBody->position() : transform().position();
  // Remembered as well as written to the transform, because the next move would otherwise start
  // from the body's position.
  placedPosition_ = glm::vec3(position.x, position.y, trackLength - 2);
  transform().SetPosition(*placedPosition_);
}

}  // namespace gameplay
