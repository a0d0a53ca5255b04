/*
 * Fills the chest room's settings from its configuration asset. Rewards are read and checked
 * first; the key chances and skin pages are read even when the reward table is refused.
 */
#include "metagame/chestroom/ChestRoomConfig.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"

void ChestRoomConfig::ReadFields(const engine::FieldReader& fields) {
  for (const engine::FieldReader& entry : fields.Children("rewards")) rewards.emplace_back().ReadFields(entry);
  if (std::string fault = ChestRoom::CheckRewardTable(rewards); !fault.empty()) {
    engine::Log::Error("The chest room's reward table is refused: " + fault, fields.path());
    // Dropped as a whole, so no part of a refused table stays in use.
    rewards.clear();
  }
  fields.Read("keyProbabilities", keyProbabilities);
  fields.Read("startProbabilityIndex", startProbabilityIndex);
  fields.Read("chestSkinsPageIndex", chestSkinsPageIndex);
  fields.Read("chestSkinsPageCount", chestSkinsPageCount);
}
