#pragma once
// Plays a level until a try wins or the tries run out. The first try steers with the pilot's
// usual style; each later one replays the furthest try so far up to a while before it failed,
// then steers on in a style drawn from the seed, going back further each time the same spot
// stops it again. Every try runs from the level's start, so the winning input is a recording.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/autoplay/core/Tryout.h"

namespace autoplay {

struct SearchSettings {
  int maxTries = 30;
  int seed = 1;
  std::filesystem::path assetDir;
  std::filesystem::path workDir;  // the tries' data folders
  bool seekKnocks = false;         // TrySetup's, for every try
  std::vector<TimedEvent> leadIn;  // TrySetup's, for every try
};

struct SearchResult {
  bool won = false;
  int tries = 0;
  TryResult best;  // the win, or the try that got furthest
  std::string Describe(const LevelChoice& level) const;
};

SearchResult SearchLevel(const LevelChoice& level, const SearchSettings& settings);

}  // namespace autoplay
