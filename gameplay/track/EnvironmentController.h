#pragma once
// The track of the current level. At every initialisation it throws the previous level away, has
// the new one built, places it along the track (played from its far end on alternate replay
// passes), puts every body to sleep, scatters random gems on common levels and places a key when
// the chest room allows one. It keeps the live obstacles, gems and key and the track length that
// the run, the ball and the camera read.
//
// The track runs along world +z from 0 (the ball's start) to the track length (the finish); x = 0
// is its middle, and a level's own coordinates start START_OFFSET_Z after the start. A level
// longer than the floor is still played, with a logged error: its far end lies off the floor.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/level/TrackExtent.h"

namespace engine {
struct Bounds;
class Camera;
class Rigidbody;
}

namespace gameplay {

class GemController;
class KeyController;
class MarkersController;
class ObstacleController;

class EnvironmentController : public engine::Component {
  COMPONENT_TYPE(EnvironmentController)

 public:
  static constexpr float START_OFFSET_Z = TrackExtent::START_OFFSET_Z;
  static constexpr float END_OFFSET_Z = TrackExtent::END_OFFSET_Z;
  static constexpr float COLLECTIBLE_TRACK_WIDTH = 9;
  static constexpr float COLLECTIBLE_SIZE = 2;
  static constexpr int32_t COMMON_LEVEL_GEM_NUM_MIN = 3;
  static constexpr int32_t COMMON_LEVEL_GEM_NUM_MAX = 7;  // excluded
  static constexpr int32_t MAX_GEM_FINDING_ITERATION = 50;
  static constexpr int32_t MAX_KEY_FINDING_ITERATION = 20;
  // Layers 11 to 13: both obstacle colours and the collectibles.
  static constexpr uint32_t COLLECTIBLE_BLOCKING_LAYER_MASK = 0x3800;
  // Track upkeep: checks between two frame ends, and the limits past which things are switched off.
  static constexpr int32_t DEATH_CHECK_ITERATION_BUDGET = 25;
  static constexpr float BOUNDS_X = 20;
  static constexpr float BOUNDS_Y = 20;
  static constexpr float BOUNDS_Z = 10;
  static constexpr float DISABLE_RIGID_BODY_X = 5;
  static constexpr float REVIVE_OBSTACLE_REMOVE_OFFSET = 5;

  static engine::Handle<EnvironmentController> instance;

  float GetCurrentLevelTrackLength() const { return currentLevelTrackLength; }
  int32_t GetLevelRewardGems() const { return collectedGemNum; }
  // Puts every body below the level to sleep now and again 0.1 s of real time later.
  void InitRigidBodies(engine::GameObject& level);
  // Children from the last to the first: pooled ones go back to the level pool, others are destroyed.
  static void RecycleAllChildren(engine::GameObject& parent);
  // A random spot on the track within the level's z range whose collectible box is free, or none.
  static std::optional<glm::vec3> FindFreeCollectibleSpot(float minZ, float maxZ, int32_t tries);
  static bool IsCollectibleSpotFree(const glm::vec3& spot);
  // Activates the built root and places it on the track; a rotated level is played from its far
  // end, mirrored: level (x, y, z) lands on (-x, y, track length - 6 - z).
  void PlaceLevel(engine::GameObject& root, bool rotated);
  // Removes everything of the level that begins at or before z (a revive clears ahead of the ball).
  void RemoveObstaclesUpToPoint(float z);
  // Stops the target colliding when it has a body that still does.
  static void DisableRigidBody(engine::GameObject& target);

  void ReadFields(engine::FieldReader& fields) override;

  std::string cameraPath = "Main Camera";
  engine::Handle<engine::Camera> cam;
  std::string markersPath;  // none: a track without markers
  engine::Handle<MarkersController> markersController;
  engine::Handle<engine::GameObject> currentLevel;
  float currentLevelTrackLength = 0;
  std::vector<engine::Handle<ObstacleController>> obstacles;
  std::vector<engine::Handle<GemController>> gems;
  engine::Handle<KeyController> key;
  // The game camera's view volume, refreshed in place each frame of a run.
  engine::FrustumPlanes cameraFrustumPlanes{};
  int32_t collectedGemNum = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnInit();
  void BuildCurrentLevelObstacles();
  void RemoveCurrentLevel();
  void CollectObstacles();
  void ShowRoundedCubes(engine::GameObject& root);
  void PlaceRandomGems(engine::GameObject& root, const engine::Bounds& bounds);
  void CollectGems(engine::GameObject& root);
  void PlaceKey(engine::GameObject& root, const engine::Bounds& bounds);
  // Track upkeep (TrackUpkeep.cpp).
  void StartUpkeep();
  void OnRevive();
  void OnSkipLevel();
  engine::Routine RefreshFrustum();
  engine::Routine Cull();
  // One check each; true when the item was switched off and left its list.
  bool CullObstacle(size_t index, float cameraZ);
  bool CullGem(size_t index, float cameraZ);
  void CullKey(float cameraZ);
  void SwitchOffObstacle(size_t index);
  void RemoveKey();
  engine::Routine SleepRigidBodies(std::vector<engine::Handle<engine::Rigidbody>> bodies);
};

}  // namespace gameplay
