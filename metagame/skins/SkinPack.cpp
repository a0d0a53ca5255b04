/*
 * Reads one skin pack and rejects it with DataError when it has no regular skin or no price, so
 * that code taking the first skin or the last price finds one.
 */
#include "metagame/skins/SkinPack.h"

#include "engine/data/FieldReader.h"

namespace {
std::vector<UnlockableSkin> ReadSkins(const engine::FieldReader& fields, std::string_view key) {
  std::vector<UnlockableSkin> skins;
  for (const engine::FieldReader& entry : fields.Children(key)) skins.emplace_back().ReadFields(entry);
  return skins;
}
}  // namespace

void SkinPack::ReadFields(const engine::FieldReader& fields) {
  fields.Require("id", id);
  skins = ReadSkins(fields, "skins");
  if (skins.empty()) throw engine::DataError(fields.KeyPath("skins") + ": a pack needs at least one skin");
  // Unlike the regular skins, this list may be empty.
  customSkins = ReadSkins(fields, "customSkins");
  fields.Require("prices", prices);
  if (prices.empty()) throw engine::DataError(fields.KeyPath("prices") + ": a pack needs at least one price");
  fields.Read("menuRotation", menuRotation);
  fields.Read("menuElementAnimation", menuElementAnimation);
  fields.Read("legacySaveFile", legacySaveFile);
}
