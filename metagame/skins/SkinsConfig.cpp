/*
 * Reads the skin packs, replacing any read before, and the switch for the appear animation.
 */
#include "metagame/skins/SkinsConfig.h"

#include "engine/data/FieldReader.h"

void SkinsConfig::ReadFields(const engine::FieldReader& fields) {
  skinPacks.clear();
  for (const engine::FieldReader& entry : fields.Children("skinPacks")) skinPacks.emplace_back().ReadFields(entry);
  fields.Read("skinsMenuAppearAnimation", skinsMenuAppearAnimation);
}
