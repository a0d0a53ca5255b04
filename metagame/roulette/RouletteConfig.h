#pragma once
// The prize wheel's configuration asset: the wait between free spins, the extra spins a period
// allows, one prize per sector in sector order, and the short timers of test mode.

#include <cstdint>
#include <string>
#include <vector>

#include "metagame/roulette/RoulettePrize.h"

namespace engine {
class FieldReader;
}

struct RouletteConfig {
  static constexpr const char* ASSET_PATH = "config/RouletteConfig.json";
  // The wheel has this many sectors of 45 degrees.
  static constexpr int32_t SECTOR_COUNT = 8;

  int32_t waitHours = 0;
  int32_t maxAdSpins = 0;
  std::vector<RoulettePrizeData> prizes;
  bool testMode = false;

  const std::vector<RoulettePrizeData>& GetPrizes() const { return prizes; }
  // What keeps a spin from always finding a sector: one text per fault, none when sound.
  std::vector<std::string> Faults() const;

  void ReadFields(const engine::FieldReader& fields);
};
