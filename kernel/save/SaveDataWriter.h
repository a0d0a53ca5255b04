#pragma once
// Writes the save-file byte format: little-endian two's-complement integers, bools as one byte,
// strings as their UTF-8 bytes behind a length prefix in 7-bit groups (lowest group first, the
// top bit set while another byte follows).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class SaveDataWriter {
 public:
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteBool(bool value);
  void WriteString(std::string_view value);
  // Raw bytes, without any length.
  void WriteBytes(std::span<const uint8_t> bytes);

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  void WriteLittleEndian(uint64_t value, int byteCount);
  void WriteLength(uint32_t length);

  std::vector<uint8_t> bytes_;
};
