/*
 * Reads the daily missions' settings from configuration fields.
 */
#include "metagame/daily/DailyMissionsConfig.h"

#include "engine/data/FieldReader.h"

void DailyMissionsConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("waitHours", waitHours);
  fields.Read("gemCountBase", gemCountBase);
  // Cleared first, so reading again replaces the skins instead of appending them a second time.
  prioritizedSkins.clear();
  for (const engine::FieldReader& entry : fields.Children("prioritizedSkins"))
    prioritizedSkins.emplace_back().ReadFields(entry);
  fields.Read("testMode", testMode);
}
