// Plays the game headless from a prepared data folder (level 20, a first start of the wheel) into
// the prize wheel and keeps a picture of it ready, turning and after the win under the build
// folder ("menu-screenshots/"), for a person to look at. The replay's spin pays: after it the
// wheel's file lists one won sector and the gems file holds what it paid.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
  const char* name;
  int frames;
  int32_t wonSectors;
};
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

std::vector<uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t at) {
  if (bytes.size() < at + 4) return -1;
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return static_cast<int32_t>(value);
}

class RouletteScreenshots : public testing::TestWithParam<Shot> {};

TEST_P(RouletteScreenshots, AreWrittenReadyTurningAndWon) {
  const Shot& shot = GetParam();
  fs::path out = fs::path(ASSET_DIR).parent_path() / "menu-screenshots";
  fs::create_directories(out);
  fs::path dataDir = fs::temp_directory_path() / ("tumbleball-roulette-" + std::string(shot.name) + "-" +
                                                  std::to_string(getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir / "Saves");
  std::ofstream(dataDir / "Saves" / "progress.bin", std::ios::binary).write("\0\0\0\0\x14\0\0\0\0\0\0\0\x01\0\0\0", 16);

  fs::path picture = out / ("Roulette" + std::string(shot.name) + ".png");
  fs::remove(picture);
  std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames",
                                   std::to_string(shot.frames), "--data-dir", dataDir.string(), "--screenshot",
                                   picture.string(), "--seed", "7", "--clock", testing_support::REPLAY_CLOCK, "--replay",
                                   testing_support::ReplayFile("RouletteSpin.txt").string()};
  EXPECT_EQ(testing_support::RunGame(args), 0);
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_GT(fs::file_size(picture), 1000u);
  // version, ticks, the period count, the number of won sectors
  std::vector<uint8_t> wheel = Read(dataDir / "Saves" / "roulette.bin");
  EXPECT_EQ(IntAt(wheel, 16), shot.wonSectors);
  EXPECT_EQ(IntAt(wheel, 12), shot.wonSectors) << "the free spin moves the period count on with its sector";
  if (shot.wonSectors > 0) {
    EXPECT_GT(IntAt(Read(dataDir / "Saves" / "gems.bin"), 4), 0);
  }
  fs::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Screens, RouletteScreenshots,
                         testing::Values(Shot{"Ready", 215, 0}, Shot{"Turning", 300, 0}, Shot{"Won", 600, 1}),
                         [](const testing::TestParamInfo<Shot>& info) { return info.param.name; });

}  // namespace
