/*
 * Keeps a set of decorations standing along both sides of the track around the camera.
 * InitDecorations clears the old set and starts Scenery, which places a batch and then, frame by
 * frame, moves those that fall behind the camera to the far edge, so the same objects serve the
 * whole level. The decorations list is shared by these steps, and routines are stopped before it
 * is emptied. Core End clears the scenery, and a skipped level rebuilds it.
 */
#include "gameplay/scenery/EnvironmentDecorationsGenerator.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/random/QRandom.h"

namespace gameplay {

engine::Handle<EnvironmentDecorationsGenerator> EnvironmentDecorationsGenerator::instance;

namespace {
// Without a main camera the decorated stretch is measured from z = 0.
float CameraZ() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->transform().position().z : 0;
}
}  // namespace

void EnvironmentDecorationsGenerator::OnCreate() { Singleton::SetInstance(this, instance); }

void EnvironmentDecorationsGenerator::OnFirstFrame() {
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::End>(this, [this] { OnEnd(); });
  bus.AddListener<Events::Progression::SkipLevel>(this, [this] { StartRoutine(RestartAfterSkip()); });
}

float EnvironmentDecorationsGenerator::GetNearZ() { return CameraZ() - NEAR_EDGE_BEHIND_CAMERA; }
float EnvironmentDecorationsGenerator::GetFarZ() { return CameraZ() + FAR_EDGE_AHEAD_OF_CAMERA; }

// Side 1 mirrors x to the other strip: a strip edge of 10 and an offset of 3 would give 13 or -13.
// With `far` set, z is the far edge itself and no random number is drawn for it.
glm::vec3 EnvironmentDecorationsGenerator::GetRandomDecorationPosition(bool far) {
  float offset = Utils::QRandom::Range(0.0f, MIN_DECORATION_SPACE_WIDTH);
  int32_t side = Utils::QRandom::Range(0, 2);
  float z = far ? GetFarZ() : Utils::QRandom::Range(GetNearZ(), GetFarZ());
  float x = DECORATION_STRIP_X + offset;
  return {side == 1 ? -x : x, DECORATION_Y, z};
}

// Compares against the whole list, including the old place of a decoration that is being moved. A
// distance of exactly the minimum counts as free.
bool EnvironmentDecorationsGenerator::IsPositionOccupied(const glm::vec3& position) const {
  for (const auto& decoration : decorations)
    if (decoration && glm::distance(decoration->transform().position(), position) < MIN_DECORATIONS_DISTANCE)
      return true;
  return false;
}

void EnvironmentDecorationsGenerator::SetLayer(engine::GameObject& target, int32_t layer) {
  target.SetLayer(layer);
  for (const auto& child : target.children()) SetLayer(*child, layer);
}

void EnvironmentDecorationsGenerator::OnEnd() {
  StopAllRoutines();
  RecycleDecorations();
}

void EnvironmentDecorationsGenerator::RecycleDecorations() {
  RoadMapManager* worlds = RoadMapManager::instance.Get();
  for (const auto& decoration : decorations) {
    if (!decoration) continue;
    if (worlds)
      worlds->Recycle(*decoration);
    else
      engine::GameObject::Destroy(decoration.Get());  // no pool to return it to
  }
  decorations.clear();
}

void EnvironmentDecorationsGenerator::InitDecorations() {
  // Stopped before recycling, or an earlier Scenery would go on and work on the same list as the
  // new one.
  StopAllRoutines();
  RecycleDecorations();
  if (RoadMapManager::instance && RoadMapManager::instance->DoesCurrentWorldHaveDecoration())
    StartRoutine(Scenery());
}

engine::Routine EnvironmentDecorationsGenerator::Scenery() {
  co_await engine::NextFrame{};
  int32_t count = Utils::QRandom::Range(DECORATION_COUNT_MIN, DECORATION_COUNT_MAX);
  // The count is an upper limit, as a decoration that finds no free spot or no instance is left
  // out.
  for (int32_t i = 0; i < count; ++i)
    if (engine::GameObject* decoration = CreateNewDecoration()) decorations.emplace_back(decoration);
  for (;;) {
    co_await engine::NextFrame{};
    MoveFallenBehind();
  }
}

void EnvironmentDecorationsGenerator::MoveFallenBehind() {
  float nearZ = GetNearZ();
  for (const auto& decoration : decorations) {
    if (!decoration || decoration->transform().position().z >= nearZ) continue;
    // When all tries hit occupied places, the decoration stays behind the camera and is tried
    // again next frame.
    for (int32_t tries = 0; tries < MAX_POSITION_TRIES; ++tries) {
      glm::vec3 candidate = GetRandomDecorationPosition(true);
      if (IsPositionOccupied(candidate)) continue;
      decoration->transform().SetPosition(candidate);
      break;
    }
  }
}

engine::GameObject* EnvironmentDecorationsGenerator::CreateNewDecoration() {
  // The spot is settled before an instance is requested, so a failed search leaves no object to
  // give back.
  std::optional<glm::vec3> spot;
  for (int32_t tries = 0; tries < MAX_POSITION_TRIES && !spot; ++tries) {
    glm::vec3 candidate = GetRandomDecorationPosition(false);
    if (!IsPositionOccupied(candidate)) spot = candidate;
  }
  if (!spot) return nullptr;
  engine::GameObject* decoration =
      RoadMapManager::instance ? RoadMapManager::instance->GetCurrentWorldDecorationInstance() : nullptr;
  if (!decoration) return nullptr;
  decoration->SetParent(&gameObject(), true);
  decoration->transform().SetPosition(*spot);
  decoration->transform().SetLocalEulerAngles({0, Utils::QRandom::Range(0.0f, 360.0f), 0});
  // The variation is split evenly around the base size: a variation of 0.4 would give factors from
  // 0.8 to 1.2. The scale is set outright, so it does not build up on an instance used before.
  float half = DECORATION_SIZE_VARIATION / 2;
  decoration->transform().SetLocalScale(glm::vec3((1 + Utils::QRandom::Range(-half, half)) * DECORATION_SIZE));
  for (engine::Collider* collider : decoration->GetComponentsInChildren<engine::Collider>(true))
    collider->SetEnabled(true);
  if (std::optional<int> layer = engine::Layers::Find("Background")) SetLayer(*decoration, *layer);
  return decoration;
}

engine::Routine EnvironmentDecorationsGenerator::RestartAfterSkip() {
  co_await engine::NextPhysicsStep{};
  co_await engine::NextPhysicsStep{};
  OnEnd();  // stops this routine too, once it yields
  // Still reached after OnEnd because nothing is awaited in between; a co_await placed there would
  // end the routine before the scenery is rebuilt.
  InitDecorations();
}

}  // namespace gameplay
