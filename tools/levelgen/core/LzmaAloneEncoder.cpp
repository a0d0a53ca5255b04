#include "tools/levelgen/core/LzmaAloneEncoder.h"

#include <lzma.h>

#include <memory>

namespace levelgen {
namespace {
constexpr uint32_t PRESET = 6;
struct StreamEnd {
  void operator()(lzma_stream* stream) const { lzma_end(stream); }
};
}  // namespace

std::optional<std::vector<uint8_t>> EncodeLzmaAlone(std::span<const uint8_t> data, std::string& error) {
  lzma_options_lzma options;
  if (lzma_lzma_preset(&options, PRESET)) {
    error = "unsupported LZMA preset";
    return std::nullopt;
  }
  // Levels are small; a small dictionary keeps the game's decoder memory small too.
  options.dict_size = 1u << 20;
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) {
    error = "cannot start the LZMA encoder";
    return std::nullopt;
  }
  std::unique_ptr<lzma_stream, StreamEnd> guard(&stream);

  std::vector<uint8_t> encoded(data.size() + data.size() / 2 + 1024);
  stream.next_in = data.data();
  stream.avail_in = data.size();
  stream.next_out = encoded.data();
  stream.avail_out = encoded.size();
  lzma_ret result = lzma_code(&stream, LZMA_FINISH);
  if (result != LZMA_STREAM_END) {
    error = "LZMA encoding failed (" + std::to_string(result) + ")";
    return std::nullopt;
  }
  encoded.resize(encoded.size() - stream.avail_out);
  // The alone encoder writes an unknown size; the game's files carry the real one.
  for (int i = 0; i < 8; ++i) encoded[5 + i] = static_cast<uint8_t>(static_cast<uint64_t>(data.size()) >> (8 * i));
  return encoded;
}

}  // namespace levelgen
