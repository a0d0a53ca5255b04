// Plays the game headless from the prepared data folder of a player at level 20 (tests/data/daily),
// where the start menu's reward and missions buttons are open: each replay presses one button and
// the picture of its screen is kept under the build folder ("menu-screenshots/") for a person to
// look at; the files show that the screen opened and, for the claim, what it paid.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct Press {
  const char* name;
  const char* replay;
  int frames;
};
void PrintTo(const Press& run, std::ostream* out) { *out << run.name; }

std::vector<uint8_t> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  if (bytes.size() < offset + 4) return -1;
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<int32_t>(value);
}

class DailyScreens : public testing::TestWithParam<Press> {
 protected:
  // The game's files after the replay; the picture is kept.
  fs::path Play(const Press& run) {
    fs::path out = fs::path(ASSET_DIR).parent_path() / "menu-screenshots";
    fs::create_directories(out);
    dataDir_ = fs::temp_directory_path() / ("tumbleball-daily-" + std::string(run.name) + "-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
    fs::copy(fs::path(TEST_DATA_DIR) / "daily", dataDir_, fs::copy_options::recursive);
    fs::path picture = out / (std::string(run.name) + ".png");
    fs::remove(picture);
    std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames",
                                     std::to_string(run.frames), "--data-dir", dataDir_.string(), "--screenshot",
                                     picture.string(), "--replay", testing_support::ReplayFile(run.replay).string()};
    EXPECT_EQ(testing_support::RunGame(args), 0);
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0, 1000u);
    return dataDir_ / "Saves";
  }
  void TearDown() override { fs::remove_all(dataDir_); }
  fs::path dataDir_;
};

TEST_P(DailyScreens, EachButtonOpensItsScreen) {
  const Press& run = GetParam();
  fs::path saves = Play(run);
  std::vector<uint8_t> missions = Bytes(saves / "daily-missions.bin");
  std::vector<uint8_t> reward = Bytes(saves / "daily-reward.bin");
  // Version, due instant (8 bytes), normal mission count, flag, series, four pairs, last seen.
  const int32_t series = IntAt(missions, 17);
  const int32_t lastSeen = IntAt(missions, 21 + 4 * 5);
  if (std::string(run.name) == "DailyMissions") {
    EXPECT_EQ(lastSeen, series) << "the screen marked the series seen";
  } else {
    EXPECT_EQ(lastSeen, 0) << "the missions screen never opened";
  }
  if (std::string(run.name) == "DailyRewardClaimed") {
    EXPECT_EQ(IntAt(reward, 12), 1) << "the first day was claimed";
    EXPECT_EQ(IntAt(Bytes(saves / "gems.bin"), 4), 50) << "and paid its gems";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DailyScreens,
                         testing::Values(Press{"DailyReward", "DailyRewardOpen.txt", 260},
                                         Press{"DailyRewardClaimed", "DailyRewardClaim.txt", 320},
                                         Press{"DailyMissions", "DailyMissionsOpen.txt", 280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
