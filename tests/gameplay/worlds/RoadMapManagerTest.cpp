// The world of each level, its colours, the world commands and the decoration pool.

#include "engine/data/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/mesh/MeshFromData.h"
#include "gameplay/worlds/RoadMapManager.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/pool/ReusableObject.h"
#include "tests/gameplay/LooksFixture.h"

namespace {

using gameplay::RoadMapConfig;
using gameplay::RoadMapManager;
using gameplay::World;

glm::vec4 Grey(float value) { return {value, value, value, 1}; }

// Puts the shade in a different place in each colour: red for the interface, alpha for the
// background. The second extra colour is half the first, so reading the wrong field or index gives
// a visibly different value.
World MakeWorld(const std::string& name, float shade) {
  World world;
  world.name = name;
  world.uiColor = {shade, 0, 0, 1};
  world.backgroundColor = {0.2f, 0.4f, 0.6f, shade};
  world.extraColors = {Grey(shade), Grey(shade / 2)};
  return world;
}

// Six worlds whose colours tell them apart, a ground at half brightness and one extra material.
RoadMapConfig SixWorlds() {
  // The listed worlds get shades 0.1 to 0.6, and the three special worlds lie above them, so no
  // two worlds share a colour.
  RoadMapConfig config;
  for (int i = 0; i < 6; ++i) config.worlds.push_back(MakeWorld("World" + std::to_string(i), 0.1f * (i + 1)));
  config.bonusWorld = MakeWorld("Bonus", 0.75f);
  config.challengeWorld = MakeWorld("Challenge", 0.85f);
  config.editorWorld = MakeWorld("Editor", 0.95f);
  config.backgroundMaterials = {{std::make_shared<engine::Material>("Ground"), 0.5f}};
  // This material reads extra colour 1, the half shade, so a painter that always took colour 0
  // would be caught.
  config.extraMaterials = std::vector<gameplay::ExtraMaterialInfo>{{std::make_shared<engine::Material>("Trunk"), 1, 1}};
  return config;
}

class Worlds : public LooksFixture {
 protected:
  void SetUp() override {
    LooksFixture::SetUp();
    engine::RegisterPhysicsComponents();
    ReusableObject::RegisterType<ReusableObject>();
    // worlds_ is a raw pointer that tests go on using after a restart, so its object has to
    // survive scene loads.
    auto& kept = engine::GameObject::Create("RoadMapManager");
    kept.KeepOnSceneLoad();
    worlds_ = &kept.AddComponent<RoadMapManager>();
    RunLoadingQueue();
    UseConfig(SixWorlds());
  }
  // Keeps a copy to compare with, taken before the original is moved away. The copy shares its
  // material pointers with the manager's config, so config_ shows the colours the manager has
  // painted.
  void UseConfig(RoadMapConfig config) {
    config_ = config;
    worlds_->SetConfig(std::move(config));
  }
  // Clears the bonus flag first, since it would otherwise select the bonus world instead of the
  // level's own.
  void PlayCommonLevel(int32_t level) {
    levels_->commonLevelNumber = level;
    levels_->bonusActivated = false;
    Init();
  }
  const World& Expected(size_t index) const { return config_.worlds[index]; }

