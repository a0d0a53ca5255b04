// Plays the game headless into each menu and keeps a picture of it under the build folder
// ("menu-screenshots/"), for a person to look at.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// The frame count picks the moment of the picture: WinLevel1.txt serves both InGame at 400 frames
// and WinMenu at 1000.
struct Shot {
  const char* name;
  const char* replay;  // empty: no input
  int frames;
};
// gtest finds this by argument type and prints the name in its messages instead of the struct's
// raw bytes.
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class MenuScreenshots : public testing::TestWithParam<Shot> {};

TEST_P(MenuScreenshots, AreWrittenForEveryMenu) {
  const Shot& shot = GetParam();
  fs::path out = fs::path(ASSET_DIR).parent_path() / "menu-screenshots";
  fs::create_directories(out);
  // The process id keeps test processes running at the same time out of each other's folder, and
  // clearing it first means no saves left by an earlier run are read.
  fs::path dataDir = fs::temp_directory_path() / ("tumbleball-shot-" + std::string(shot.name) + "-" + std::to_string(getpid()));
  fs::remove_all(dataDir);
  fs::path picture = out / (std::string(shot.name) + ".png");
  // Without this, a picture kept from an earlier run would satisfy the exists check below.
  fs::remove(picture);
  std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames", std::to_string(shot.frames),
                                   "--data-dir", dataDir.string(), "--screenshot", picture.string()};
  if (*shot.replay) {
    args.push_back("--replay");
    args.push_back(testing_support::ReplayFile(shot.replay).string());
  }
  EXPECT_EQ(testing_support::RunGame(args), 0);
  fs::remove_all(dataDir);
  // An ASSERT, because file_size throws when the file is missing.
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_GT(fs::file_size(picture), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuScreenshots,
                         testing::Values(Shot{"StartMenu", "", 120}, Shot{"Settings", "OpenSettings.txt", 200},
                                         Shot{"InGame", "WinLevel1.txt", 400}, Shot{"WinMenu", "WinLevel1.txt", 1000},
                                         Shot{"FailMenu", "FailLevel3.txt", 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
