/*
 * Designs and packs every level once, then lets the tests look at the shared result from different
 * sides. AllGenerated builds the list on first use, and Find picks one level out of it by kind and
 * number. The tests decode the packed bytes and look for a corridor, design a few levels again to
 * compare bytes, and check difficulty, triggers, bonus content and the text dump. The last test
 * compares the level counts in the shipped progression config with the generator's own constants.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/data/FieldReader.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/level/LzmaAlone.h"
#include "tools/levelgen/core/CorridorCheck.h"
#include "tools/levelgen/core/LevelDesigner.h"
#include "tools/levelgen/core/LevelDump.h"
#include "tools/levelgen/core/LevelFileWriter.h"

using gameplay::LevelFileNames;
using levelgen::LevelId;

namespace {

// Holds the layout as designed next to its packed bytes, so a test can check either without
// designing the level again.
struct Generated {
  LevelId id;
  gameplay::LevelLayout layout;
  std::vector<uint8_t> packed;
};

// Designed once for the whole suite: every test below looks at the same levels.
const std::vector<Generated>& AllGenerated() {
  // The list is built inside whichever test asks first, so a design or packing failure is reported
  // under that test's name. The checks here are EXPECTs because an ASSERT cannot return from a
  // function that yields a value.
  static const std::vector<Generated> levels = [] {
    std::vector<Generated> all;
    for (const LevelId& id : levelgen::AllLevels()) {
      std::string error;
      auto layout = levelgen::DesignLevel(id, error);
      EXPECT_TRUE(layout) << error;
      // A level that cannot be designed is left out, which the size comparison in the first test
      // then catches.
      if (!layout) continue;
      auto packed = levelgen::PackLevel(*layout, error);
      EXPECT_TRUE(packed) << error;
      // A level that fails to pack stays in the list with empty bytes, so its layout can still be
      // examined.
      all.push_back({id, *layout, packed.value_or(std::vector<uint8_t>{})});
    }
    return all;
  }();
  return levels;
}

std::string NameOf(const LevelId& id) { return *LevelFileNames::GetSerializedLevelAddress(id.kind, id.number); }

TEST(GeneratedLevels, EveryFileDecodesAndLeavesACorridor) {
  // Without this the loop would pass over a level that is missing from the list.
  ASSERT_EQ(AllGenerated().size(), levelgen::AllLevels().size());
  for (const Generated& level : AllGenerated()) {
    SCOPED_TRACE(NameOf(level.id));
    std::string error;
    auto decoded = gameplay::DecodeLzmaAlone(level.packed, error);
    ASSERT_TRUE(decoded) << error;
    auto layout = gameplay::ReadLevelStream(*decoded, error);
    ASSERT_TRUE(layout) << error;
    EXPECT_GT(layout->ObstacleCount(), 0u);
    // The corridor is checked on the layout read back from the file bytes, not on the one the
    // designer returned, so a loss in packing shows here as well.
    levelgen::CorridorResult corridor = levelgen::CheckCorridor(*layout);
    EXPECT_TRUE(corridor.open) << corridor.reason;
  }
}

// Designs three sample levels a second time and compares the packed bytes with the shared copy.
// Any state carried over from designing the other levels in between would show up as a difference.
TEST(GeneratedLevels, AreTheSameOnEveryRun) {
  for (LevelId id : {LevelId{LevelFileNames::COMMON, 1}, LevelId{LevelFileNames::COMMON, 80},
                     LevelId{LevelFileNames::CHALLENGE, 15}}) {
    std::string error;
    auto again = levelgen::PackLevel(*levelgen::DesignLevel(id, error), error);
    for (const Generated& level : AllGenerated()) {
      if (level.id.kind == id.kind && level.id.number == id.number) {
        EXPECT_EQ(*again, level.packed) << NameOf(id);
      }
    }
  }
}

// The reference points into the static list and stays valid for the whole run. A missing level
// throws, which the test framework reports as a failure of the calling test.
const Generated& Find(int32_t kind, int number) {
  for (const Generated& level : AllGenerated())
    if (level.id.kind == kind && level.id.number == number) return level;
  throw std::runtime_error("missing level");
}

TEST(GeneratedLevels, CommonLevelsRampUp) {
  const auto& first = Find(LevelFileNames::COMMON, 1).layout;
  const auto& late = Find(LevelFileNames::COMMON, 70).layout;
  EXPECT_LT(levelgen::LevelDepth(first), 40.0f) << "the first level is short";
  EXPECT_GT(levelgen::LevelDepth(late), 2 * levelgen::LevelDepth(first));
  EXPECT_GT(late.ObstacleCount(), 4 * first.ObstacleCount());
  EXPECT_TRUE(first.moving.empty() && first.rotating.empty() && first.vanishing.empty()) << "the first level is plain";

  // The later half, together, uses every kind of animation, triggers, orientation-keeping groups and gems.
  size_t moving = 0, rotating = 0, vanishing = 0, triggered = 0, retain = 0, gems = 0, largest = 0;
  // The counts are summed over all these levels, so no single level has to use every feature.
  for (int n = 40; n <= levelgen::COMMON_LEVEL_COUNT; ++n) {
    const auto& layout = Find(LevelFileNames::COMMON, n).layout;
    // Obstacle indices run from 0 to the count minus one, so the count itself stands for no
    // trigger. In a level of 50 obstacles, a trigger of 50 means none.
    size_t none = layout.ObstacleCount();
    moving += layout.moving.size();
    rotating += layout.rotating.size();
    vanishing += layout.vanishing.size();
    retain += layout.retainRotationGroups.size();
    gems += layout.gemRows.size();
    largest = std::max(largest, none);
    for (const auto& r : layout.moving) triggered += r.trigger != none;
    for (const auto& r : layout.vanishing) triggered += r.trigger != none;
  }
  EXPECT_GT(moving, 0u);
  EXPECT_GT(rotating, 0u);
  EXPECT_GT(vanishing, 0u);
  EXPECT_GT(triggered, 0u);
  EXPECT_GT(retain, 0u);
  EXPECT_GT(gems, 0u);
  EXPECT_GE(largest, 800u) << "the benchmark level";
}

// A level past the last one is played from its far end: every triggered piece must still start
// before the ball reaches it, so its trigger reaches past the piece on both sides by at least the
// ball's radius (the trigger fires as the ball's front enters it).
TEST(GeneratedLevels, TriggersAreMetBeforeTheirPiecesFromEitherEnd) {
  size_t checked = 0;
  for (const Generated& level : AllGenerated()) {
    SCOPED_TRACE(NameOf(level.id));
    const gameplay::LevelLayout& layout = level.layout;
    // Moving, rotating and vanishing entries name obstacles by one running index over all groups.
    // Flattening the groups in order rebuilds that numbering: with groups of 3 and 4 pieces, index
    // 3 is the first piece of the second group. Another order would pair pieces with the wrong
    // boxes.
    std::vector<levelgen::ObstacleBox> boxes;
    for (const auto& group : layout.groups)
      for (glm::vec2 position : group.positions) boxes.push_back(levelgen::WorldBoxOf(group, position));
    auto check = [&](uint16_t piece, uint16_t trigger) {
      if (trigger >= boxes.size()) return;  // starts by itself
      const levelgen::ObstacleBox& volume = boxes[trigger];
      // If the radius were 0.5, a piece from z 20 to 21 would need a trigger covering at least
      // 19.5 to 21.5.
      EXPECT_LE(volume.min.z, boxes[piece].min.z - levelgen::BALL_RADIUS) << "piece #" << piece;
      EXPECT_GE(volume.max.z, boxes[piece].max.z + levelgen::BALL_RADIUS) << "piece #" << piece;
      ++checked;
    };
    for (const auto& r : layout.moving) check(r.obstacle, r.trigger);
    for (const auto& r : layout.rotating) check(r.obstacle, r.trigger);
    for (const auto& r : layout.vanishing) check(r.obstacle, r.trigger);
  }
  // Guards against passing because no level had a triggered piece to check.
  EXPECT_GT(checked, 0u);
}

// First-colour pieces are knocked aside by the ball, so a bonus level made of nothing else cannot
// end the run, and each one must offer gems.
TEST(GeneratedLevels, BonusLevelsHoldNothingFatal) {
  for (int n = 1; n <= levelgen::BONUS_LEVEL_COUNT; ++n) {
    const auto& layout = Find(LevelFileNames::BONUS, n).layout;
    EXPECT_FALSE(layout.gemRows.empty());
    for (const auto& group : layout.groups)
      EXPECT_EQ(gameplay::LevelUtils::ConvertByteToColor(group.typeByte), gameplay::ObstacleColor::FIRST);
  }
}

// The headings are matched as plain text, so rewording the dump means changing this list. The
// chosen level has to contain a triggered piece for the last heading to appear.
TEST(GeneratedLevels, DumpListsEverySection) {
  std::string dump = levelgen::DumpLevel(Find(LevelFileNames::CHALLENGE, 15).layout);
  for (const char* heading : {"corridor open", "Group0: type", "gem rows", "orientation-keeping groups", "moving",
                              "rotating", "vanishing", "trigger #"})
    EXPECT_NE(dump.find(heading), std::string::npos) << heading;
}

// The config is edited apart from the generator, so a changed level count has to be made in both
// places.
TEST(ProgressionConfigAsset, CountsTheGeneratedLevels) {
  nlohmann::json config = engine::ReadJsonFile(std::string(SOURCE_ASSET_DIR) + "/config/ProgressionConfig.json");
  EXPECT_EQ(config["commonLevelCount"].get<int>(), levelgen::COMMON_LEVEL_COUNT);
  EXPECT_EQ(config["bonusLevelCount"].get<int>(), levelgen::BONUS_LEVEL_COUNT);
  EXPECT_EQ(config["uniqueLevels"].size(), static_cast<size_t>(levelgen::UNIQUE_LEVEL_COUNT));
  EXPECT_LT(config["uniqueLevels"].size(), static_cast<size_t>(levelgen::COMMON_LEVEL_COUNT))
      << "the endless order needs a repeatable level";
}

}  // namespace
