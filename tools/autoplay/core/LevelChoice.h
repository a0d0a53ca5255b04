#pragma once
// One level of the game as the autoplayer names it ("common-07", "bonus-03", "challenge-12"):
// the name of its recording and the developer console line that loads it.

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct LevelChoice {
  int kind = 0;  // gameplay::LevelFileNames' kinds
  int number = 1;

  std::string Name() const;
  std::string ConsoleLine() const;
  static std::optional<LevelChoice> Parse(const std::string& name);
  bool operator==(const LevelChoice&) const = default;
};

// Every common, bonus and challenge level the level tool writes.
std::vector<LevelChoice> ShippedLevels();

}  // namespace autoplay
