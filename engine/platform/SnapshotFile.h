#pragma once
// One saved-game snapshot of the desktop account, as one file: the 8 bytes "SNAPSHOT", the byte
// length of the metadata as a little-endian uint32, the metadata as JSON (played time and
// description), then the snapshot's data to the end of the file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct SnapshotFile {
  // Metadata longer than this is not ours: the file is refused before it is parsed.
  static constexpr uint32_t MAX_METADATA_BYTES = 64 * 1024;

  int64_t playedTimeMilliseconds = 0;
  std::string description;
  uint64_t dataOffset = 0;  // where the data starts in the file

  static std::vector<uint8_t> Encode(int64_t playedTimeMilliseconds, const std::string& description,
                                     std::span<const uint8_t> data);
  // Reads the metadata from the start of a file (the data need not be there); on failure returns
  // nothing and sets `error`.
  static std::optional<SnapshotFile> DecodeMetadata(std::span<const uint8_t> prefix, std::string& error);
  // How many bytes of a file DecodeMetadata may need at most.
  static constexpr size_t MAX_PREFIX_BYTES = 8 + 4 + MAX_METADATA_BYTES;
};

}  // namespace engine
