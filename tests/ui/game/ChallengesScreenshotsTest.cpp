// Plays the game headless into the challenges screen over prepared save files and keeps a picture
// of the list, both boxes and a challenge's start panel under the build folder
// ("menu-screenshots/"), for a person to look at.
#include <unistd.h>

#include <array>
#include <cstdint>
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
  int32_t finished;  // challenges 1 .. finished are done, their videos watched
  const char* replay;
  // How long the game runs; it has to cover the replay's taps and the panels' movements after
  // them, so longer replays need more.
  int frames;
};
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the game process starts.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Writes each value as four bytes, lowest first, whatever the machine's own order: 20 becomes 20,
// 0, 0, 0. The cast to unsigned keeps the shift free of sign bits.
std::vector<uint8_t> Ints(std::initializer_list<int32_t> values) {
  std::vector<uint8_t> bytes;
  for (int32_t value : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  return bytes;
}

class ChallengesScreenshots : public testing::TestWithParam<Shot> {};

TEST_P(ChallengesScreenshots, AreWrittenForTheScreenItsBoxesAndTheStartPanel) {
  const Shot& shot = GetParam();
  fs::path out = fs::path(ASSET_DIR).parent_path() / "menu-screenshots";
  fs::create_directories(out);
  // Shot name and process id keep parallel runs from sharing save files.
  fs::path dataDir = fs::temp_directory_path() / ("tumbleball-challenges-" + std::string(shot.name) + "-" +
                                                  std::to_string(getpid()));
  // Clears what an earlier run with the same process id may have left.
  fs::remove_all(dataDir);
  fs::create_directories(dataDir / "Saves");
  // Level 20, where the challenges button is open; the challenges file in its version 1.
  Write(dataDir / "Saves" / "progress.bin", Ints({0, 20, 0, 1}));
  std::vector<uint8_t> challenges = Ints({1, 15});
  // Both flags go together: with 2 finished the flags start 1, 1, 1, 1 and the rest are 0.
  for (int32_t i = 0; i < 15; ++i) {
    challenges.push_back(i < shot.finished);
    challenges.push_back(i < shot.finished);
  }
  challenges.push_back(shot.finished > 0);
  Write(dataDir / "Saves" / "challenges.bin", challenges);

  fs::path picture = out / ("Challenges" + std::string(shot.name) + ".png");
  // A picture from an earlier run would satisfy the checks below even if the game wrote none.
  fs::remove(picture);
  std::vector<std::string> args = {testing_support::GameExecutable().string(), "--headless", "--frames",
                                   std::to_string(shot.frames), "--data-dir", dataDir.string(), "--screenshot",
                                   picture.string(), "--replay", testing_support::ReplayFile(shot.replay).string()};
  // EXPECT lets the test go on after a failed run, so the data folder is still removed.
  EXPECT_EQ(testing_support::RunGame(args), 0);
  fs::remove_all(dataDir);
  ASSERT_TRUE(fs::exists(picture));
  // Rules out an empty or cut-off file; what the picture shows is left to the person looking.
  EXPECT_GT(fs::file_size(picture), 1000u);
}

// The first three shots share one replay and differ only in the save file. The video box needs
// exactly two finished, which leaves the third challenge waiting for its video.
INSTANTIATE_TEST_SUITE_P(
    Screens, ChallengesScreenshots,
    testing::Values(Shot{"Fresh", 0, "ChallengesOpen.txt", 260}, Shot{"TwoFinished", 2, "ChallengesOpen.txt", 260},
                    Shot{"AllFinished", 15, "ChallengesOpen.txt", 260},
                    Shot{"ChallengeBox", 2, "ChallengesOpenFirst.txt", 330},
                    Shot{"VideoBox", 2, "ChallengesOpenThird.txt", 330},
                    Shot{"StartPanel", 2, "ChallengesStartFirst.txt", 480}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
