#pragma once
// A decoded recording: 16-bit mono samples at a sample rate. Clips are shared and immutable once
// loaded; the backend keeps its own copy of the samples in a buffer.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;  // the asset path it was read from
  int32_t sampleRate = 44100;
  std::vector<int16_t> samples;

  double LengthSeconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
  }
};

}  // namespace engine
