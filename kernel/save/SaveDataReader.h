#pragma once
// Reads the save-file byte format (see SaveDataWriter.h) from a whole image in memory. Every read
// is bounds-checked: a value that does not fit in the bytes left, or a length prefix that is too
// long, larger than int32 or larger than the bytes left, fails with a reason and moves the
// position to the end, so every later read fails too instead of reading garbage.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SaveDataReader {
 public:
  SaveDataReader() = default;
  explicit SaveDataReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::optional<int32_t> ReadInt32();
  std::optional<int64_t> ReadInt64();
  std::optional<bool> ReadBool();
  std::optional<std::string> ReadString();
  // The next `count` raw bytes, when that many are left.
  std::optional<std::vector<uint8_t>> ReadBytes(size_t count);

  // Why the last failed read failed.
  const std::string& error() const { return error_; }
  size_t remaining() const { return bytes_.size() - position_; }

 private:
  std::optional<uint64_t> ReadLittleEndian(size_t byteCount, const char* what);
  std::optional<uint32_t> ReadLength();
  void Fail(std::string reason);

  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
  std::string error_;
};
