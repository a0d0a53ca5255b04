#pragma once
// A configured skin prize of the daily features: a pack id and a skin id of the skin packs.

#include <string>

namespace engine {
class FieldReader;
}

struct DailySkinReward {
  std::string packId;
  std::string skinId;

  const std::string& PackId() const { return packId; }
  const std::string& SkinId() const { return skinId; }

  // { "packId": "ball", "skinId": "ruby" }
  void ReadFields(const engine::FieldReader& fields);
};
