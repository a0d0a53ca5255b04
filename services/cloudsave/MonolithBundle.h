#pragma once
// The cloud bundle "monolith.bin": every save file in one saved-game snapshot. Little-endian, with
// strings as save files write them (7-bit length, then UTF-8 bytes):
//   "MONOLITH", int32 version 1 (read and ignored), int32 count, then per file its name, an int32
//   length and that many bytes (the whole save file).
// The bundle comes from outside the device, so unpacking trusts nothing in it: a bundle over the
// size cap, a wrong header, a count or length that is negative or larger than the bytes left, an
// entry cut short or a name that is no plain save-file name rejects the whole bundle.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "services/cloudsave/SaveDictionary.h"

namespace MonolithBundle {

inline constexpr const char* HEADER = "MONOLITH";
inline constexpr int32_t VERSION = 1;
// Far above every save file of the game together; a larger snapshot is not ours.
inline constexpr uint64_t MAX_BYTES = 8 * 1024 * 1024;

std::vector<uint8_t> Pack(const SaveDictionary& saves);
// Empty bytes are an empty bundle. On a rejected bundle returns nothing and sets `error`.
std::optional<SaveDictionary> Unpack(std::span<const uint8_t> bytes, std::string& error);

}  // namespace MonolithBundle
