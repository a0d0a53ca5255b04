/*
 * Appends each value to one growing byte buffer, in the layout that SaveDataReader expects.
 * Nothing marks a value's type or place, so the order of the calls is part of the format.
 */
#include "kernel/save/SaveDataWriter.h"

void SaveDataWriter::WriteLittleEndian(uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void SaveDataWriter::WriteLength(uint32_t length) {
  while (length >= 0x80) {
    // The cast keeps the low eight bits: 300 gives AC, then the remaining 2 is written as 02.
    bytes_.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(length));
}

void SaveDataWriter::WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }

void SaveDataWriter::WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }

void SaveDataWriter::WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }

void SaveDataWriter::WriteString(std::string_view value) {
  WriteLength(static_cast<uint32_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void SaveDataWriter::WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
