/*
 * Fills the reward configuration from its asset, entry by entry.
 */
#include "metagame/daily/DailyRewardConfig.h"

#include "engine/data/FieldReader.h"

void DailyRewardData::ReadFields(const engine::FieldReader& fields) {
  std::string name = "GEM";
  fields.Read("type", name);
  // Checked before the conversion below, which would otherwise turn a misspelt type into GEM
  // without notice.
  if (name != "GEM" && name != "SKIN") throw engine::DataError(fields.KeyPath("type") + ": \"" + name + "\" is neither GEM nor SKIN");
  type = name == "SKIN" ? DailyRewardType::SKIN : DailyRewardType::GEM;
  fields.Read("count", count);
}

void DailyRewardConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("waitHours", waitHours);
  // Emptied first, so that reading into a used configuration replaces the days instead of
  // appending to them.
  rewards.clear();
  for (const engine::FieldReader& entry : fields.Children("rewards")) rewards.emplace_back().ReadFields(entry);
  prioritizedSkins.clear();
  for (const engine::FieldReader& entry : fields.Children("prioritizedSkins"))
    prioritizedSkins.emplace_back().ReadFields(entry);
  fields.Read("testMode", testMode);
}
