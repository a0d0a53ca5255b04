/*
 * Decodes a whole compressed file in memory. The header's declared size is checked first, then
 * liblzma fills a vector that grows a chunk at a time until the stream ends, fails or reaches the
 * size limit. Separate limits on dictionary memory and output keep a damaged header from claiming
 * more.
 */
#include "gameplay/level/LzmaAlone.h"

#include <lzma.h>

#include <memory>

namespace gameplay {
namespace {

constexpr size_t HEADER_BYTES = 13;
// The decoder's dictionary memory; a header asking for more is refused rather than honoured.
constexpr uint64_t DECODER_MEMORY_LIMIT = 64u << 20;
constexpr size_t CHUNK_BYTES = 64u << 10;

struct StreamEnd {
  void operator()(lzma_stream* stream) const { lzma_end(stream); }
};

uint64_t DeclaredSize(std::span<const uint8_t> file) {
  uint64_t size = 0;
  // Bytes 5 to 12, lowest first: 00 10 followed by zeros gives 4096.
  for (int i = 0; i < 8; ++i) size |= static_cast<uint64_t>(file[5 + i]) << (8 * i);
  return size;
}

const char* Describe(lzma_ret result) {
  switch (result) {
    case LZMA_MEM_ERROR: return "out of memory";
    case LZMA_MEMLIMIT_ERROR: return "dictionary too large";
    case LZMA_FORMAT_ERROR: return "not an LZMA-alone stream";
    case LZMA_OPTIONS_ERROR: return "unsupported properties";
    case LZMA_DATA_ERROR: return "compressed data is corrupt";
    case LZMA_BUF_ERROR: return "compressed data ends early";
    default: return "decoder error";
  }
}

}  // namespace

std::optional<std::vector<uint8_t>> DecodeLzmaAlone(std::span<const uint8_t> file, std::string& error) {
  if (file.size() < HEADER_BYTES) {
    error = "file too short for an LZMA-alone header (" + std::to_string(file.size()) + " bytes)";
    return std::nullopt;
  }
  uint64_t declared = DeclaredSize(file);
  // All bits set means the header does not state the size; the limit is then enforced in the loop.
  bool sizeKnown = declared != UINT64_MAX;
  if (sizeKnown && declared > MAX_DECODED_LEVEL_BYTES) {
    error = "declared size " + std::to_string(declared) + " bytes is larger than any level";
    return std::nullopt;
  }

  lzma_stream stream = LZMA_STREAM_INIT;
  lzma_ret result = lzma_alone_decoder(&stream, DECODER_MEMORY_LIMIT);
  if (result != LZMA_OK) {
    error = Describe(result);
    return std::nullopt;
  }
  // Placed after successful initialisation, it frees the decoder on every later return, including
  // those inside the loop.
  std::unique_ptr<lzma_stream, StreamEnd> guard(&stream);

  std::vector<uint8_t> decoded;
  decoded.reserve(sizeKnown ? static_cast<size_t>(declared) : CHUNK_BYTES);
  stream.next_in = file.data();
  stream.avail_in = file.size();
  do {
    size_t used = decoded.size();
    if (used >= MAX_DECODED_LEVEL_BYTES) {
      error = "decoded data is larger than any level";
      return std::nullopt;
    }
    decoded.resize(std::min(used + CHUNK_BYTES, MAX_DECODED_LEVEL_BYTES));
    stream.next_out = decoded.data() + used;
    stream.avail_out = decoded.size() - used;
    // LZMA_FINISH, as the whole input was handed over at once.
    result = lzma_code(&stream, LZMA_FINISH);
    // Cuts off the unfilled part of the chunk, so size() is again the decoded length from which
    // the next round starts.
    decoded.resize(decoded.size() - stream.avail_out);
  } while (result == LZMA_OK);

  if (result != LZMA_STREAM_END) {
    error = Describe(result);
    return std::nullopt;
  }
  return decoded;
}

}  // namespace gameplay
