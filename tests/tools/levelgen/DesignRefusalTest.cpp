// Which designs the level tool refuses to ship: a finish past the longest track the floor carries
// (obstacles and gems both count towards the length), or no corridor through the level.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/levelgen/core/CorridorCheck.h"
#include "tools/levelgen/core/LevelDesigner.h"
#include "tools/levelgen/core/LevelSketch.h"

using gameplay::ObstacleColor;
using gameplay::ObstacleType;
using gameplay::TrackExtent::MAX_TRACK_LENGTH;
using levelgen::LevelSketch;

namespace {

// Unit cubes reach 0.5 each way: the first at z = 0 makes the level's depth (far z + 1).
void CubeAt(LevelSketch& sketch, float z, ObstacleColor color = ObstacleColor::FIRST) {
  sketch.Add({ObstacleType::PRIMITIVE_CUBE, color, glm::vec3(0), glm::vec3(1), 1}, {{0, z}});
}
// Track length = 6 + depth + 6, so a far cube at this z puts the finish exactly at the limit.
constexpr float FAR_CUBE_AT_LIMIT = MAX_TRACK_LENGTH - 13;

struct RefusalCase {
  const char* name;
  std::function<void(LevelSketch&)> build;
  const char* refusal;  // part of the reason, or null when the design ships
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DesignRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DesignRefusal, ShipsOnlyLevelsThatFitTheTrackAndLeaveACorridor) {
  LevelSketch sketch;
  CubeAt(sketch, 0);
  GetParam().build(sketch);
  std::optional<std::string> refusal = levelgen::RefusalOf(sketch.Finish());
  if (!GetParam().refusal) {
    EXPECT_FALSE(refusal) << *refusal;
    return;
  }
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find(GetParam().refusal), std::string::npos) << *refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignRefusal,
    ::testing::Values(
        RefusalCase{"FinishAtTheLimit", [](LevelSketch& s) { CubeAt(s, FAR_CUBE_AT_LIMIT); }, nullptr},
        RefusalCase{"FinishPastTheLimit", [](LevelSketch& s) { CubeAt(s, FAR_CUBE_AT_LIMIT + 0.5f); },
                    "longer than the 220 the floor carries"},
        RefusalCase{"GemsPastTheLimit",
                    [](LevelSketch& s) { s.AddGemRow(0.5f, {{0, FAR_CUBE_AT_LIMIT + 1}}); }, "the floor carries"},
        RefusalCase{"NoCorridor",
                    [](LevelSketch& s) {
                      std::vector<glm::vec2> wall;
                      for (float x = -4.5f; x <= 4.5f; x += 1) wall.push_back({x, 10});
                      s.Add({ObstacleType::PRIMITIVE_CUBE, ObstacleColor::SECOND, glm::vec3(0), glm::vec3(1), 1}, wall);
                    },
                    "no corridor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrackLength, IsTheLevelsDepthWithTheTrackBeforeAndAfterIt) {
  LevelSketch sketch;
  CubeAt(sketch, 0);
  CubeAt(sketch, 30);
  EXPECT_NEAR(levelgen::TrackLengthOf(sketch.Finish()), 6 + 31 + 6, 1e-4f);
}

}  // namespace
