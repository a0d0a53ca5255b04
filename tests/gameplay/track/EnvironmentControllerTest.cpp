/*
 * Checks how a level stream becomes a track: its length, its placement in either direction, its
 * gems and its key. Most tests hand the generator a layout, raise Init on the bus so that the
 * track builds it, and then read the track's fields and the bounds of the pieces. PlaceLevel is
 * also called directly, to try both directions on one built level. Other tests check the replay
 * rule and the floor's reach in the scene file without a run, and the last fixture adds the
 * markers that follow the track's length.
 */
#include "gameplay/track/EnvironmentController.h"

#include <functional>

#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/collectibles/GemController.h"
#include "gameplay/collectibles/KeyController.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/run/RunComponents.h"
#include "gameplay/scenery/MarkersController.h"
#include "gameplay/scenery/SceneryComponents.h"
#include "gameplay/track/LevelGenerator.h"
#include "gameplay/track/TrackSkinFactory.h"
#include "gameplay/triggers/MovingObject.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/utils/QMath.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "tests/gameplay/track/TrackFixture.h"
#include "tools/levelgen/core/CorridorCheck.h"
#include "tools/levelgen/core/LevelDesigner.h"
#include "tools/levelgen/core/Patterns.h"

namespace {

using gameplay::EnvironmentController;
using gameplay::LevelGenerator;

struct RotationCase {
  const char* name;
  int32_t level;
  bool rotated;
};
// GoogleTest finds this overload by its name and signature and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RotationCase& c, std::ostream* out) { *out << c.name; }

class RotationRule : public testing::TestWithParam<RotationCase> {};

// 100 levels of which 60 repeat: 101-160 rotated, 161-220 not, 221-280 rotated.
TEST_P(RotationRule, AlternatesByReplayPass) {
  // The results agree with counting passes of 60 from level 101 and rotating the even ones: 160
  // gives 59 / 60 = 0 and is rotated, 161 gives 60 / 60 = 1 and is not, 221 gives 120 / 60 = 2 and
  // is rotated again. Level 100 lies before the first replay.
  EXPECT_EQ(LevelGenerator::ShouldRotate(GetParam().level, 100, 60), GetParam().rotated);
}

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Track, RotationRule,
                         testing::Values(RotationCase{"FirstPassLast", 100, false},
                                         RotationCase{"FirstReplay", 101, true},
                                         RotationCase{"EndOfFirstReplay", 160, true},
                                         RotationCase{"SecondReplay", 161, false},
                                         RotationCase{"ThirdReplay", 221, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 5 lies past the three levels, yet with none to repeat there is no pass length to divide
// by, so the answer must come without a division.
TEST(RotationRuleGuard, NoRepeatableLevelsNeverRotates) { EXPECT_FALSE(LevelGenerator::ShouldRotate(5, 3, 0)); }


TEST_F(TrackTest, ALevelSpanningThirtyUnitsMakesATrackOf42) {
  UseRowsLevel(30, 10);
  bus_->Call<Events::Core::Init>();
  // Cubes of size 1 centred on z 0 and 30 span 31 units.
  EXPECT_NEAR(track_->currentLevelTrackLength, 31 + 12, 1e-3f);
  ASSERT_TRUE(track_->currentLevel);
  EXPECT_NEAR(track_->currentLevel->transform().position().z, 6, 1e-4f);
  // Rows at z 0, 10, 20 and 30 with five cubes each make 20.
  EXPECT_EQ(track_->obstacles.size(), 20u);
}

TEST_F(TrackTest, ARotatedLevelIsPlayedFromItsFarEndMirrored) {
  auto& root = engine::GameObject::Create("Level");
  // The root starts inactive and without the environment as its parent, so the last two checks
  // show that PlaceLevel sets both.
  root.SetActive(false);
  auto& piece = engine::GameObject::Create("Piece", &root);
  piece.transform().SetLocalPosition({1, 0.5f, 0});
  track_->currentLevelTrackLength = 42;
  // Played forwards, the piece at level z 0 would lie at 6 on the track. The half turn puts it at
  // 42 - 6 = 36 and turns x from 1 to -1, while the height stays.
  track_->PlaceLevel(root, true);
  glm::vec3 placed = piece.transform().position();
  EXPECT_NEAR(placed.x, -1, 1e-4f);
  EXPECT_NEAR(placed.y, 0.5f, 1e-4f);
  EXPECT_NEAR(placed.z, 36, 1e-4f);
  EXPECT_EQ(root.parent(), environment_);
  EXPECT_TRUE(root.activeSelf());
}

// Every shipped level, played either way round: its pieces and its finish lie on the floor.
TEST_F(TrackTest, EveryDesignedLevelLiesOnTheFloorWithItsFinish) {
  using gameplay::TrackExtent::FLOOR_END_Z;
  using gameplay::TrackExtent::MAX_TRACK_LENGTH;
  for (const levelgen::LevelId& id : levelgen::AllLevels()) {
    SCOPED_TRACE("kind " + std::to_string(id.kind) + " number " + std::to_string(id.number));
    std::string error;
    auto layout = levelgen::DesignLevel(id, error);
    ASSERT_TRUE(layout) << error;
    // The stream must be in place before Init, because the track builds from whatever the
    // generator holds at that moment.
    UseLayout(*layout);
    bus_->Call<Events::Core::Init>();
    ASSERT_TRUE(track_->currentLevel);
    float finish = track_->currentLevelTrackLength;
    EXPECT_LE(finish, MAX_TRACK_LENGTH);
    // A designer relies on the tool's figure, so it may exceed the real track but not fall short
    // of it by more than the 0.1 tolerance.
    EXPECT_LE(finish, levelgen::TrackLengthOf(*layout) + 0.1f) << "the level tool measures no shorter than the track";
    for (bool rotated : {false, true}) {
      // The level already built is placed anew in both directions, without another build in
      // between. The bounds must then stay between 0 and the finish, give or take a thousandth.
      track_->PlaceLevel(*track_->currentLevel, rotated);
      engine::Bounds pieces = Utils::QMath::GetBounds(*track_->currentLevel, true);
      EXPECT_GE(pieces.min().z, -1e-3f) << "rotated " << rotated;
      EXPECT_LE(pieces.max().z, finish + 1e-3f) << "rotated " << rotated;
    }
    EXPECT_LT(finish, FLOOR_END_Z);
  }
}

// The level tool's triggered sliding blocks, played either way round: as the ball rolls straight on,
// each block it comes near has already started sliding.
TEST_F(TrackTest, TriggeredBlocksSlideBeforeTheBallFromEitherEnd) {
  for (bool rotated : {false, true}) {
    SCOPED_TRACE(rotated ? "from the far end" : "forwards");
    levelgen::LevelSketch sketch;
    // A fixed seed gives the same blocks in both directions, so a failure in one of them comes
    // from the placement and not from another draw.
    levelgen::Random random(1);
    levelgen::PatternContext context{sketch, random, 0, 0.8f};
    levelgen::MovingBlocks(context);
    UseLayout(sketch.Finish());
    bus_->Call<Events::Core::Init>();
    ASSERT_TRUE(track_->currentLevel);
    track_->PlaceLevel(*track_->currentLevel, rotated);
    // Resting positions are taken before any frame runs, since the checks below measure the slide
    // against them. The pointer in a pair doubles as a mark: null means the block has been
    // checked.
    std::vector<std::pair<engine::GameObject*, glm::vec3>> blocks;
    for (auto* moving : track_->currentLevel->GetComponentsInChildren<gameplay::MovingObject>())
      blocks.push_back({&moving->gameObject(), moving->transform().position()});
    ASSERT_GE(blocks.size(), 2u);
    RunFrames(40);
    Pointer(engine::InputEventType::MouseDown, {360, 300});
    Pointer(engine::InputEventType::MouseUp, {360, 300});
    // Second-colour blocks: the ball may run into one and fail, which ends the roll.
    size_t reached = 0;
    // Gives up after 1200 frames, which is 20 seconds, and stops sooner once the blocks have all
    // been reached or a fail has been reported.
    for (int frame = 0; frame < 60 * 20 && reached < blocks.size() && failPercents_.empty(); ++frame) {
      RunFrames(1);
      float ballZ = ball_->transform().position().z;
      for (auto& [block, rest] : blocks) {
        // A block counts as near when the ball is within 1.5 units of its resting z, in front or
        // behind. By then it must have moved more than half a unit sideways.
        if (!block || std::abs(rest.z - ballZ) > 1.5f) continue;
        EXPECT_GT(std::abs(block->transform().position().x - rest.x), 0.5f) << "block at z " << rest.z;
        // Clearing the pointer makes the check happen once, on the first frame the ball is near;
        // the block may do anything afterwards.
        block = nullptr;
        ++reached;
      }
    }
    // Without this, a roll that ended before the first block would pass with nothing checked.
    EXPECT_GE(reached, 1u) << "the ball reaches the first block";
  }
}

TEST_F(TrackTest, ALevelLongerThanTheFloorIsPlayedWithALoggedError) {
  using gameplay::TrackExtent::MAX_TRACK_LENGTH;
  // Searches the whole error log gathered so far. The level that fits must therefore come before
  // the one that doesn't, or the old message would spoil the first check.
  auto toldTooLong = [this] {
    for (const std::string& text : log_.Texts(engine::LogLevel::Error))
      if (text.find("longer than the 220 the floor carries") != std::string::npos) return true;
    return false;
  };
  // With the limit of 220 named in the message, the depth is 206 and the last row stands at 200.
  // That spans 201 units and makes a track of 213, which fits. The second level has its last row
  // at 220, spans 221 and makes 233.
  UseRowsLevel(MAX_TRACK_LENGTH - 14, 10);
  bus_->Call<Events::Core::Init>();
  EXPECT_FALSE(toldTooLong());
  UseRowsLevel(MAX_TRACK_LENGTH, 10);
  bus_->Call<Events::Core::Init>();
  EXPECT_TRUE(track_->currentLevel);
  EXPECT_GT(track_->currentLevelTrackLength, MAX_TRACK_LENGTH);
  EXPECT_TRUE(toldTooLong());
}

// The floor's collider, both rails and the skin tiles of the game scene reach from the floor's start
// to its end.
TEST(TrackFloor, TheGameSceneCoversTheWholeTrack) {
  using gameplay::TrackExtent::FLOOR_END_Z;
  using gameplay::TrackExtent::FLOOR_START_Z;
  nlohmann::json scene = engine::ReadJsonFile(std::string(SOURCE_ASSET_DIR) + "/scenes/GameScene.json");
  const nlohmann::json* track = nullptr;
  // Walks the JSON depth first. It is a std::function because a lambda held in an auto variable
  // can't name itself in its own body. The result points into the scene object, which has to
  // outlive it, and a later match would replace an earlier one.
  std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& node) {
    if (node.is_object() && node.value("name", "") == "Track" && node.value("layer", "") == "Track") track = &node;
    if (node.is_object() || node.is_array())
      for (const auto& child : node) find(child);
  };
  find(scene);
  ASSERT_NE(track, nullptr);
  // Gives the z range a box covers: position plus centre, less and plus half the size. A missing
  // position or centre counts as 0; scale and rotation are not read.
  auto reach = [](const nlohmann::json& object, const nlohmann::json& collider) {
    float z = object.contains("position") ? object["position"][2].get<float>() : 0;
    if (collider.contains("center")) z += collider["center"][2].get<float>();
    float half = collider["size"][2].get<float>() / 2;
    return std::pair{z - half, z + half};
  };
  std::vector<std::pair<std::string, std::pair<float, float>>> parts;
  // The floor's collider is taken by index, so it must stay the first component of the Track
  // object in the scene file.
  parts.push_back({"floor", reach(*track, (*track)["components"][0])});
  for (const auto& rail : (*track)["children"])
    for (const auto& component : rail["components"])
      if (component["type"] == "BoxCollider") parts.push_back({rail["name"], reach(rail, component)});
  // One floor and two rails. The count guards the loop below, which would pass without a word if a
  // rail or its collider were gone.
  ASSERT_EQ(parts.size(), 3u);
  for (const auto& [name, span] : parts) {
    EXPECT_LE(span.first, FLOOR_START_Z) << name;
    EXPECT_GE(span.second, FLOOR_END_Z) << name;
  }
  using gameplay::TrackSkinFactory;
  float half = TrackSkinFactory::SKIN_WIDTH / 2;
  // The piece positions are centres, so the row starts half a width before the first and ends half
  // a width after the last, which lies SKIN_PIECE_COUNT - 1 widths further on.
  EXPECT_LE(TrackSkinFactory::FIRST_PIECE_Z - half, FLOOR_START_Z);
  EXPECT_GE(TrackSkinFactory::FIRST_PIECE_Z + (TrackSkinFactory::SKIN_PIECE_COUNT - 1) * TrackSkinFactory::SKIN_WIDTH + half,
            FLOOR_END_Z);
}

TEST_F(TrackTest, RandomGemsNeverLieOnObstacles) {
  UseRowsLevel(40, 2);  // dense rows: most spots are taken
  // The spots are drawn at random, so several builds are tried. A build that finds no room and
  // lays no gem passes too.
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
        // The box is widened by 1 on both axes and the gem's centre must lie outside it. For a
        // cube of size 1 at x 0, a gem at x 1.4 overlaps if it is as close in z, and one at 1.5
        // doesn't. The height plays no part.
        bool overlaps = std::abs(box.center.x - at.x) < box.extents.x + 1 &&
                        std::abs(box.center.z - at.z) < box.extents.z + 1;
        EXPECT_FALSE(overlaps) << "gem at " << at.x << ", " << at.z;
      }
    }
  }
}

