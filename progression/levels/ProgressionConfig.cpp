/*
 * Fills the configuration from the asset's fields; each quoted name is a key of the asset, so a
 * key renamed on one side alone is no longer matched.
 */
#include "progression/levels/ProgressionConfig.h"

#include "engine/data/FieldReader.h"

void ProgressionConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("commonLevelCount", commonLevelCount);
  fields.Read("bonusLevelCount", bonusLevelCount);
  fields.Read("uniqueLevels", uniqueLevels);
  fields.Read("minLevelsPerBonus", minLevelsPerBonus);
  fields.Read("maxLevelsPerBonus", maxLevelsPerBonus);
  fields.Read("rateOfferLevel", rateOfferLevel);
  fields.Read("overrideLevel", overrideLevel);
  fields.Read("overrideBonusLevel", overrideBonusLevel);
}
