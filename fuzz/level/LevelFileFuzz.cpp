// Feeds arbitrary bytes to the level file reader, both as a packed file and as a decoded stream.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LzmaAlone.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::string error;
  gameplay::ReadLevelStream(bytes, error);
  if (auto decoded = gameplay::DecodeLzmaAlone(bytes, error)) gameplay::ReadLevelStream(*decoded, error);
  return 0;
}
