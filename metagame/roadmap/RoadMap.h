#pragma once
// The road map: a scrollable path of level buttons by world, shown at the start of some common
// levels before the start menu. While it is up it hides the 3D world, holds the ball's start
// delay and answers "IsRoadMapVisible" true; a drag scrolls it, a release flings it, and a tap on
// the current level's button closes it and brings up the start menu. Its scene object being
// active is what "visible" means.
//
// Positions along the map are local z of the road map's frame (larger is higher on the screen):
// chunk i stands at z = i, level n at p(n) = (n - 1) div 10 + ((n - 1) mod 10) * 0.1 - 0.5, and
// the orthographic camera of "Camera" moves along z with the current level one orthographic size
// above its position.
//
// Layout (children by name): "Chunks"; "Camera"; "PlayerMarker"; "Sphere0" and "Sphere1" (the ends
// of the streamed range); "_Canvas" with "BottomBar" (the ad strip's place) and "LostMarkers"
// holding "Top" and "Bottom", canvas groups each with a child "Button".

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Plane.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
}  // namespace engine
class RoadMapChunk;

class RoadMap final : public engine::Component {
  COMPONENT_TYPE(RoadMap)

 public:
  static constexpr float CAMERA_DRAG_COEFFICIENT = 5;
  static constexpr float CAMERA_SCROLL_COEFFICIENT = 1.2f;
  static constexpr float CAMERA_STOP_THRESHOLD = 0.01f;
  static constexpr float CHUNK_GENERATION_MARGIN = 0.1f;
  static constexpr float CHUNK_DEPTH = 1;
  static constexpr float CAMERA_MIN_Z_ADS = -0.555f;
  static constexpr float CAMERA_MIN_Z_NO_ADS = -0.46f;
  static constexpr float PLAYER_MARKER_HOVER_DISTANCE = 0.1f;
  static constexpr float PLAYER_MARKER_HOVER_MOVEMENT = 0.05f;
  static constexpr float PLAYER_MARKER_HOVER_DURATION = 1;
  static constexpr float LOST_MARKER_APPEAR_DISTANCE = 2;
  static constexpr float LOST_MARKER_FADE_DURATION = 0.15f;
  static constexpr float INPUT_TARGET_RADIUS_MULTIPLIER = 1.5f;

  static engine::Handle<RoadMap> instance;

  // Whether the map is due at this level's start.
  bool ShouldBeVisible() const;
  bool IsVisible() const;
  // Shows or hides the map for the level that starts now.
  void OnInit();
  void FocusOnLevel(int32_t levelNumber);

  // The nominal position of a level along the map, and the chunk holding a position.
  static float LevelPosition(int32_t levelNumber);
  static int32_t ChunkIndex(float position);
  // The visibility rule by number alone: levels 3 and 7, then those ending in 1 and 5 from 10 on.
  static bool IsRoadMapLevel(int32_t levelNumber);

  void UpdateChunks();
  bool IsChunkPresent(int32_t index) const;
  RoadMapChunk* GetChunk(int32_t index) const;
  // The chunks on screen, in ascending index order.
  const std::vector<engine::Handle<RoadMapChunk>>& GetChunks() const { return chunks; }

  float PixelsToWorld(float pixels) const;
  float GetCameraZ() const;
  float GetCameraSpeed() const { return cameraSpeed; }
  float GetCameraMinZ() const { return cameraMinZ; }
  engine::Camera* GetCamera() const;
  bool IsTopLostMarkerShowing() const { return topLostMarkerShowing; }
  bool IsBottomLostMarkerShowing() const { return bottomLostMarkerShowing; }
  glm::vec2 GetInputTargetPosition() const { return inputTargetPosition; }
  float GetInputTargetRadius() const { return inputTargetRadius; }

  // Which lost markers belong on screen: the bottom one when the current level's marker at
  // `markerZ` lies far below the view's centre line, the top one when it lies far above.
  struct LostMarkerSides {
    bool top = false;
    bool bottom = false;
  };
  static LostMarkerSides LostMarkersFor(float cameraZ, float orthographicSize, float markerZ);
  // Whether a tap whose ray met the map's plane at `hit` presses the current level's button:
  // strictly inside the tap radius, in x and z.
  bool HitsInputTarget(const glm::vec3& hit) const;
  void OnLostMarkerPressed();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static int32_t GetLevelNumber();
  static bool ShouldShowAdPanel();
  void Show(int32_t levelNumber);
  void RecycleChunks();
  void AddChunk(int32_t index);
  void SetCameraZ(float z);
  void UpdateCameraScroll();
  void UpdateCameraFriction();
  void UpdateRaycast();
  void Close();
  void InitInputTargetTransform(int32_t levelNumber);
  void InitPlayerMarker(int32_t levelNumber);
  void PreInitLostMarkers();
  void InitLostMarkers();
  void UpdateLostMarkers();
  void MakeLostMarkerAppear(engine::CanvasGroup& marker, bool appear);
  void OnPaletteChanged();

  std::vector<engine::Handle<RoadMapChunk>> chunks;
  engine::Handle<engine::GameObject> chunksParent;
  engine::Handle<engine::Camera> cam;
  float cameraMinZ = CAMERA_MIN_Z_NO_ADS;
  float cameraSpeed = 0;
  float lastTouchDeltaPosition = 0;
  int32_t lastShowLevel = -1;
  int32_t shownLevel = 0;  // the level whose chunks are built
  engine::Handle<engine::CanvasGroup> topLostMarker;
  engine::Handle<engine::CanvasGroup> bottomLostMarker;
  bool topLostMarkerShowing = false;
  bool bottomLostMarkerShowing = false;
  glm::vec2 inputTargetPosition{0};
  float inputTargetRadius = 0;
  engine::Plane yPlane;
  bool worldOccluded = false;
  bool missingChunkLogged = false;
};
