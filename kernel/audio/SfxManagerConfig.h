#pragma once
// The mixer group every sound-effect source plays into, and the parameter that sets its volume.

#include <string>

#include "engine/data/FieldReader.h"

struct SfxManagerConfig {
  std::string audioMixerGroup = "Sfx";
  std::string volumeParameter = "SfxVolume";

  void ReadFields(const engine::FieldReader& fields) {
    fields.Read("audioMixerGroup", audioMixerGroup);
    fields.Read("volumeParameter", volumeParameter);
  }
};
