/*
 * Turns the road-map JSON into worlds, materials and pool templates, then checks that they fit
 * together. RoadMapConfig::ReadFields walks the document and passes each part to a small reader
 * that returns a finished value. Errors take two ways: a named prefab that cannot load stops the
 * read with an exception, while Check gathers mismatches as text and lets the configuration be
 * used.
 */
#include "gameplay/worlds/RoadMapConfig.h"

#include "engine/data/Prefab.h"
#include "engine/render/mesh/MeshFromData.h"

namespace gameplay {

namespace {

PoolTemplate ReadTemplate(const engine::FieldReader& fields, std::string_view key) {
  std::string path;
  // A missing key and an empty path both mean no template, which callers accept; a path that fails
  // to load is an error.
  if (!fields.Read(key, path) || path.empty()) return nullptr;
  PoolTemplate loaded = engine::Prefab::Load(path);  // a bad file is logged and left empty
  if (!loaded) throw engine::DataError(fields.KeyPath(key) + ": cannot load \"" + path + "\"");
  return loaded;
}

engine::MaterialPtr ReadMaterial(const engine::FieldReader& fields) {
  std::string path;
  fields.Require("material", path);
  return engine::MaterialFromFile(path);
}

World ReadWorld(const engine::FieldReader& fields) {
  World world;
  world.ReadFields(fields);
  return world;
}

}  // namespace

void World::ReadFields(const engine::FieldReader& fields) {
  fields.Read("name", name);
  fields.Read("uiColor", uiColor);
  fields.Read("backgroundColor", backgroundColor);
  fields.Read("roadMapBackgroundColor", roadMapBackgroundColor);
  decorationTemplate = ReadTemplate(fields, "decorationTemplate");
  fields.Read("extraColors", extraColors);
}

// The lists are appended to, so this expects a fresh configuration; a second read into the same
// object would double the worlds and background materials.
void RoadMapConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("overrideWorldIndex", overrideWorldIndex);
  for (const engine::FieldReader& world : fields.Children("worlds")) worlds.push_back(ReadWorld(world));
  bonusWorld = ReadWorld(fields.Child("bonusWorld"));
  challengeWorld = ReadWorld(fields.Child("challengeWorld"));
  editorWorld = ReadWorld(fields.Child("editorWorld"));
  for (const engine::FieldReader& entry : fields.Children("backgroundMaterials")) {
    BackgroundMaterialInfo info{ReadMaterial(entry)};
    entry.Read("brightness", info.brightness);
    backgroundMaterials.push_back(info);
  }
  if (fields.Has("extraMaterials")) {
    // Created before its entries are read, so a present but empty list stays distinct from an
    // absent one.
    extraMaterials.emplace();
    for (const engine::FieldReader& entry : fields.Children("extraMaterials")) {
      ExtraMaterialInfo info{ReadMaterial(entry)};
      entry.Read("brightness", info.brightness);
      entry.Read("index", info.index);
      extraMaterials->push_back(info);
    }
  }
  roadMapChunkTemplate = ReadTemplate(fields, "roadMapChunkTemplate");
}

std::vector<std::string> RoadMapConfig::Check() const {
  std::vector<std::string> problems;
  if (worlds.empty()) problems.push_back("No worlds: common levels keep the colours they have");
  // Pointers avoid copying the worlds; they hold because the list does not change during the
  // check.
  std::vector<const World*> all;
  for (const World& world : worlds) all.push_back(&world);
  all.insert(all.end(), {&bonusWorld, &challengeWorld, &editorWorld});
  if (extraMaterials) {
    for (size_t i = 0; i < extraMaterials->size(); ++i) {
      const ExtraMaterialInfo& info = (*extraMaterials)[i];
      // Each pair of material and world is tested, special worlds too. Index 2 in a world with two
      // extra colours is reported, as the valid indexes are 0 and 1.
      for (const World* world : all)
        if (info.index < 0 || static_cast<size_t>(info.index) >= world->extraColors.size())
          problems.push_back("Extra material " + std::to_string(i) + " reads colour " + std::to_string(info.index) +
                             " of world \"" + world->name + "\", which has " +
                             std::to_string(world->extraColors.size()) + "; that material keeps its colour there");
    }
  }
  return problems;
}

}  // namespace gameplay
