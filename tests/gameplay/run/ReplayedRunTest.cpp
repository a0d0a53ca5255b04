// The recorded runs under tests/data/replays, replayed headless by the game: each ends the same
// way every time. The outcome is read from the level sequence's save file: a win moves it to the
// next level, a fail keeps the level and records the best progress reached in it. Headless, the
// sounds and vibrations of the outcome are written to the log, in the order they happened.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct ReplayCase {
  const char* name;
  const char* file;
  int frames;
  int32_t levelAfter;
  int32_t bestProgressPercent;
  std::vector<std::string> outcomeLog;  // these lines appear in the log in this order
};
void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

struct LevelProgress {
  int32_t commonLevelNumber = 0;
  int32_t bestProgressPercent = 0;
};

const char* const WIN_WAVEFORM =
    "[message] Vibration: waveform 0 ms at 0, 40 ms at 255, 410 ms at 0, 40 ms at 255, 635 ms at 0, 40 ms at 255, "
    "110 ms at 0, 40 ms at 255, 110 ms at 0, 40 ms at 255";

// Whether `lines` holds every one of `expected`, in that order.
bool ContainsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  auto at = lines.begin();
  for (const std::string& line : expected) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) return false;
    ++at;
  }
  return true;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// "progress.bin": an int32 version, the common level number, its best progress, the bonus level.
LevelProgress ReadProgress(const fs::path& dataDir) {
  std::ifstream file(dataDir / "Saves" / "progress.bin", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  LevelProgress progress;
  if (bytes.size() < 12) return progress;
  std::memcpy(&progress.commonLevelNumber, bytes.data() + 4, 4);
  std::memcpy(&progress.bestProgressPercent, bytes.data() + 8, 4);
  return progress;
}

class ReplayedRun : public testing::TestWithParam<ReplayCase> {
 protected:
  void SetUp() override {
    dataDir_ = fs::temp_directory_path() / ("tumbleball-replay-" + std::to_string(getpid()));
    fs::remove_all(dataDir_);
  }
  void TearDown() override { fs::remove_all(dataDir_); }

  LevelProgress Replay(const ReplayCase& c) {
    fs::remove_all(dataDir_);
    int status = testing_support::RunGame({testing_support::GameExecutable().string(), "--headless", "--frames",
                                           std::to_string(c.frames), "--data-dir", dataDir_.string(), "--replay",
                                           testing_support::ReplayFile(c.file).string()});
    EXPECT_EQ(status, 0);
    return ReadProgress(dataDir_);
  }

  fs::path dataDir_;
};

TEST_P(ReplayedRun, EndsTheSameWayEveryTime) {
  const ReplayCase& c = GetParam();
  for (int run = 0; run < 2; ++run) {
    LevelProgress progress = Replay(c);
    EXPECT_EQ(progress.commonLevelNumber, c.levelAfter) << "run " << run;
    EXPECT_EQ(progress.bestProgressPercent, c.bestProgressPercent) << "run " << run;
    EXPECT_TRUE(ContainsInOrder(ReadLines(dataDir_ / "log.txt"), c.outcomeLog)) << "run " << run;
  }
}

// The fail replay skips to level 3 with the next-level shortcut, then steers into a second-colour cube.
// The restart replay taps level 2 at frame 1030: a straight roll through it cannot end by frame 1830,
// so a win by then would be a ball left at the old finish.
INSTANTIATE_TEST_SUITE_P(Run, ReplayedRun,
                         testing::Values(ReplayCase{"WinOfLevel1", "WinLevel1.txt", 1800, 2, 0,
                                                    {"[message] Sound: sounds/default/win.wav",
                                                     "[message] Sound: sounds/default/confetti-burst.wav", WIN_WAVEFORM}},
                                         // Next on the win menu restarts the game scene into level 2.
                                         ReplayCase{"WinThenNextIntoLevel2", "WinThenNext.txt", 1300, 2, 0,
                                                    {"[message] Sound: sounds/default/win.wav",
                                                     "[message] Game scene start 2"}},
                                         // The run's fail listener vibrates; the sound follows all listeners.
                                         ReplayCase{"FailInLevel3", "FailLevel3.txt", 1600, 3, 15,
                                                    {"[message] Vibration: 30 ms at 127",
                                                     "[message] Sound: sounds/default/fail.wav"}},
                                         ReplayCase{"RestartAfterAWinStartsLevel2", "RestartAfterWin.txt", 1830, 2, 0,
                                                    {"[message] Sound: sounds/default/win.wav"}},
                                         ReplayCase{"RestartAfterAWinThenLevel2Won", "RestartAfterWin.txt", 2100, 3, 0,
                                                    {"[message] Sound: sounds/default/win.wav",
                                                     "[message] Sound: sounds/default/win.wav"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
