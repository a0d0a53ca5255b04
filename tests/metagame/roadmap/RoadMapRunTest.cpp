// The road map in whole headless runs of the game from a data folder at level 11: a picture of it
// for a person to look at ("roadmap-screenshots/" under the build folder), and the press on the
// current level that leads to the start menu without starting the run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class RoadMapRun : public testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = fs::temp_directory_path() / ("tumbleball-roadmap-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
    fs::copy(fs::path(TEST_DATA_DIR) / "level11", dataDir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dataDir_); }

  int Run(int frames, std::vector<std::string> extra) {
    std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames",
                                     std::to_string(frames), "--data-dir", dataDir_.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return testing_support::RunGame(args);
  }
  Strings Progressions() const {
    Strings progress;
    std::ifstream file(dataDir_ / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      auto record = nlohmann::json::parse(line, nullptr, false);
      if (!record.is_discarded() && record["kind"] == "progression")
        progress.push_back(record["status"].get<std::string>() + " " + record["id"].get<std::string>());
    }
    return progress;
  }

  fs::path dataDir_;
};

TEST_F(RoadMapRun, TheMapAtLevel11IsPicturedForReview) {
  fs::path out = fs::path(ASSET_DIR).parent_path() / "roadmap-screenshots";
  fs::create_directories(out);
  fs::path picture = out / "Level11.png";
  fs::remove(picture);
  ASSERT_EQ(Run(150, {"--screenshot", picture.string()}), 0);
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_GT(fs::file_size(picture), 1000u);
}

TEST_F(RoadMapRun, PressingTheCurrentLevelEndsOnTheStartMenuAndTheNextTapStartsTheLevel) {
  ASSERT_EQ(Run(400, {"--replay", testing_support::ReplayFile("RoadMapPressCurrentLevel.txt").string()}), 0);
  EXPECT_EQ(Progressions(), Strings{}) << "the press that closes the map never starts the run";
  ASSERT_EQ(Run(400, {"--replay", testing_support::ReplayFile("RoadMapPressThenPlay.txt").string()}), 0);
  EXPECT_EQ(Progressions(), Strings{"start Level_0011"});
}

}  // namespace
