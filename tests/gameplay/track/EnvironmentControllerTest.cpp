#include "gameplay/track/EnvironmentController.h"

#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/track/LevelGenerator.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/utils/QMath.h"
#include "tests/gameplay/RunFixture.h"

namespace {

using gameplay::EnvironmentController;
using gameplay::LevelGenerator;

struct RotationCase {
  const char* name;
  int32_t level;
  bool rotated;
};
void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class RotationRule : public testing::TestWithParam<RotationCase> {};

// 100 levels of which 60 repeat: 101-160 rotated, 161-220 not, 221-280 rotated.
TEST_P(RotationRule, AlternatesByReplayPass) {
  EXPECT_EQ(LevelGenerator::ShouldRotate(GetParam().level, 100, 60), GetParam().rotated);
}

INSTANTIATE_TEST_SUITE_P(Track, RotationRule,
                         testing::Values(RotationCase{"FirstPassLast", 100, false},
                                         RotationCase{"FirstReplay", 101, true},
                                         RotationCase{"EndOfFirstReplay", 160, true},
                                         RotationCase{"SecondReplay", 161, false},
                                         RotationCase{"ThirdReplay", 221, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RotationRuleGuard, NoRepeatableLevelsNeverRotates) { EXPECT_FALSE(LevelGenerator::ShouldRotate(5, 3, 0)); }

// The run's scene with the real level pool and a level generator fed with hand-made streams.
class TrackTest : public RunFixture {
 protected:
  void SetUp() override {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    ReusableObject::RegisterType<ReusableObject>();
    gameplay::RegisterObstacleComponents();
    gameplay::RegisterTriggerComponents();
    gameplay::RegisterLevelPoolComponents();
    gameplay::RegisterRunComponents();
    RunFixture::SetUp();
    auto pool = engine::Prefab::Load("prefabs/obstacles/LevelPool.json");
    ASSERT_TRUE(pool && pool->Instantiate());
    generator_ = &environment_->AddComponent<LevelGenerator>();
    RunFrames(1);
    ASSERT_TRUE(gameplay::LevelPool::instance);
  }

  // One row of first-colour cubes across the track every `spacing` units over `depth` units.
  void UseRowsLevel(float depth, float spacing) {
    gameplay::LevelLayout layout;
    gameplay::ObstacleGroupRecord group;
    group.typeByte = 2;
    group.weight = 1;
    group.y = 0.5f;
    for (float z = 0; z <= depth + 0.001f; z += spacing)
      for (float x = -4; x <= 4.001f; x += 2) group.positions.push_back({x, z});
    layout.groups.push_back(group);
    std::string error;
    generator_->loadedLevelData = gameplay::WriteLevelStream(layout, error);
    ASSERT_TRUE(generator_->loadedLevelData) << error;
  }

  LevelGenerator* generator_ = nullptr;
};

TEST_F(TrackTest, ALevelSpanningThirtyUnitsMakesATrackOf42) {
  UseRowsLevel(30, 10);
  bus_->Call<Events::Core::Init>();
  // Cubes of size 1 centred on z 0 and 30 span 31 units.
  EXPECT_NEAR(track_->currentLevelTrackLength, 31 + 12, 1e-3f);
  ASSERT_TRUE(track_->currentLevel);
  EXPECT_NEAR(track_->currentLevel->transform().position().z, 6, 1e-4f);
  EXPECT_EQ(track_->obstacles.size(), 20u);
}

TEST_F(TrackTest, ARotatedLevelIsPlayedFromItsFarEndMirrored) {
  auto& root = engine::GameObject::Create("Level");
  root.SetActive(false);
  auto& piece = engine::GameObject::Create("Piece", &root);
  piece.transform().SetLocalPosition({1, 0.5f, 0});
  track_->currentLevelTrackLength = 42;
  track_->PlaceLevel(root, true);
  glm::vec3 placed = piece.transform().position();
  EXPECT_NEAR(placed.x, -1, 1e-4f);
  EXPECT_NEAR(placed.y, 0.5f, 1e-4f);
  EXPECT_NEAR(placed.z, 36, 1e-4f);
  EXPECT_EQ(root.parent(), environment_);
  EXPECT_TRUE(root.activeSelf());
}

TEST_F(TrackTest, RandomGemsNeverLieOnObstacles) {
  UseRowsLevel(40, 2);  // dense rows: most spots are taken
  for (int level = 0; level < 5; ++level) {
    bus_->Call<Events::Core::Init>();
    engine::GameObject* gems = track_->currentLevel->Find("Gems");
    ASSERT_NE(gems, nullptr);
    EXPECT_LE(gems->children().size(), 6u);
    for (const auto& gem : gems->children()) {
      glm::vec3 at = gem->transform().position();
      EXPECT_NEAR(at.y, 0, 1e-4f);
      for (auto& obstacle : track_->obstacles) {
        engine::Bounds box = Utils::QMath::GetBounds(obstacle->gameObject(), true);
        bool overlaps = std::abs(box.center.x - at.x) < box.extents.x + 1 &&
                        std::abs(box.center.z - at.z) < box.extents.z + 1;
        EXPECT_FALSE(overlaps) << "gem at " << at.x << ", " << at.z;
      }
    }
  }
}

TEST_F(TrackTest, RebuildingRecyclesTheGemsInsteadOfGrowingThePool) {
  auto gemsInScene = [this] {
    size_t parked = gameplay::LevelPool::instance->gameObject().GetComponentsInChildren<ReusableObject>(true).size();
    engine::GameObject* out = track_->currentLevel ? track_->currentLevel->Find("Gems") : nullptr;
    return parked + (out ? out->children().size() : 0);
  };
  size_t prewarmed = gemsInScene();
  UseRowsLevel(40, 8);
  size_t placed = 0;
  for (int level = 0; level < 6; ++level) {
    bus_->Call<Events::Core::Init>();
    RunFrames(1);
    placed += track_->currentLevel->Find("Gems")->children().size();
    EXPECT_LE(gemsInScene(), prewarmed + 6) << "at most one level's worth of gems is ever made";
  }
  EXPECT_GE(placed, 6 * 3u) << "a common level gets 3 to 6 random gems where there is room";
}

TEST_F(TrackTest, WithoutAnyLevelTheTrackStaysEmpty) {
  bus_->Call<Events::Core::Init>();
  EXPECT_EQ(track_->currentLevelTrackLength, 0);
  EXPECT_FALSE(track_->currentLevel);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No level has been loaded: the track stays empty"));
}

TEST_F(TrackTest, ABadLevelFileKeepsThePreviousLevel) {
  UseRowsLevel(10, 10);
  auto previous = generator_->loadedLevelData;
  EXPECT_FALSE(generator_->LoadLevel(LevelType::COMMON, 999999));
  EXPECT_EQ(generator_->loadedLevelData, previous);
}

}  // namespace
