#pragma once
// Compresses a level stream into the LZMA-alone container the game decodes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace levelgen {

// Same input, same bytes: the encoder runs single-threaded at a fixed preset.
std::optional<std::vector<uint8_t>> EncodeLzmaAlone(std::span<const uint8_t> data, std::string& error);

}  // namespace levelgen
