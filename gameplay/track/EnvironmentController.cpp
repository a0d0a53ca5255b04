/*
 * Builds the playable level under this object and keeps track of what stands on it. The Init event
 * drives it: OnInit stops old routines, replaces the level, then hands the new length to the
 * markers. The build runs in a fixed order, because the length decides where the level is placed,
 * and gems and key need the placed level's bounds to find free spots. Obstacles, gems and key are
 * kept as handles for the current level and replaced with each build.
 */
#include "gameplay/track/EnvironmentController.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/collectibles/GemController.h"
#include "gameplay/collectibles/KeyController.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/scenery/EnvironmentDecorationsGenerator.h"
#include "gameplay/scenery/MarkersController.h"
#include "gameplay/track/LevelGenerator.h"
#include "gameplay/track/RoundedCubeController.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/random/QRandom.h"
#include "kernel/utils/QMath.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

namespace gameplay {

engine::Handle<EnvironmentController> EnvironmentController::instance;

namespace {
constexpr float SLEEP_AGAIN_DELAY = 0.1f;

// Bonus levels and challenges get no random gems; CollectGems still picks up those the level
// brought along.
bool RandomGemsWanted() {
  bool bonus = LevelManager::instance && LevelManager::instance->bonusActivated;
  bool challenge = ChallengesManager::instance && ChallengesManager::instance->IsAnyChallengeActive();
  return !bonus && !challenge;
}
}  // namespace

void EnvironmentController::ReadFields(engine::FieldReader& fields) {
  fields.Read("cam", cameraPath);
  fields.Read("markersController", markersPath);
}

void EnvironmentController::OnCreate() {
  // The first controller of the game scene is the track; a later copy removes itself.
  if (instance && instance.Get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
}

// The camera is required, so its absence is logged. The markers are optional: an empty path means
// none, and only a path that leads nowhere is an error.
void EnvironmentController::OnFirstFrame() {
  if (engine::GameObject* camera = engine::Engine::Get().scenes().Find(cameraPath))
    cam = camera->GetComponent<engine::Camera>();
  if (!cam) engine::Log::Error("No game camera at \"" + cameraPath + "\"", ToString());
  if (engine::GameObject* markers = markersPath.empty() ? nullptr : engine::Engine::Get().scenes().Find(markersPath))
    markersController = markers->GetComponent<MarkersController>();
  if (!markersPath.empty() && !markersController) engine::Log::Error("No track markers at \"" + markersPath + "\"", ToString());
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  bus.AddListener<Events::Skins::SkinPreviewStart>(this, [this](const Events::Skins::SkinPreviewStart& preview) {
    if (markersController) markersController->OnSkinPreviewStart(preview.type);
  });
  bus.AddListener<Events::Skins::SkinPreviewEnd>(this, [this] {
    if (markersController) markersController->OnSkinPreviewEnd();
  });
  // Counts events, not amounts: each AddGems event adds one.
  bus.AddListener<Events::Progression::AddGems>(this, [this] { collectedGemNum += 1; });
  bus.AddListener<Events::Progression::Start>(this, [this] { StartUpkeep(); });
  bus.AddListener<Events::Progression::Revive>(this, [this] { OnRevive(); });
  bus.AddListener<Events::Progression::SkipLevel>(this, [this] { OnSkipLevel(); });
}

void EnvironmentController::OnInit() {
  // Must come before the build, which starts a new sleep routine that would otherwise be stopped
  // as well.
  StopAllRoutines();
  BuildCurrentLevelObstacles();
  if (markersController) markersController->OnInit(currentLevelTrackLength);
  collectedGemNum = 0;
}

void EnvironmentController::BuildCurrentLevelObstacles() {
  RemoveCurrentLevel();
  engine::GameObject* root = LevelGenerator::instance ? LevelGenerator::instance->BuildCurrentLevel(&gameObject())
                                                      : nullptr;
  if (!root) {
    // Nothing to play on: the run reads a track of length 0 as not started.
    currentLevelTrackLength = 0;
    obstacles.clear();
    gems.clear();
    key = {};
    return;
  }
  currentLevel = root;
  // The track is the level's depth plus a margin at both ends. With margins of 5 and 10, a level
  // 100 deep would make a track of 115.
  currentLevelTrackLength = Utils::QMath::GetBounds(*root, true).size().z + START_OFFSET_Z + END_OFFSET_Z;
  // Too long a track is only reported; the level is still placed and can be played.
  if (currentLevelTrackLength > TrackExtent::MAX_TRACK_LENGTH) {
    std::ostringstream text;
    text << "The level's track of " << currentLevelTrackLength << " units is longer than the "
         << TrackExtent::MAX_TRACK_LENGTH << " the floor carries: its far end lies off the floor";
    engine::Log::Error(text.str(), ToString());
  }
  PlaceLevel(*root, LevelGenerator::instance && LevelGenerator::instance->ShouldRotateCurrentLevel());
  CollectObstacles();
  ShowRoundedCubes(*root);
  InitRigidBodies(*root);
  // Measured again because the level has moved, and perhaps turned, since the length was taken;
  // the gems and the key need its world range in z.
  engine::Bounds bounds = Utils::QMath::GetBounds(*root, true);
  PlaceRandomGems(*root, bounds);
  // Runs after the random gems are placed, so the list holds both those and the level's own.
  CollectGems(*root);
  PlaceKey(*root, bounds);
  if (EnvironmentDecorationsGenerator::instance) EnvironmentDecorationsGenerator::instance->InitDecorations();
}

void EnvironmentController::RemoveCurrentLevel() {
  engine::GameObject* level = currentLevel.Get();
  currentLevel = {};
  if (!level) return;
  // Gems go back to the pool before the level is destroyed, or they would be destroyed along with
  // it as its children.
  if (engine::GameObject* gems = level->Find("Gems")) RecycleAllChildren(*gems);
  // Done at once, because CollectObstacles searches everything under this object and would also
  // find the obstacles of an old level still attached.
  engine::GameObject::DestroyImmediate(level);
}

// A turned level runs back towards the start from its root, so the root goes near the far end.
// With a track of 115 and a start offset of 5 it stands at 110 instead of 5.
void EnvironmentController::PlaceLevel(engine::GameObject& root, bool rotated) {
  float rootZ = rotated ? currentLevelTrackLength - START_OFFSET_Z : START_OFFSET_Z;
  glm::quat rotation = engine::Transform::EulerToQuat({0, rotated ? 180.0f : 0.0f, 0});
  root.SetActive(true);
  root.transform().SetPositionAndRotation({0, 0, rootZ}, rotation);
  root.SetParent(&gameObject(), true);
}

void EnvironmentController::CollectObstacles() {
  obstacles.clear();
  for (ObstacleController* obstacle : gameObject().GetComponentsInChildren<ObstacleController>())
    obstacles.emplace_back(obstacle);
}

void EnvironmentController::ShowRoundedCubes(engine::GameObject& root) {
  for (RoundedCubeController* cube : root.GetComponentsInChildren<RoundedCubeController>(true))
    if (cube->CanBeRounded()) cube->ShowRounded();
}

// Bodies are collected as handles and moved into the routine, which goes on after this call
// returns and may outlast some of them; it checks each one before use.
void EnvironmentController::InitRigidBodies(engine::GameObject& level) {
  std::vector<engine::Handle<engine::Rigidbody>> bodies;
  for (engine::Rigidbody* body : level.GetComponentsInChildren<engine::Rigidbody>(true)) bodies.emplace_back(body);
  StartRoutine(SleepRigidBodies(std::move(bodies)));
}

engine::Routine EnvironmentController::SleepRigidBodies(std::vector<engine::Handle<engine::Rigidbody>> bodies) {
  for (auto& body : bodies)
    if (body) body->Sleep();
  // The second pass puts back to sleep any body that woke in the first tenth of a second.
  co_await engine::WaitRealSeconds{SLEEP_AGAIN_DELAY};
  for (auto& body : bodies)
    if (body) body->Sleep();
}

// Tests a cube that rests on the ground: its centre is raised by half its size, and the height of
// the spot is ignored. Without a physics world every spot counts as free.
bool EnvironmentController::IsCollectibleSpotFree(const glm::vec3& spot) {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Find();
  if (!world) return true;
  glm::vec3 halfExtents(COLLECTIBLE_SIZE * 0.5f);
  glm::vec3 center{spot.x, COLLECTIBLE_SIZE * 0.5f, spot.z};
  return world->OverlapBox(center, halfExtents, glm::quat(1, 0, 0, 0), COLLECTIBLE_BLOCKING_LAYER_MASK).empty();
}

// Tries random points across the collectible width and the given range of z. After the last failed
// try it returns nothing, so callers must be ready to go without.
std::optional<glm::vec3> EnvironmentController::FindFreeCollectibleSpot(float minZ, float maxZ, int32_t tries) {
  constexpr float HALF_WIDTH = COLLECTIBLE_TRACK_WIDTH * 0.5f;
  for (int32_t i = 0; i < tries; ++i) {
    float x = Utils::QRandom::Range(-HALF_WIDTH, HALF_WIDTH);
    float z = Utils::QRandom::Range(minZ, maxZ);
    glm::vec3 spot{x, 0, z};
    if (IsCollectibleSpotFree(spot)) return spot;
  }
  return std::nullopt;
}

void EnvironmentController::PlaceRandomGems(engine::GameObject& root, const engine::Bounds& bounds) {
  engine::GameObject* gemsParent = root.Find("Gems");
  if (!gemsParent || !RandomGemsWanted() || !LevelPool::instance) return;
  int32_t count = Utils::QRandom::Range(COMMON_LEVEL_GEM_NUM_MIN, COMMON_LEVEL_GEM_NUM_MAX);
  int32_t placed = 0;
  // Each pass makes a single try, so the iteration limit caps the whole search. A crowded level
  // may end up with fewer gems than were drawn; a blocked spot or a missing gem uses up a pass
  // without being counted.
  for (int32_t i = 0; i < MAX_GEM_FINDING_ITERATION && placed < count; ++i) {
    std::optional<glm::vec3> spot = FindFreeCollectibleSpot(bounds.min().z, bounds.max().z, 1);
    if (!spot) continue;
    if (engine::GameObject* gem = LevelPool::instance->GetGem(gemsParent)) {
      gem->transform().SetPosition(*spot);
      placed += 1;
    }
  }
}

void EnvironmentController::CollectGems(engine::GameObject& root) {
  gems.clear();
  engine::GameObject* gemsParent = root.Find("Gems");
  if (!gemsParent) return;
  for (GemController* gem : gemsParent->GetComponentsInChildren<GemController>()) gems.emplace_back(gem);
}

void EnvironmentController::PlaceKey(engine::GameObject& root, const engine::Bounds& bounds) {
  // Cleared first, so that each early return below leaves the level without a key and not with the
  // previous one.
  key = {};
  if (!ChestRoomManager::instance || !ChestRoomManager::instance->IsKeyAvailable() || !LevelPool::instance) return;
  // The spot is found before a key is taken from the pool, so a failed search leaves no key to
  // give back.
  std::optional<glm::vec3> spot = FindFreeCollectibleSpot(bounds.min().z, bounds.max().z, MAX_KEY_FINDING_ITERATION);
  if (!spot) return;
  engine::GameObject* placed = LevelPool::instance->GetKey(&root);
  if (!placed) return;
  placed->transform().SetPosition(*spot);
  key = placed->GetComponent<KeyController>();
}

void EnvironmentController::RecycleAllChildren(engine::GameObject& parent) {
  // Works on a copy of the child list, since recycling or destroying a child may change the list
  // being walked. Reusable children return to the pool if there is one; the others are destroyed.
  std::vector<engine::Handle<engine::GameObject>> children;
  for (const auto& child : parent.children()) children.emplace_back(child.get());
  for (size_t i = children.size(); i-- > 0;) {
    engine::GameObject* child = children[i].Get();
    if (!child) continue;
    if (child->GetComponent<ReusableObject>() && LevelPool::instance)
      LevelPool::instance->Recycle(*child);
    else
      engine::GameObject::Destroy(child);
  }
}

}  // namespace gameplay
