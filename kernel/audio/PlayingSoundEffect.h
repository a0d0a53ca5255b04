#pragma once
// The handle of a started sound. It stays tied to its source: once that source plays another
// sound, the handle's operations act on that one.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"

struct PlayingSoundEffect {
  std::string id;
  std::shared_ptr<const engine::LoadedClip> clip;
  engine::Handle<engine::AudioSource> source;
  float volume = 1;  // master volume × effect volume × clip volume
  float volumeModifier = 1;

  void SetPitch(float pitch) const;
  void SetLoop(bool loop) const;
  void SetVolumeModifier(float modifier);
  bool IsPlaying() const;
};
