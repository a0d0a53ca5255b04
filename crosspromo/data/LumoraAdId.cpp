/*
 * Accepts ids made only of a fixed ASCII set, and turns an arbitrary id into printable text.
 */
#include "crosspromo/data/LumoraAdId.h"

#include <cstdio>

namespace {

bool IsPlainCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

}  // namespace

bool IsPlainAdId(std::string_view adId) {
  if (adId.empty() || adId.size() > MAX_AD_ID_LENGTH || adId.front() == '.') return false;
  for (char c : adId)
    if (!IsPlainCharacter(c)) return false;
  return true;
}

std::string PrintableAdId(std::string_view adId) {
  std::string text;
  for (char c : adId) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, as \x5C, so a literal "\x41" in an id cannot pass for an
    // escaped byte.
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      text += c;
    } else {
      // Four characters and the terminator.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    }
  }
  return text;
}
