#pragma once
// The daily reward's configuration asset: the waiting period between two days, the prize of each
// day in order (gems, or a skin with its gem count as the fallback), the skins offered first on
// skin days, and a test mode with a short period.

#include <cstdint>
#include <vector>

#include "metagame/daily/DailySkinReward.h"

namespace engine {
class FieldReader;
}

enum class DailyRewardType : int32_t { GEM = 0, SKIN = 1 };

struct DailyRewardData {
  DailyRewardType type = DailyRewardType::GEM;
  int32_t count = 0;
  void ReadFields(const engine::FieldReader& fields);
};

struct DailyRewardConfig {
  static constexpr const char* ASSET_PATH = "config/DailyRewardConfig.json";

  int32_t waitHours = 0;
  std::vector<DailyRewardData> rewards;
  std::vector<DailySkinReward> prioritizedSkins;
  bool testMode = false;

  const std::vector<DailyRewardData>& Rewards() const { return rewards; }
  const std::vector<DailySkinReward>& PrioritizedSkins() const { return prioritizedSkins; }

  void ReadFields(const engine::FieldReader& fields);
};
