#pragma once
// A set of sound effects under one id ("default", "game", "chest-room"), kept as a
// configuration asset.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/audio/SoundEffect.h"

struct SfxConfig {
  std::string id;
  std::vector<SoundEffect> soundEffects;

  // The first effect of the set with that id, or null.
  SoundEffect* Get(std::string_view effectId);

  void ReadFields(const engine::FieldReader& fields);
  // The asset at that path; null, with the error logged, when it cannot be read.
  static std::shared_ptr<SfxConfig> Load(const std::string& assetPath);
};