TEST_F(TrackTest, RebuildingRecyclesTheGemsInsteadOfGrowingThePool) {
  // Counts the parked objects under the pool, inactive ones included, plus the gems out on the
  // current level. A gem that moves between the two leaves the sum unchanged.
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
  // At least 18 gems must have been laid over the six builds. If they were made anew each time,
  // the count above would outgrow its allowance of 6, so this check keeps that one from passing on
  // empty levels.
  EXPECT_GE(placed, 6 * 3u) << "a common level gets 3 to 6 random gems where there is room";
}

TEST_F(TrackTest, WithoutAnyLevelTheTrackStaysEmpty) {
  // No stream was handed over, so Init has nothing to build. It must log the error and leave the
  // length at 0 instead of failing.
  bus_->Call<Events::Core::Init>();
  EXPECT_EQ(track_->currentLevelTrackLength, 0);
  EXPECT_FALSE(track_->currentLevel);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No level has been loaded: the track stays empty"));
}

TEST_F(TrackTest, ABadLevelFileKeepsThePreviousLevel) {
  UseRowsLevel(10, 10);
  auto previous = generator_->loadedLevelData;
  EXPECT_FALSE(generator_->LoadLevel(LevelType::COMMON, 999999));
  // A failed load leaves the earlier stream in place, so a later Init still has a level to build.
  EXPECT_EQ(generator_->loadedLevelData, previous);
}

