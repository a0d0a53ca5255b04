#pragma once
// The roadside: 30 or 31 pooled copies of the world's decoration scattered in a strip on both
// sides of the track around the camera when a level is built. Each frame every decoration that
// fell behind the camera is carried to a free spot at the far edge, so a few dozen objects make
// an endless roadside; nothing is created or destroyed while the camera moves.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace gameplay {

class EnvironmentDecorationsGenerator : public engine::Component {
  COMPONENT_TYPE(EnvironmentDecorationsGenerator)

 public:
  static constexpr int32_t DECORATION_COUNT_MIN = 30;
  static constexpr int32_t DECORATION_COUNT_MAX = 32;  // excluded
  static constexpr float DECORATION_STRIP_X = 6;        // the strip's inner edge on either side
  static constexpr float MIN_DECORATION_SPACE_WIDTH = 2.5f;
  static constexpr float DECORATION_SIZE = 2;
  static constexpr float DECORATION_SIZE_VARIATION = 0.75f;
  static constexpr float MIN_DECORATIONS_DISTANCE = 3.025f;
  static constexpr float DECORATION_Y = -0.25f;
  static constexpr int32_t MAX_POSITION_TRIES = 99;
  static constexpr float NEAR_EDGE_BEHIND_CAMERA = 5;
  static constexpr float FAR_EDGE_AHEAD_OF_CAMERA = 45;

  static engine::Handle<EnvironmentDecorationsGenerator> instance;

  // Starts the scenery of a freshly built level.
  void InitDecorations();
  // Returns every decoration to the world manager's pool.
  void OnEnd();
  static glm::vec3 GetRandomDecorationPosition(bool far);
  bool IsPositionOccupied(const glm::vec3& position) const;
  // One decoration at a free spot between the edges; none when no spot or copy could be had.
  engine::GameObject* CreateNewDecoration();
  static void SetLayer(engine::GameObject& target, int32_t layer);
  static float GetNearZ();
  static float GetFarZ();

  const std::vector<engine::Handle<engine::GameObject>>& GetDecorations() const { return decorations; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine Scenery();
  engine::Routine RestartAfterSkip();
  void MoveFallenBehind();
  void RecycleDecorations();

  std::vector<engine::Handle<engine::GameObject>> decorations;
};

}  // namespace gameplay
