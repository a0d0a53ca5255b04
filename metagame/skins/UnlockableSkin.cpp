/*
 * Reads a skin's id and prefab path from its configuration record, and loads that prefab when
 * asked.
 */
#include "metagame/skins/UnlockableSkin.h"

#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"

std::shared_ptr<const engine::Prefab> UnlockableSkin::GetSkinTemplate() const {
  return engine::Prefab::Load(skinTemplatePath);
}

void UnlockableSkin::ReadFields(const engine::FieldReader& fields) {
  fields.Require("id", id);
  fields.Require("skinTemplate", skinTemplatePath);
}
