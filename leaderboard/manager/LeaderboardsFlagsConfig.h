#pragma once
// The rivals' flags: generated sprites by name, each with its relative chance.
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

struct LeaderboardsFlagData {
  std::string sprite;
  float weight = 1;
};

struct LeaderboardsFlagsConfig {
  static constexpr const char* ASSET_PATH = "config/LeaderboardsFlagsConfig.json";

  std::vector<LeaderboardsFlagData> flags;

  // An empty list, or weights summing to 0 or less, is refused (a DataError naming file and key).
  void ReadFields(const engine::FieldReader& fields);
  std::vector<float> Weights() const;
};
