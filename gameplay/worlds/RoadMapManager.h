#pragma once
// Chooses the world of each level at every initialisation and paints its colours: the main
// camera's background (which clears depth only, so the sky seen is the palette's), the
// background and extra world materials, and the interface colour. As a pool it keeps copies of
// every world's decoration for the scenery and the road map.
//
// Lives on a kept start-up object: its initialisation listener is registered in its loading
// step, before any game-scene component, so the world is known before the track and its scenery
// are built, and the game palette paints the interface after it.
//
// The world of development runs inside an editor is never chosen: this program has no editor.
// A typed world index is checked (−1 or an index of the list) before anything restarts, and no
// world command restarts before the start-up transition has completed.

#include <cstdint>
#include <optional>

#include "engine/scene/Handle.h"
#include "gameplay/worlds/RoadMapConfig.h"
#include "kernel/pool/ObjectPool.h"

namespace gameplay {

class RoadMapManager : public ObjectPool {
  COMPONENT_TYPE(RoadMapManager)

 public:
  static constexpr int32_t LEVELS_PER_WORLD = 10;
  static constexpr int32_t DECORATION_POOL_SIZE = 25;
  static constexpr int32_t CHUNK_POOL_SIZE = 5;
  static constexpr const char* CONSOLE_NAMESPACE = "roadmap";

  static engine::Handle<RoadMapManager> instance;

  int32_t GetRepeatableWorldIndex(int32_t levelNumber) const;
  // The world of a common level; none when there are no worlds.
  const World* GetWorld(int32_t levelNumber) const;
  static int32_t GetLevelNumber();
  int32_t GetAppropriateWorldIndex() const { return GetRepeatableWorldIndex(GetLevelNumber()); }
  const World* GetCurrentWorld() const { return currentWorld; }
  int32_t GetCurrentWorldIndex() const { return currentWorldIndex; }
  int32_t GetOverrideWorldIndex() const { return overrideWorldIndex; }
  const WorldList& GetWorlds() const { return worlds; }
  WorldList& GetWorlds() { return worlds; }  // the road map re-pools a world through it
  const World& GetBonusWorld() const { return bonusWorld; }
  const World& GetChallengeWorld() const { return challengeWorld; }
  bool DoesCurrentWorldHaveDecoration() const;
  engine::GameObject* GetCurrentWorldDecorationInstance();
  engine::GameObject* GetChunkInstance();

  // Makes the world's pooled decoration template and prewarms its copies, once per world.
  void _InitPoolForWorld(World& world);
  void SetWorldColors();
  void SetAppropriateWorld();
  void _PreviousEnvironmentShortcut();
  void _NextEnvironmentShortcut();
  // The console's "environment" / "env": −1 clears the override; other indexes out of the list
  // are refused with an error naming the range.
  void SetEnvironmentCommand(int32_t index);

  // Takes the configuration's worlds and materials (the override starts cleared) and logs what
  // in it cannot work. Called with the configured asset at the first frame.
  void SetConfig(RoadMapConfig loaded);

  // "config": the asset path of the road-map configuration (default config/RoadMapConfig.json).
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Init() override;

 private:
  void Initialize();
  void OnInitWorld();
  void StepOverride(int32_t step);

  std::string configPath_ = RoadMapConfig::ASSET_PATH;
  int32_t overrideWorldIndex = -1;
  WorldList worlds;
  World bonusWorld;
  World challengeWorld;
  World editorWorld;
  std::vector<BackgroundMaterialInfo> backgroundMaterials;
  std::optional<std::vector<ExtraMaterialInfo>> extraMaterials;
  PoolTemplate roadMapChunkTemplate;
  const World* currentWorld = nullptr;
  int32_t currentWorldIndex = 0;
};

}  // namespace gameplay
