#pragma once
// The daily missions' configuration asset: the length of a series, the gems per difficulty point,
// the skins offered first as the special mission's prize, and a test mode with a short timer.

#include <cstdint>
#include <vector>

#include "metagame/daily/DailySkinReward.h"

namespace engine {
class FieldReader;
}

struct DailyMissionsConfig {
  static constexpr const char* ASSET_PATH = "config/DailyMissionsConfig.json";

  int32_t waitHours = 0;
  int32_t gemCountBase = 0;
  std::vector<DailySkinReward> prioritizedSkins;
  bool testMode = false;

  int32_t GemCountBase() const { return gemCountBase; }
  const std::vector<DailySkinReward>& PrioritizedSkins() const { return prioritizedSkins; }

  void ReadFields(const engine::FieldReader& fields);
};
