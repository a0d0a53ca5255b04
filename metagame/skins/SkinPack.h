#pragma once
// One skin pack of the configuration ("ball", "track"): its ordered skins (the first is the
// pack's default), extra custom skins that are never locked or saved, page prices and how menus
// turn and animate its models.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "metagame/skins/SkinAnimation.h"
#include "metagame/skins/UnlockableSkin.h"

namespace engine {
class FieldReader;
}

struct SkinPack {
  using SkinList = std::vector<UnlockableSkin>;

  std::string id;
  SkinList skins;
  std::vector<UnlockableSkin> customSkins;
  std::vector<int32_t> prices;
  glm::vec3 menuRotation{0};  // Euler angles in degrees
  SkinAnimation menuElementAnimation = SkinAnimation::NONE;
  // The file this pack was saved in before all packs shared "skins.bin".
  std::string legacySaveFile;

  // Throws DataError for a pack without skins or prices: every lookup relies on both.
  void ReadFields(const engine::FieldReader& fields);
};
