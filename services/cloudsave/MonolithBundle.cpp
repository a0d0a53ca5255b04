/*
 * Turns a SaveDictionary into one byte buffer and back. Both directions walk the same field order,
 * so a change to one side has to be made on the other. Unpack fills a local dictionary and returns
 * it after the last entry has passed its checks, so a caller gets the whole bundle or nothing.
 */
#include "services/cloudsave/MonolithBundle.h"

#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveDataWriter.h"
#include "kernel/save/SaveFileName.h"

namespace MonolithBundle {

// One file "a.bin" of 3 bytes gives 9 + 4 + 4 bytes of header, version and count, then 6 + 4 + 3
// for the entry: 30 in all.
std::vector<uint8_t> Pack(const SaveDictionary& saves) {
  SaveDataWriter writer;
  writer.WriteString(HEADER);
  writer.WriteInt32(VERSION);
  writer.WriteInt32(static_cast<int32_t>(saves.size()));
  for (const auto& [name, bytes] : saves.entries()) {
    writer.WriteString(name);
    writer.WriteInt32(static_cast<int32_t>(bytes.size()));
    writer.WriteBytes(bytes);
  }
  return writer.bytes();
}

std::optional<SaveDictionary> Unpack(std::span<const uint8_t> bytes, std::string& error) {
  SaveDictionary saves;
  if (bytes.empty()) return saves;
  if (bytes.size() > MAX_BYTES) {
    error = "the bundle is " + std::to_string(bytes.size()) + " bytes, more than " + std::to_string(MAX_BYTES);
    return std::nullopt;
  }
  SaveDataReader reader(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::optional<std::string> header = reader.ReadString();
  // A header that could not be read is an empty optional, which also differs from HEADER, so a
  // cut-off start is rejected here as well.
  if (header != HEADER) {
    error = "Monolith file header invalid";
    return std::nullopt;
  }
  std::optional<int32_t> version = reader.ReadInt32();
  std::optional<int32_t> count = reader.ReadInt32();
  if (!version || !count) {
    error = "the bundle ends before its count: " + reader.error();
    return std::nullopt;
  }
  // Every entry takes at least five bytes, so a count beyond the bytes left is a lie.
  if (*count < 0 || static_cast<size_t>(*count) > reader.remaining()) {
    error = "the bundle declares " + std::to_string(*count) + " files in " + std::to_string(reader.remaining()) +
            " bytes";
    return std::nullopt;
  }
  for (int32_t i = 0; i < *count; ++i) {
    std::optional<std::string> name = reader.ReadString();
    if (!name) {
      error = "entry " + std::to_string(i) + " is cut short: " + reader.error();
      return std::nullopt;
    }
    if (!IsValidSaveFileName(*name)) {
      error = "entry " + std::to_string(i) + " has the name \"" + *name + "\", which is no save file";
      return std::nullopt;
    }
    std::optional<int32_t> length = reader.ReadInt32();
    if (!length || *length < 0 || static_cast<size_t>(*length) > reader.remaining()) {
      error = "\"" + *name + "\" declares " + (length ? std::to_string(*length) : std::string("no")) +
              " bytes with " + std::to_string(reader.remaining()) + " left";
      return std::nullopt;
    }
    // The check above guarantees the bytes are there, so the result is dereferenced directly. A
    // repeated name keeps its first position and takes the later bytes.
    saves.Put(*name, *reader.ReadBytes(static_cast<size_t>(*length)));
  }
  return saves;
}

}  // namespace MonolithBundle
