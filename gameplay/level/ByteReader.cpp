/*
 * Advances a position over the buffer through Take, then picks the field's bytes from just behind
 * it, lowest byte first.
 */
#include "gameplay/level/ByteReader.h"

namespace gameplay {

bool ByteReader::Take(size_t count) {
  // Comparing with what is left cannot overflow, as position_ + count could.
  if (!ok_ || bytes_.size() - position_ < count) {
    ok_ = false;
    return false;
  }
  position_ += count;
  return true;
}

bool ByteReader::CanRead(size_t count, size_t itemSize) const {
  if (!ok_) return false;
  size_t left = bytes_.size() - position_;
  return itemSize == 0 || count <= left / itemSize;
}

uint8_t ByteReader::ReadUInt8() {
  if (!Take(1)) return 0;
  return bytes_[position_ - 1];
}

uint16_t ByteReader::ReadUInt16() {
  if (!Take(2)) return 0;
  return static_cast<uint16_t>(bytes_[position_ - 2] | (bytes_[position_ - 1] << 8));
}

}  // namespace gameplay
