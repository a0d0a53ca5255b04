// Feeds arbitrary bytes to the WAV reader: it must give a clip or an error, never read past them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ReadWav(std::span<const uint8_t>(data, size), "fuzz");
  return 0;
}
