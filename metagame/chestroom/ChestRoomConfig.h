#pragma once
// The chest room's configuration asset: the reward table of a visit, the chance that a level may
// carry a key, by the number of levels played since the last key, and which skins-menu pages
// belong to the chest room.

#include <cstdint>
#include <vector>

#include "metagame/chestroom/ChestRoomRewards.h"

namespace engine {
class FieldReader;
}

struct ChestRoomConfig {
  static constexpr const char* ASSET_PATH = "config/ChestRoomConfig.json";

  // One token per entry in each visit, in this order. A table that cannot serve a visit is
  // refused when read (logged) and left empty: the chests then stay shut.
  std::vector<ChestRoom::Reward> rewards;
  // Indexed by the levels since the last key; past its end every level may carry one.
  std::vector<float> keyProbabilities;
  // The counter's value after each application start.
  int32_t startProbabilityIndex = 0;
  int32_t chestSkinsPageIndex = 0;
  int32_t chestSkinsPageCount = 0;

  void ReadFields(const engine::FieldReader& fields);
};
