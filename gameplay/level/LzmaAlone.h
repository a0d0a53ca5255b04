#pragma once
// The level files' container: an LZMA-alone stream (5 property bytes, a little-endian 64-bit
// uncompressed size, the compressed data), decoded whole with liblzma.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gameplay {

// A level decodes to a few kilobytes; anything near this is a damaged or hostile file.
constexpr size_t MAX_DECODED_LEVEL_BYTES = 16u << 20;

// The decoded bytes, or nothing with `error` saying why the container is bad.
std::optional<std::vector<uint8_t>> DecodeLzmaAlone(std::span<const uint8_t> file, std::string& error);

}  // namespace gameplay
