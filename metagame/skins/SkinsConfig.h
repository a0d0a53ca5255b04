#pragma once
// The skins configuration asset: the packs in the order used everywhere (tabs, the save file,
// random picks) and whether the skins screen plays its appear animation.

#include <vector>

#include "metagame/skins/SkinPack.h"

namespace engine {
class FieldReader;
}

struct SkinsConfig {
  static constexpr const char* ASSET_PATH = "config/SkinsConfig.json";

  std::vector<SkinPack> skinPacks;
  bool skinsMenuAppearAnimation = false;

  void ReadFields(const engine::FieldReader& fields);
};
