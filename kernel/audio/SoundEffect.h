#pragma once
// A named sound effect: one or more recordings, one of which is picked each time it plays.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace engine {
class FieldReader;
}

struct SoundEffect {
  struct Clip {
    std::string audioClip;  // asset path of the recording
    float volume = 1;
    // Filled when the audio is preloaded; null until then, or when the file cannot be read.
    std::shared_ptr<const engine::LoadedClip> loaded;

    void ReadFields(const engine::FieldReader& fields);
  };

  std::string id;
  float volume = 1;
  std::vector<Clip> clips;

  void ReadFields(const engine::FieldReader& fields);
};
