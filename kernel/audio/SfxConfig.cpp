/*
 * Reads a named set of effects from its asset and finds effects in it by id. Reading nests: the
 * set reads its effects, and each effect reads its clips.
 */
#include "kernel/audio/SfxConfig.h"

#include "engine/data/ConfigAsset.h"

void SoundEffect::Clip::ReadFields(const engine::FieldReader& fields) {
  fields.Read("audioClip", audioClip);
  fields.Read("volume", volume);
}

void SoundEffect::ReadFields(const engine::FieldReader& fields) {
  fields.Read("id", id);
  fields.Read("volume", volume);
  // Emptied first, so that reading again replaces the clips instead of adding to them.
  clips.clear();
  for (const engine::FieldReader& clip : fields.Children("clips")) clips.emplace_back().ReadFields(clip);
}

// The result points into soundEffects, so it is valid only until that vector is refilled or grows.
SoundEffect* SfxConfig::Get(std::string_view effectId) {
  for (SoundEffect& effect : soundEffects)
    if (effect.id == effectId) return &effect;
  return nullptr;
}

void SfxConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("id", id);
  soundEffects.clear();
  for (const engine::FieldReader& effect : fields.Children("soundEffects"))
    soundEffects.emplace_back().ReadFields(effect);
}

std::shared_ptr<SfxConfig> SfxConfig::Load(const std::string& assetPath) {
  auto config = engine::LoadConfigAsset<SfxConfig>(assetPath);
  return config ? std::make_shared<SfxConfig>(std::move(*config)) : nullptr;
}
