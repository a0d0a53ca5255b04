/*
 * Reads the prize wheel's settings and reports values that do not fit the wheel. The reading steps
 * make no range check of their own; Faults looks at the stored values afterwards and changes none
 * of them.
 */
#include "metagame/roulette/RouletteConfig.h"

#include "engine/data/FieldReader.h"

void RoulettePrizeData::ReadFields(const engine::FieldReader& fields) {
  fields.Read("type", type);
  fields.Read("chance", chance);
  fields.Read("count", count);
}

void RouletteConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("waitHours", waitHours);
  fields.Read("maxAdSpins", maxAdSpins);
  // Cleared first, so reading again replaces the prizes instead of adding to them, which would
  // break the one prize per sector.
  prizes.clear();
  for (const engine::FieldReader& entry : fields.Children("prizes")) prizes.emplace_back().ReadFields(entry);
  fields.Read("testMode", testMode);
}

std::vector<std::string> RouletteConfig::Faults() const {
  std::vector<std::string> faults;
  if (static_cast<int32_t>(prizes.size()) != SECTOR_COUNT)
    faults.push_back(std::to_string(prizes.size()) + " prizes for " + std::to_string(SECTOR_COUNT) + " sectors");
  for (size_t i = 0; i < prizes.size(); ++i) {
    if (prizes[i].chance <= 0) faults.push_back("prize " + std::to_string(i) + " has no chance to be drawn");
    if (prizes[i].type != RoulettePrizeType::GEM && prizes[i].type != RoulettePrizeType::SKIN)
      faults.push_back("prize " + std::to_string(i) + " is of no known type");
  }
  // With 8 sectors the limit is 7: one free spin and seven extra ones use up the wheel exactly.
  if (maxAdSpins >= SECTOR_COUNT || maxAdSpins < 0)
    faults.push_back("maxAdSpins " + std::to_string(maxAdSpins) + " is outside 0 to " +
                     std::to_string(SECTOR_COUNT - 1));
  if (waitHours < 0) faults.push_back("waitHours " + std::to_string(waitHours) + " is negative");
  return faults;
}
