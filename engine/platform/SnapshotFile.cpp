/*
 * Builds a snapshot file's bytes and reads its header back. Encode writes the magic, the metadata
 * length, the metadata and the data in that order; DecodeMetadata checks the same parts in turn
 * and reports where the data begins, without touching the data itself.
 */
#include "engine/platform/SnapshotFile.h"

#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Listed as single characters so that there is no terminating zero and sizeof gives exactly 8; the
// length then sits at offset 8 and the metadata at 12.
constexpr char MAGIC[8] = {'S', 'N', 'A', 'P', 'S', 'H', 'O', 'T'};
constexpr size_t LENGTH_OFFSET = sizeof MAGIC;
constexpr size_t METADATA_OFFSET = LENGTH_OFFSET + 4;
}  // namespace

std::vector<uint8_t> SnapshotFile::Encode(int64_t playedTimeMilliseconds, const std::string& description,
                                          std::span<const uint8_t> data) {
  nlohmann::json metadata = {{"playedTimeMilliseconds", playedTimeMilliseconds}, {"description", description}};
  // The replace handler puts U+FFFD in place of invalid UTF-8 in the description, where the
  // default handler would throw.
  std::string text = metadata.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::vector<uint8_t> bytes(MAGIC, MAGIC + sizeof MAGIC);
  auto length = static_cast<uint32_t>(text.size());
  // Lowest byte first, whatever the machine's own byte order: a length of 300 (0x12C) is written
  // as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

std::optional<SnapshotFile> SnapshotFile::DecodeMetadata(std::span<const uint8_t> prefix, std::string& error) {
  if (prefix.size() < METADATA_OFFSET || std::memcmp(prefix.data(), MAGIC, sizeof MAGIC) != 0) {
    error = "not a snapshot file";
    return std::nullopt;
  }
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(prefix[LENGTH_OFFSET + i]) << (8 * i);
  // The subtraction cannot wrap, because prefixes shorter than METADATA_OFFSET were refused above.
  // A prefix of 50 bytes leaves room for at most 38 bytes of metadata.
  if (length > MAX_METADATA_BYTES || length > prefix.size() - METADATA_OFFSET) {
    error = "metadata length " + std::to_string(length) + " is beyond the file";
    return std::nullopt;
  }
  auto text = prefix.subspan(METADATA_OFFSET, length);
  nlohmann::json metadata = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  // Each key is checked for presence before it is indexed, since operator[] on a non-const object
  // would insert a missing one. A fractional played time such as 1.5 is refused too.
  if (!metadata.is_object() || !metadata.contains("playedTimeMilliseconds") ||
      !metadata["playedTimeMilliseconds"].is_number_integer() || !metadata.contains("description") ||
      !metadata["description"].is_string()) {
    error = "damaged metadata";
    return std::nullopt;
  }
  SnapshotFile file;
  file.playedTimeMilliseconds = metadata["playedTimeMilliseconds"].get<int64_t>();
  file.description = metadata["description"].get<std::string>();
  // Counted from the start of the file: with 45 bytes of metadata the data starts at 57.
  file.dataOffset = METADATA_OFFSET + length;
  return file;
}

}  // namespace engine
