// Every shipped level's recorded winning input, replayed headless through the real game, wins
// again: a change to physics, the ball, the camera or the content that breaks a level fails here
// and names it. The recordings come from `autoplay --out tests/data/replays/levels`; a level the
// autoplayer could not win is listed in not-won.txt there and has no recording to replay.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/autoplay/core/LevelChoice.h"
#include "tools/autoplay/core/Tryout.h"

#ifndef REPLAY_LEVEL_STRIDE
#define REPLAY_LEVEL_STRIDE 1
#endif
// The recordings win in the optimised build they were made in. The checked build's runs take
// another course on the busier levels, so there a replay only has to play its level to an end.
#ifndef REPLAY_EXPECTS_WIN
#define REPLAY_EXPECTS_WIN 1
#endif

namespace autoplay {
void PrintTo(const LevelChoice& level, std::ostream* out) { *out << level.Name(); }
}  // namespace autoplay

namespace {

namespace fs = std::filesystem;

const fs::path RECORDINGS = fs::path(TEST_DATA_DIR) / "replays" / "levels";

// Every REPLAY_LEVEL_STRIDE-th shipped level: all of them but in the slow checked build.
std::vector<autoplay::LevelChoice> ReplayedLevels() {
  std::vector<autoplay::LevelChoice> all = autoplay::ShippedLevels(), chosen;
  for (size_t i = 0; i < all.size(); i += REPLAY_LEVEL_STRIDE) chosen.push_back(all[i]);
  return chosen;
}

std::set<std::string> NotWon() {
  std::ifstream file(RECORDINGS / "not-won.txt");
  std::set<std::string> names;
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) names.insert(line);
  return names;
}

class LevelReplay : public testing::TestWithParam<autoplay::LevelChoice> {};

TEST_P(LevelReplay, WinsAgain) {
  const autoplay::LevelChoice& level = GetParam();
  fs::path recording = RECORDINGS / (level.Name() + ".txt");
  if (!fs::exists(recording) && NotWon().contains(level.Name())) GTEST_SKIP() << level.Name() << " is listed as not won";
  ASSERT_TRUE(fs::exists(recording)) << "no recording of " << level.Name()
                                     << "; regenerate it with autoplay --out tests/data/replays/levels --levels "
                                     << level.Name();

  autoplay::TrySetup replay;
  replay.level = level;
  replay.assetDir = ASSET_DIR;
  replay.dataDir = autoplay::ScratchDir() / ("tumbleball-replay-" + level.Name() + "-" + std::to_string(getpid()));
  replay.recording = recording;
  autoplay::TryResult result = autoplay::RunTry(replay);
  using Outcome = autoplay::TryResult::Outcome;
  bool ended = REPLAY_EXPECTS_WIN ? result.outcome == Outcome::WON
                                  : result.outcome == Outcome::WON || result.outcome == Outcome::FAILED;
  EXPECT_TRUE(ended) << level.Name() << " " << autoplay::OutcomeName(result.outcome) << " at frame " << result.endFrame
                     << ", z " << result.ballZ << " of " << result.trackLength;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelReplay, testing::ValuesIn(ReplayedLevels()),
                         [](const testing::TestParamInfo<autoplay::LevelChoice>& info) {
                           std::string name = info.param.Name();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
