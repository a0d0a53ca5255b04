// The autoplayer on hand-made levels, played through the real game from a copy of the packed
// assets whose first level is replaced: a full-width wall of the second colour is reported
// unwinnable once the tries run out, and a wall with one narrow gap is won through the gap, with
// a recording that wins again when replayed.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/level/LevelFileNames.h"
#include "gameplay/level/TrackExtent.h"
#include "tools/autoplay/core/LevelSearch.h"
#include "tools/levelgen/core/LevelFileWriter.h"
#include "tools/levelgen/core/LevelSketch.h"

namespace {

namespace fs = std::filesystem;
using gameplay::ObstacleColor;
using gameplay::ObstacleType;

constexpr float WALL_Z = 12;
constexpr float CUBE = 0.5f;

// Half-unit second-colour cubes across the whole track at WALL_Z, but for those whose centre lies
// between `gapFrom` and `gapTo`.
gameplay::LevelLayout Wall(float gapFrom, float gapTo) {
  levelgen::LevelSketch sketch;
  std::vector<glm::vec2> cubes;
  for (float x = -5 + CUBE / 2; x < 5; x += CUBE)
    if (x < gapFrom || x > gapTo) cubes.push_back({x, WALL_Z});
  sketch.Add({ObstacleType::PRIMITIVE_CUBE, ObstacleColor::SECOND, glm::vec3(0), glm::vec3(CUBE), 1}, cubes);
  // The track runs from the first piece to the last: knockable cubes mark its start and end.
  sketch.Add({ObstacleType::PRIMITIVE_CUBE, ObstacleColor::FIRST, glm::vec3(0), glm::vec3(CUBE), 1},
             {{-4, 0}, {-4, WALL_Z + 8}});
  return sketch.Finish();
}

class Autoplayer : public testing::Test {
 protected:
  void SetUp() override {
    root_ = autoplay::ScratchDir() / ("tumbleball-autoplayer-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(ASSET_DIR, root_ / "assets", fs::copy_options::recursive);
    settings_.assetDir = root_ / "assets";
    settings_.workDir = root_ / "work";
    settings_.maxTries = 2;
  }
  void TearDown() override { fs::remove_all(root_); }

  void ReplaceFirstLevel(const gameplay::LevelLayout& layout) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = levelgen::PackLevel(layout, error);
    ASSERT_TRUE(bytes) << error;
    std::ofstream file(settings_.assetDir / *gameplay::LevelFileNames::GetSerializedLevelAddress(FIRST.kind, 1),
                       std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  }

  static constexpr autoplay::LevelChoice FIRST{gameplay::LevelFileNames::COMMON, 1};
  fs::path root_;
  autoplay::SearchSettings settings_;
};

TEST_F(Autoplayer, ReportsAFullWidthWallUnwinnableAfterItsTries) {
  ReplaceFirstLevel(Wall(99, 99));
  autoplay::SearchResult result = autoplay::SearchLevel(FIRST, settings_);
  EXPECT_FALSE(result.won);
  EXPECT_EQ(result.tries, settings_.maxTries);
  EXPECT_EQ(result.best.outcome, autoplay::TryResult::Outcome::FAILED);
  EXPECT_NEAR(result.best.ballZ, WALL_Z + gameplay::TrackExtent::START_OFFSET_Z, 1.5f) << "it fails at the wall";
}

TEST_F(Autoplayer, FindsTheOneNarrowGapAndItsRecordingWinsAgain) {
  // The gap is 1.5 units wide, at x 1 to 2.5: a ball of 1 has a quarter unit each side.
  ReplaceFirstLevel(Wall(1.0f, 2.5f));
  autoplay::SearchResult result = autoplay::SearchLevel(FIRST, settings_);
  ASSERT_TRUE(result.won) << result.Describe(FIRST);
  EXPECT_TRUE(std::any_of(result.best.events.begin(), result.best.events.end(), [](const autoplay::TimedEvent& e) {
    return e.event.type == engine::InputEventType::MouseMove;
  })) << "the ball was steered";

  fs::path recording = root_ / "first.txt";
  ASSERT_TRUE(autoplay::WriteRecording(recording, result.best.events));
  autoplay::TrySetup replay;
  replay.level = FIRST;
  replay.assetDir = settings_.assetDir;
  replay.dataDir = root_ / "replay";
  replay.recording = recording;
  EXPECT_EQ(autoplay::RunTry(replay).outcome, autoplay::TryResult::Outcome::WON);
}

}  // namespace
