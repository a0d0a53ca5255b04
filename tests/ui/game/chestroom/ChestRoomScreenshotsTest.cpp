// Plays the game headless from a data folder with three keys: level 1 won, the win menu's offer
// taken, chests tapped (tests/data/replays/ChestRoomVisit.txt). Keeps pictures of the chests
// appearing, three opened and the refill offer under the build folder ("menu-screenshots/") for
// a person to look at, and checks what the visit left in the save files.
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

struct Shot {
  const char* name;
  int frames;
  int32_t keysLeft;
};
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

std::vector<uint8_t> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
int32_t SecondInt(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 8) return -1;
  return static_cast<int32_t>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24);
}

class ChestRoomScreenshots : public testing::TestWithParam<Shot> {};

TEST_P(ChestRoomScreenshots, AreWrittenAlongAVisit) {
  const Shot& shot = GetParam();
  fs::path out = fs::path(ASSET_DIR).parent_path() / "menu-screenshots";
  fs::create_directories(out);
  fs::path dataDir = fs::temp_directory_path() / ("tumbleball-chestroom-" + std::string(shot.name) + "-" +
                                                  std::to_string(getpid()));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir / "Saves");
  std::ofstream(dataDir / "Saves" / "chestroom.bin", std::ios::binary).write("\0\0\0\0\3\0\0\0", 8);

  fs::path picture = out / ("ChestRoom" + std::string(shot.name) + ".png");
  fs::remove(picture);
  std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames",
                                   std::to_string(shot.frames), "--data-dir", dataDir.string(), "--seed", "11",
                                   "--clock", testing_support::REPLAY_CLOCK,
                                   "--screenshot", picture.string(), "--replay",
                                   testing_support::ReplayFile("ChestRoomVisit.txt").string()};
  EXPECT_EQ(testing_support::RunGame(args), 0);
  EXPECT_EQ(SecondInt(Read(dataDir / "Saves" / "chestroom.bin")), shot.keysLeft);
  if (shot.keysLeft == 0) {
    EXPECT_GT(SecondInt(Read(dataDir / "Saves" / "gems.bin")), 20) << "three chests paid";
  }
  fs::remove_all(dataDir);
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_GT(fs::file_size(picture), 1000u);
}

INSTANTIATE_TEST_SUITE_P(Visit, ChestRoomScreenshots,
                         testing::Values(Shot{"Appearing", 945, 3}, Shot{"ThreeOpened", 1240, 0},
                                         Shot{"RefillOffer", 1420, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
