#pragma once
// Reads and decodes the level file as soon as the level sequence announces a level, keeps the
// decoded stream and builds the level from it when the track asks. A file that cannot be read or
// decoded keeps the previous level's stream, so the previous level is built again.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kernel/events/LevelType.h"

namespace gameplay {

class LevelGenerator : public engine::Component {
  COMPONENT_TYPE(LevelGenerator)

 public:
  static engine::Handle<LevelGenerator> instance;

  // Reads and decodes one level's file; false (logged) keeps the stream held before.
  bool LoadLevel(LevelType type, int32_t levelNumber);
  // The decoded level as a new root under `parent` (world pose kept); null, logged, without one.
  engine::GameObject* BuildCurrentLevel(engine::GameObject* parent);
  engine::GameObject* BuildCurrentLevelInternal();
  // Replay passes through the levels alternate: the first replay pass is played from the far end.
  bool ShouldRotateCurrentLevel() const;
  static bool ShouldRotate(int32_t levelNumber, int32_t levelCount, int32_t repeatableCount);

  // The decoded stream of the last announced level; none until the first load succeeds.
  std::optional<std::vector<uint8_t>> loadedLevelData;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace gameplay