TEST_F(TrackTest, TheTrackKeepsItsGemsAndPlacesAKeyOnlyWhenTheChestRoomAllowsOne) {
  auto& chest = engine::GameObject::Create("ChestRoom").AddComponent<ChestRoomManager>();
  UseRowsLevel(40, 8);
  struct Case {
    const char* name;
    int32_t keysHeld;
    bool drawn;
    bool keyPlaced;
  };
  // A key needs both a successful draw and fewer than three keys held. The cases break one
  // condition at a time: 0 held without a draw, and 3 held with one.
  for (const Case& c : {Case{"allowed", 2, true, true}, Case{"draw failed", 0, false, false},
                        Case{"three held", 3, true, false}}) {
    chest.keyCount = c.keysHeld;
    chest.keyAvailable = c.drawn;
    bus_->Call<Events::Core::Init>();
    RunFrames(1);
    engine::GameObject* gems = track_->currentLevel->Find("Gems");
    // The track's own list must match the gems of this build exactly. Entries left over from the
    // previous round of the loop would make it longer.
    EXPECT_EQ(track_->gems.size(), gems->children().size()) << c.name;
    for (auto& gem : track_->gems) EXPECT_EQ(gem->gameObject().parent(), gems) << c.name;
    EXPECT_EQ(static_cast<bool>(track_->key), c.keyPlaced) << c.name;
    if (!track_->key) continue;
    glm::vec3 at = track_->key->transform().position();
    engine::Bounds level = Utils::QMath::GetBounds(*track_->currentLevel, true);
    // The key hangs directly under the level's root and not under Gems, so it doesn't disturb the
    // gem count above.
    EXPECT_EQ(track_->key->gameObject().parent(), track_->currentLevel.Get()) << c.name;
    EXPECT_NEAR(at.y, 0, 1e-4f);
    EXPECT_LE(std::abs(at.x), 4.5f);
    EXPECT_GE(at.z, level.min().z - 1);
    EXPECT_LE(at.z, level.max().z + 1);
  }
}

}  // namespace

