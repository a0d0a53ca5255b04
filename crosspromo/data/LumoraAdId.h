#pragma once
// An ad id names a file in "Lumora" and ends a download address, and it comes from a server or
// a save file: only plain names pass (letters, digits, '.', '_', '-', no leading '.', at most
// 64 bytes), so no id can leave the folder or change what an address asks for.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t MAX_AD_ID_LENGTH = 64;

bool IsPlainAdId(std::string_view adId);

// The id as text fit for a log line or an error report: bytes other than printable ASCII as \xHH.
std::string PrintableAdId(std::string_view adId);
