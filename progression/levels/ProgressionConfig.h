#pragma once
// The progression's configuration asset ("config/ProgressionConfig.json"); the level tool writes
// the level counts into it. Member initialisers are the asset's defaults.

#include <cstdint>
#include <vector>

namespace engine {
class FieldReader;
}

struct ProgressionConfig {
  static constexpr const char* ASSET_PATH = "config/ProgressionConfig.json";

  int32_t commonLevelCount = 0;
  int32_t bonusLevelCount = 0;  // 0: no bonus levels
  std::vector<int32_t> uniqueLevels;  // 1-based common levels never replayed in the endless order
  int32_t minLevelsPerBonus = 0;  // both ends included
  int32_t maxLevelsPerBonus = 0;
  int32_t rateOfferLevel = 4;
  int32_t overrideLevel = -1;  // not read
  int32_t overrideBonusLevel = -1;  // not read

  int32_t CommonLevelCount() const { return commonLevelCount; }
  int32_t BonusLevelCount() const { return bonusLevelCount; }
  const std::vector<int32_t>& UniqueLevels() const { return uniqueLevels; }
  int32_t MinLevelsPerBonus() const { return minLevelsPerBonus; }
  int32_t MaxLevelsPerBonus() const { return maxLevelsPerBonus; }
  int32_t RateOfferLevel() const { return rateOfferLevel; }

  void ReadFields(const engine::FieldReader& fields);
};
