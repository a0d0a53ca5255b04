#pragma once
// Little-endian writes into a growing byte buffer: the counterpart of ByteReader for the level tool.

#include <cstdint>
#include <vector>

namespace gameplay {

class ByteWriter {
 public:
  void WriteUInt8(uint8_t value) { bytes_.push_back(value); }
  void WriteInt8(int8_t value) { WriteUInt8(static_cast<uint8_t>(value)); }
  void WriteUInt16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
  }
  void WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace gameplay
