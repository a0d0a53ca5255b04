// Track upkeep: while a run is under way, obstacles, gems and the key that the camera has passed,
// or that fell off the track, are switched off, and obstacles pushed far aside stop colliding. At
// most DEATH_CHECK_ITERATION_BUDGET items are checked between two frame ends, so a long level
// costs a bounded amount each frame. A revive rebuilds the level and clears just ahead of the
// ball; a skip hands out the key if it is still on the track.

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "gameplay/collectibles/GemController.h"
#include "gameplay/collectibles/KeyController.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/track/EnvironmentController.h"
#include "gameplay/track/EnvironmentObject.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/utils/QMath.h"
#include "metagame/chestroom/ChestRoomManager.h"

namespace gameplay {

namespace {
bool BehindOrFallen(const glm::vec3& position, float cameraZ) {
  return cameraZ - position.z > EnvironmentController::BOUNDS_Z || position.y < -EnvironmentController::BOUNDS_Y;
}
}  // namespace

void EnvironmentController::StartUpkeep() {
  StartRoutine(RefreshFrustum());
  StartRoutine(Cull());
}

engine::Routine EnvironmentController::RefreshFrustum() {
  while (true) {
    if (engine::Camera* camera = cam.Get())
      engine::Frustum::FromMatrix(camera->viewProjectionMatrix(), cameraFrustumPlanes);
    co_await engine::NextFrame{};
  }
}

engine::Routine EnvironmentController::Cull() {
  while (true) {
    int32_t budget = DEATH_CHECK_ITERATION_BUDGET;
    // Spends one check; at 0 with items left, the rest waits for the next frame.
    auto spent = [&budget] { return --budget <= 0; };
    for (size_t i = 0; i < obstacles.size();) {
      ObstacleController* obstacle = obstacles[i].Get();
      if (obstacle && !obstacle->CanDisableWhenOutOfView()) {
        ++i;
        continue;
      }
      float cameraZ = cam ? cam->transform().position().z : 0;
      if (!CullObstacle(i, cameraZ)) ++i;
      if (spent() && (i < obstacles.size() || !gems.empty() || key)) {
        co_await engine::EndOfFrame{};
        budget = DEATH_CHECK_ITERATION_BUDGET;
      }
    }
    for (size_t i = 0; i < gems.size();) {
      float cameraZ = cam ? cam->transform().position().z : 0;
      if (!CullGem(i, cameraZ)) ++i;
      if (spent() && (i < gems.size() || key)) {
        co_await engine::EndOfFrame{};
        budget = DEATH_CHECK_ITERATION_BUDGET;
      }
    }
    if (key) {
      CullKey(cam ? cam->transform().position().z : 0);
      spent();
    }
    co_await engine::EndOfFrame{};
  }
}

bool EnvironmentController::CullObstacle(size_t index, float cameraZ) {
  ObstacleController* obstacle = obstacles[index].Get();
  if (!obstacle) {
    obstacles.erase(obstacles.begin() + static_cast<long>(index));
    return true;
  }
  engine::GameObject& object = obstacle->gameObject();
  engine::RendererComponent* renderer = object.GetComponent<engine::RendererComponent>();
  if (!renderer) {
    if (!BehindOrFallen(object.transform().position(), cameraZ)) return false;
    SwitchOffObstacle(index);
    return true;
  }
  engine::Bounds b = renderer->bounds();
  if (b.max().z < cameraZ) {
    // Passed, yet the camera looks down and may still see it.
    if (engine::Frustum::TestBox(cameraFrustumPlanes, b)) return false;
    SwitchOffObstacle(index);
    return true;
  }
  if (b.min().x > BOUNDS_X || b.max().x < -BOUNDS_X || b.max().y < -BOUNDS_Y) {
    SwitchOffObstacle(index);
    return true;
  }
  if (b.min().x > DISABLE_RIGID_BODY_X || b.max().x < -DISABLE_RIGID_BODY_X) DisableRigidBody(object);
  return false;
}

void EnvironmentController::SwitchOffObstacle(size_t index) {
  if (ObstacleController* obstacle = obstacles[index].Get()) obstacle->gameObject().SetActive(false);
  obstacles.erase(obstacles.begin() + static_cast<long>(index));
}

bool EnvironmentController::CullGem(size_t index, float cameraZ) {
  GemController* gem = gems[index].Get();
  if (gem && !BehindOrFallen(gem->transform().position(), cameraZ)) return false;
  if (gem && LevelPool::instance) LevelPool::instance->Recycle(gem->gameObject());
  gems.erase(gems.begin() + static_cast<long>(index));
  return true;
}

void EnvironmentController::CullKey(float cameraZ) {
  if (BehindOrFallen(key->transform().position(), cameraZ)) RemoveKey();
}

void EnvironmentController::RemoveKey() {
  if (KeyController* placed = key.Get()) {
    placed->gameObject().SetActive(false);
    engine::GameObject::Destroy(&placed->gameObject());
  }
  key = {};
}

void EnvironmentController::DisableRigidBody(engine::GameObject& target) {
  engine::Rigidbody* body = target.GetComponent<engine::Rigidbody>();
  if (body && body->detectCollisions()) body->SetDetectCollisions(false);
}

void EnvironmentController::OnRevive() {
  StopAllRoutines();
  // The level's markers and its gem counter carry on from the failed attempt.
  BuildCurrentLevelObstacles();
  engine::GameObject* environment = FindEnvironmentObject();
  engine::GameObject* ball = environment ? environment->Find("Ball") : nullptr;
  if (ball) RemoveObstaclesUpToPoint(ball->transform().position().z + REVIVE_OBSTACLE_REMOVE_OFFSET);
  StartUpkeep();
}

void EnvironmentController::RemoveObstaclesUpToPoint(float z) {
  auto beginsBy = [z](engine::GameObject& object) { return Utils::QMath::GetBounds(object, true).min().z <= z; };
  std::erase_if(obstacles, [&](const engine::Handle<ObstacleController>& obstacle) {
    if (!obstacle) return true;
    if (!beginsBy(obstacle->gameObject())) return false;
    obstacle->gameObject().SetActive(false);
    return true;
  });
  std::erase_if(gems, [&](const engine::Handle<GemController>& gem) {
    if (!gem) return true;
    if (!beginsBy(gem->gameObject())) return false;
    if (LevelPool::instance) LevelPool::instance->Recycle(gem->gameObject());
    return true;
  });
  if (key && beginsBy(key->gameObject())) RemoveKey();
}

void EnvironmentController::OnSkipLevel() {
  KeyController* waiting = key.Get();
  if (!waiting || waiting->state() == CollectibleState::COLLECTED) return;
  EventManager& bus = *EventManager::instance;
  bus.Call<Events::ChestRoom::AddKey>();
  // The chest room's listener has run: the count already holds the added key.
  int32_t keys = ChestRoomManager::instance ? ChestRoomManager::instance->keyCount : 0;
  bus.Call(Events::ChestRoom::KeyCountChanged(keys));
  RemoveKey();
}

}  // namespace gameplay