  RoadMapManager* worlds_ = nullptr;
  RoadMapConfig config_;
};

struct LevelCase {
  const char* name;
  int32_t level;
  bool bonus;
  // Index into the list of worlds, counted from 0.
  int32_t world;
};
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class WorldOfLevel : public Worlds, public testing::WithParamInterface<LevelCase> {};

// Levels count from 1: level 60 gives (60 - 1) / 10 = 5, and level 61 gives 6, which wraps to 0 in
// a list of six. During a bonus the number has already moved on, so the level before it counts: 11
// is treated as 10 and stays in world 0, while 14 is treated as 13 and gives world 1.
TEST_P(WorldOfLevel, TenLevelsAWorldRepeatingAfterTheLast) {
  levels_->bonusActivated = GetParam().bonus;
  EXPECT_EQ(worlds_->GetRepeatableWorldIndex(GetParam().level), GetParam().world);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldOfLevel,
                         testing::Values(LevelCase{"Level1", 1, false, 0}, LevelCase{"Level10", 10, false, 0},
                                         LevelCase{"Level11", 11, false, 1}, LevelCase{"Level60", 60, false, 5},
                                         LevelCase{"Level61", 61, false, 0},
                                         LevelCase{"BonusAfterLevel10", 11, true, 0},
                                         LevelCase{"BonusAfterLevel13", 14, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Worlds, InitPaintsTheLevelsWorld) {
  PlayCommonLevel(23);
  // World 2 has shade 0.3, so its background is (0.2, 0.4, 0.6, 0.3) and the ground at half
  // brightness must become (0.1, 0.2, 0.3, 0.15).
  const World& world = Expected(2);
  EXPECT_EQ(worlds_->GetCurrentWorldIndex(), 2);
  EXPECT_EQ(mainCamera_->backgroundColour, world.backgroundColor);
  // Brightness scales every channel, alpha included.
  EXPECT_EQ(config_.backgroundMaterials[0].material->colour, world.backgroundColor * 0.5f);
  EXPECT_EQ((*config_.extraMaterials)[0].material->colour, world.extraColors[1]);
  EXPECT_EQ(widgetImage_->color, world.uiColor);
}

TEST_F(Worlds, BonusAndChallengeLevelsShowTheirOwnWorldAndKeepTheIndex) {
  PlayCommonLevel(23);
  levels_->bonusActivated = true;
  Init();
  EXPECT_EQ(mainCamera_->backgroundColour, config_.bonusWorld.backgroundColor);
  EXPECT_EQ(worlds_->GetCurrentWorldIndex(), 2);
  // The test leaves bonusActivated set, so this also shows that a challenge takes precedence over
  // a bonus. The index stays at the 2 that level 23 gave it.
  challenges_->StartChallenge(6);
  RunRestart();
  EXPECT_EQ(mainCamera_->backgroundColour, config_.challengeWorld.backgroundColor);
  EXPECT_EQ(worlds_->GetCurrentWorldIndex(), 2);
}

TEST_F(Worlds, EnvSelectsAWorldUntilMinusOneGivesTheLevelItsOwnAgain) {
  PlayCommonLevel(1);
  // "roadmap.env" and "environment" reach the same command. The new world shows only after the
  // restart it asks for, which is why RunRestart comes before each check.
  DebugConsole::Execute("roadmap.env 4");
  RunRestart();
  EXPECT_EQ(restarts_, 1);
  EXPECT_EQ(mainCamera_->backgroundColour, Expected(4).backgroundColor);
  DebugConsole::Execute("environment -1");
  RunRestart();
  EXPECT_EQ(restarts_, 2);
  EXPECT_EQ(mainCamera_->backgroundColour, Expected(0).backgroundColor);
}

TEST_F(Worlds, EnvRefusesIndexesOutsideTheListWithoutRestarting) {
  PlayCommonLevel(1);
  // Just past the end, just below -1, and far outside. RunRestart follows each one so that a
  // restart wrongly requested would be counted.
  for (const char* command : {"env 6", "env -2", "environment 100"}) {
    DebugConsole::Execute(command);
    RunRestart();
  }
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(worlds_->GetOverrideWorldIndex(), -1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No world 6: give -1 (the level's own world) or 0 to 5"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No world -2: give -1 (the level's own world) or 0 to 5"));
}

TEST_F(Worlds, NextAndPreviousWrapAroundTheList) {
  // Level 55 is world (55 - 1) / 10 = 5. The steps then go 5, 0, 5, 4: a wrap in each direction
  // and one plain step back, with one restart apiece.
  PlayCommonLevel(55);  // the last world, no override yet
  DebugConsole::Execute("nextenv");
  RunRestart();
  EXPECT_EQ(worlds_->GetCurrentWorldIndex(), 0);
  DebugConsole::Execute("previousenv");
  RunRestart();
  EXPECT_EQ(worlds_->GetCurrentWorldIndex(), 5);
  DebugConsole::Execute("previousenv");
  RunRestart();
  EXPECT_EQ(worlds_->GetCurrentWorldIndex(), 4);
  EXPECT_EQ(restarts_, 3);
}

TEST_F(Worlds, CommandsWaitUntilTheStartUpTransitionHasCompleted) {
  PlayCommonLevel(1);
  transitions_->startupTransitionCompleted = false;
  // Both indexes are valid, so it is the unfinished transition that holds the commands back and
  // not the range check.
  for (const char* command : {"env 2", "environment 3", "nextenv", "previousenv"}) {
    DebugConsole::Execute(command);
    RunRestart();
  }
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(worlds_->GetOverrideWorldIndex(), -1);
}

TEST_F(Worlds, WithoutWorldsCommonLevelsKeepTheirColours) {
  // An empty list leaves nothing to divide levels among or to step through, so both Init and
  // nextenv have to cope with a count of zero.
  UseConfig(RoadMapConfig{});
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No worlds: common levels keep the colours they have"));
  mainCamera_->backgroundColour = Grey(0.3f);
  PlayCommonLevel(12);
  EXPECT_EQ(mainCamera_->backgroundColour, Grey(0.3f));
  DebugConsole::Execute("nextenv");
  RunRestart();
  EXPECT_EQ(restarts_, 0);
}

TEST_F(Worlds, AnExtraMaterialWithoutItsColourIsLoggedAndKeepsItsColour) {
  RoadMapConfig config = SixWorlds();
  // Leaves World3 with colour 0 alone, while the extra material asks for colour 1.
  config.worlds[3].extraColors.resize(1);
  // Holds the material itself, so its colour can be read after the config has been handed over.
  auto trunk = (*config.extraMaterials)[0].material;
  UseConfig(config);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Extra material 0 reads colour 1 of world \"World3\", which has 1; "
                                             "that material keeps its colour there"));
  // Level 31 is the first of world 3. The trunk was made for this config and has not been painted,
  // so it still has its initial white.
  PlayCommonLevel(31);
  EXPECT_EQ(trunk->colour, glm::vec4(1));
}

// A decorated world: a pooled template with its collider switched off, made once.
class DecorationPool : public Worlds {
 protected:
  static nlohmann::json TreeData() {
    return nlohmann::json::parse(R"({"name": "Tree", "components": [{"type": "ReusableObject", "id": "tree"}],
      "children": [{"name": "Base", "components": [{"type": "BoxCollider"}]}]})");
  }
  // Parked copies are children of the manager's object. Tests compare with a count taken
  // beforehand, so children that were already there do not matter.
  size_t ParkedCount() const { return worlds_->gameObject().children().size(); }
};

TEST_F(DecorationPool, PrewarmsOnceAndHandsOutCopiesWithoutColliders) {
  RoadMapConfig config = SixWorlds();
  config.worlds[0].decorationTemplate = std::make_shared<const engine::Prefab>(engine::Prefab::Parse(TreeData(), "tree"));
  UseConfig(config);
  size_t before = ParkedCount();
  // Taken from the manager and not from config_, because the pool has to be filled for the world
  // the manager really uses.
  World& world = worlds_->GetWorlds()[0];
  worlds_->_InitPoolForWorld(world);
  EXPECT_EQ(ParkedCount(), before + RoadMapManager::DECORATION_POOL_SIZE);
  worlds_->_InitPoolForWorld(world);  // the road map resetting a world adds nothing
  EXPECT_EQ(ParkedCount(), before + RoadMapManager::DECORATION_POOL_SIZE);

  PlayCommonLevel(1);
  ASSERT_TRUE(worlds_->DoesCurrentWorldHaveDecoration());
  engine::GameObject* copy = worlds_->GetCurrentWorldDecorationInstance();
  ASSERT_TRUE(copy);
  // A copy handed out leaves the manager's children, so one fewer is parked.
  EXPECT_EQ(ParkedCount(), before + RoadMapManager::DECORATION_POOL_SIZE - 1);
  auto colliders = copy->GetComponentsInChildren<engine::Collider>(true);
  // The collider is still on the copy, merely disabled; removing it would fail here.
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_FALSE(colliders[0]->enabled());

  // Level 11 belongs to world 1, which was given no template.
  PlayCommonLevel(11);
  EXPECT_FALSE(worlds_->DoesCurrentWorldHaveDecoration());
}

}  // namespace
