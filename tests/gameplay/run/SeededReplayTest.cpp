// A recorded run replayed headless with a seed for the shared random source: the random gems, the
// key draw and the ball's starting orientation come out the same, so the run ends with the same
// score, gems and keys each time and plays the same sounds and vibrations (gem buzzes, key chime,
// praise chain) in the same order. An orientation drawn elsewhere changed the knocks, and so the
// score, by a point or two. Two runs: the first level won by rolling straight, and the densest
// level steered by a weaving finger into many knocks until it fails.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sound and vibration lines of the log, in order.
std::vector<std::string> FeedbackLines(const fs::path& log) {
  std::ifstream file(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    if (line.find("Sound: ") != std::string::npos || line.find("Vibration: ") != std::string::npos)
      lines.push_back(line);
  return lines;
}

struct Outcome {
  std::vector<char> score, gems, keys;
  std::vector<std::string> feedback;
};

struct RecordedRun {
  const char* replay;
  int frames;
  int level;  // where the replayed input has to take the run
};

bool LogHas(const fs::path& log, const std::string& text) {
  std::ifstream file(log);
  for (std::string line; std::getline(file, line);)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class SeededReplay : public testing::TestWithParam<RecordedRun> {
 protected:
  void SetUp() override { dataDir_ = fs::temp_directory_path() / ("tumbleball-seeded-" + std::to_string(getpid())); }
  void TearDown() override { fs::remove_all(dataDir_); }

  Outcome Replay(int seed) {
    fs::remove_all(dataDir_);
    const RecordedRun& run = GetParam();
    int status = testing_support::RunGame({testing_support::GameExecutable().string(), "--headless", "--frames",
                                           std::to_string(run.frames), "--seed", std::to_string(seed), "--clock",
                                           testing_support::REPLAY_CLOCK, "--data-dir",
                                           dataDir_.string(), "--replay", testing_support::ReplayFile(run.replay).string()});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(LogHas(dataDir_ / "log.txt", "Game scene start " + std::to_string(run.level)));
    fs::path saves = dataDir_ / "Saves";
    return {FileBytes(saves / "score.bin"), FileBytes(saves / "gems.bin"), FileBytes(saves / "chestroom.bin"),
            FeedbackLines(dataDir_ / "log.txt")};
  }

  fs::path dataDir_;
};

TEST_P(SeededReplay, TheSameSeedEndsWithTheSameScoreGemsAndKeys) {
  Outcome first = Replay(11);
  Outcome second = Replay(11);
  ASSERT_FALSE(first.score.empty());
  ASSERT_FALSE(first.gems.empty());
  ASSERT_FALSE(first.keys.empty());
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.gems, second.gems);
  EXPECT_EQ(first.keys, second.keys);
  EXPECT_EQ(first.feedback, second.feedback);
  EXPECT_FALSE(first.feedback.empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, SeededReplay,
                         testing::Values(RecordedRun{"WinLevel1.txt", 1800, 1}, RecordedRun{"WeaveLevel80.txt", 3400, 80}),
                         [](const testing::TestParamInfo<RecordedRun>& info) {
                           std::string name = info.param.replay;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