// The track hands each new level's length to its markers, and the skins menu's previews to the hint.
class TrackWithMarkers : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    engine::RegisterUiComponents();
    gameplay::RegisterSceneryComponents();
    auto markersTemplate = engine::Prefab::Load("prefabs/track/Markers.json");
    ASSERT_TRUE(markersTemplate);
    markers_ = markersTemplate->Instantiate(environment_);
    ASSERT_TRUE(markers_);
    // The markers are instantiated by the test, so their controller is handed to the track by
    // hand, before the first Init that has to place them.
    track_->markersController = markers_->GetComponent<gameplay::MarkersController>();
    RunFrames(1);
  }
  engine::GameObject* markers_ = nullptr;
};

TEST_F(TrackWithMarkers, PlacesTheMarkersAtEveryBuildAndForwardsThePreviews) {
  UseRowsLevel(30, 10);
  bus_->Call<Events::Core::Init>();
  // The line stands half a unit beyond the track's length. For this level of rows at 0 to 30 that
  // is 43 + 0.5 = 43.5.
  EXPECT_NEAR(markers_->Find("Line100")->transform().localPosition().z, track_->currentLevelTrackLength + 0.5f, 1e-4f);
  bus_->Call(Events::Skins::SkinPreviewStart("ball"));
  EXPECT_FALSE(markers_->Find("HowToPlay")->activeSelf());
  bus_->Call<Events::Skins::SkinPreviewEnd>();
  EXPECT_TRUE(markers_->Find("HowToPlay")->activeSelf());
}
