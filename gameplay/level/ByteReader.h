#pragma once
// Little-endian reads from a byte buffer, each one bounds-checked. A read past the end fails the
// reader for good: it and every later read yield 0, so a caller checks ok() once per record.

#include <cstddef>
#include <cstdint>
#include <span>

namespace gameplay {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t ReadUInt8();
  int8_t ReadInt8() { return static_cast<int8_t>(ReadUInt8()); }
  uint16_t ReadUInt16();
  int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }

  // Whether `count` items of `itemSize` bytes can still follow; lets callers refuse a count
  // before reserving memory for it.
  bool CanRead(size_t count, size_t itemSize) const;

  bool ok() const { return ok_; }
  size_t position() const { return position_; }
  size_t size() const { return bytes_.size(); }

 private:
  bool Take(size_t count);

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace gameplay
