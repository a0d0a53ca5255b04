/*
 * Decodes values one after another from an image in memory, with position_ as the cursor the reads
 * share. Integers and bools go through ReadLittleEndian, strings through ReadLength and then their
 * bytes. A failure goes through Fail and gives the caller an empty optional. The format carries no
 * type marks, so values must be read in the order in which they were written.
 */
#include "kernel/save/SaveDataReader.h"

#include <limits>

namespace {
// A 32-bit length takes at most five 7-bit groups.
constexpr int MAX_LENGTH_BYTES = 5;
}  // namespace

void SaveDataReader::Fail(std::string reason) {
  error_ = std::move(reason);
  position_ = bytes_.size();
}

std::optional<uint64_t> SaveDataReader::ReadLittleEndian(size_t byteCount, const char* what) {
  if (remaining() < byteCount) {
    // The message is built before Fail runs, so it still reports the bytes left at the point of
    // failure and not zero.
    Fail(std::string("Unable to read ") + what + ": " + std::to_string(remaining()) + " of " +
         std::to_string(byteCount) + " bytes left");
    return std::nullopt;
  }
  uint64_t value = 0;
  for (size_t i = 0; i < byteCount; ++i) value |= static_cast<uint64_t>(bytes_[position_ + i]) << (8 * i);
  position_ += byteCount;
  return value;
}

std::optional<int32_t> SaveDataReader::ReadInt32() {
  auto value = ReadLittleEndian(4, "an int");
  if (!value) return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(*value));
}

std::optional<int64_t> SaveDataReader::ReadInt64() {
  auto value = ReadLittleEndian(8, "a long");
  if (!value) return std::nullopt;
  return static_cast<int64_t>(*value);
}

std::optional<bool> SaveDataReader::ReadBool() {
  auto value = ReadLittleEndian(1, "a bool");
  if (!value) return std::nullopt;
  return *value != 0;
}

std::optional<uint32_t> SaveDataReader::ReadLength() {
  uint64_t length = 0;
  for (int group = 0; group < MAX_LENGTH_BYTES; ++group) {
    if (remaining() == 0) {
      Fail("Unable to read a string: the data ends inside its length");
      return std::nullopt;
    }
    uint8_t byte = bytes_[position_++];
    // The fifth group reaches bit 34, so the sum is kept in 64 bits and compared with the int32
    // limit afterwards. The bytes AC 02 give 0x2C + (2 << 7) = 300.
    length |= static_cast<uint64_t>(byte & 0x7F) << (7 * group);
    if ((byte & 0x80) == 0) {
      if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        Fail("Unable to read a string: negative length");
        return std::nullopt;
      }
      return static_cast<uint32_t>(length);
    }
  }
  Fail("Unable to read a string: its length is longer than five bytes");
  return std::nullopt;
}

std::optional<std::string> SaveDataReader::ReadString() {
  auto length = ReadLength();
  if (!length) return std::nullopt;
  // Checked before the string is built, so a damaged length can neither cause a huge allocation
  // nor run past the end of bytes_.
  if (*length > remaining()) {
    Fail("Unable to read a string of " + std::to_string(*length) + " bytes: " + std::to_string(remaining()) +
         " bytes left");
    return std::nullopt;
  }
  std::string value(bytes_.begin() + static_cast<long>(position_),
                    bytes_.begin() + static_cast<long>(position_ + *length));
  position_ += *length;
  return value;
}

std::optional<std::vector<uint8_t>> SaveDataReader::ReadBytes(size_t count) {
  if (count > remaining()) {
    Fail("Unable to read " + std::to_string(count) + " bytes: " + std::to_string(remaining()) + " bytes left");
    return std::nullopt;
  }
  std::vector<uint8_t> value(bytes_.begin() + static_cast<long>(position_),
                             bytes_.begin() + static_cast<long>(position_ + count));
  position_ += count;
  return value;
}
