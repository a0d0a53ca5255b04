/*
 * Builds small levels from cubes and checks whether the corridor check finds a way through for the
 * ball. Each case adds its pieces to a sketch that already holds one far cube, and the finished
 * layout goes to CheckCorridor. The cases vary the colour, gap, height, type and rotation of what
 * stands in the way. A level reported closed must also say at which z it is blocked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/levelgen/core/CorridorCheck.h"
#include "tools/levelgen/core/LevelSketch.h"

using gameplay::ObstacleColor;
using gameplay::ObstacleType;
using levelgen::LevelSketch;
using levelgen::PieceStyle;

namespace {

// A wall of unit cubes across the track at z = 10, leaving out [gapFrom, gapTo].
void Wall(LevelSketch& sketch, ObstacleColor color, float gapFrom, float gapTo, std::optional<float> y = std::nullopt,
          ObstacleType type = ObstacleType::PRIMITIVE_CUBE) {
  // A cube is kept when it lies wholly outside the gap; touching its edge is allowed. For the gap
  // 0 to 1 the cube at 0.5 is dropped and those at -0.5 and 1.5 stay. A gap of 9 to 9 lies beyond
  // the last cube, so all ten stay and the wall is full.
  std::vector<glm::vec2> positions;
  for (float x = -4.5f; x <= 4.5f; x += 1.0f)
    if (x + 0.5f <= gapFrom || x - 0.5f >= gapTo) positions.push_back({x, 10});
  sketch.Add({type, color, glm::vec3(0), glm::vec3(1), 1}, positions, y);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct CorridorCase {
  const char* name;
  std::function<void(LevelSketch&)> build;
  bool open;
};

void PrintTo(const CorridorCase& c, std::ostream* os) { *os << c.name; }

class Corridor : public ::testing::TestWithParam<CorridorCase> {};

TEST_P(Corridor, IsOpenOnlyWhenTheBallFitsThrough) {
  LevelSketch sketch;
  // A knockable cube far down the track gives the level length even when the case adds nothing.
  sketch.Add({ObstacleType::PRIMITIVE_CUBE, ObstacleColor::FIRST, glm::vec3(0), glm::vec3(1), 1}, {{0, 30}});
  GetParam().build(sketch);
  levelgen::CorridorResult result = levelgen::CheckCorridor(sketch.Finish());
  EXPECT_EQ(result.open, GetParam().open) << result.reason;
  if (!result.open) {
    EXPECT_NE(result.reason.find("z = "), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Corridor,
    ::testing::Values(
        CorridorCase{"NothingInTheWay", [](LevelSketch&) {}, true},
        CorridorCase{"FullSecondColourWall", [](LevelSketch& s) { Wall(s, ObstacleColor::SECOND, 9, 9); }, false},
        CorridorCase{"FirstColourWallIsKnockedAside", [](LevelSketch& s) { Wall(s, ObstacleColor::FIRST, 9, 9); }, true},
        CorridorCase{"GapOfTwoUnits", [](LevelSketch& s) { Wall(s, ObstacleColor::SECOND, -1, 1); }, true},
        CorridorCase{"GapOfOneUnitIsNotWiderThanTheBall", [](LevelSketch& s) { Wall(s, ObstacleColor::SECOND, 0, 1); },
                     false},
        CorridorCase{"GapAtTheWall", [](LevelSketch& s) { Wall(s, ObstacleColor::SECOND, 3, 5); }, true},
        CorridorCase{"WallAboveTheBall", [](LevelSketch& s) { Wall(s, ObstacleColor::SECOND, 9, 9, 2.0f); }, true},
        CorridorCase{"InvisibleWallOfEitherColourBlocks",
                     [](LevelSketch& s) { Wall(s, ObstacleColor::FIRST, 9, 9, std::nullopt, ObstacleType::PRIMITIVE_CUBE_FADED); },
                     false},
        CorridorCase{"TriggerVolumeNeverBlocks",
                     [](LevelSketch& s) { Wall(s, ObstacleColor::SECOND, 9, 9, std::nullopt, ObstacleType::TRIGGER); }, true},
        CorridorCase{"TwoWallsWithGapsThatDoNotLineUp",
                     [](LevelSketch& s) {
                       // This leaves x -5 to -3 free at z = 10, while the row at z = 14 leaves 3
                       // to 5. The ball has the 3 units between z 10.5 and 13.5 to cross over.
                       Wall(s, ObstacleColor::SECOND, -5, -3);
                       s.Add({ObstacleType::PRIMITIVE_CUBE, ObstacleColor::SECOND, glm::vec3(0), glm::vec3(1), 1},
                             {{-3.5f, 14}, {-4.5f, 14}, {-2.5f, 14}, {-1.5f, 14}, {-0.5f, 14}, {0.5f, 14}, {1.5f, 14},
                              {2.5f, 14}});
                     },
                     true},
        CorridorCase{"TurnedBarAcrossTheTrack",
                     [](LevelSketch& s) {
                       // The bar is 10 long in z; the quarter turn about y lays it across x from
                       // -5 to 5.
                       s.Add({ObstacleType::PRIMITIVE_CUBE, ObstacleColor::SECOND, glm::vec3(0, 90, 0), glm::vec3(1, 1, 10), 1},
                             {{0, 10}});
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
