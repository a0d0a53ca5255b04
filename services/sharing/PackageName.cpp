/*
 * Checks a name segment by segment, stopping at the first bad one.
 */
#include "services/sharing/PackageName.h"

namespace {

// Plain ASCII ranges, so the result does not depend on the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSegment(std::string_view segment) {
  if (segment.empty() || !IsLetter(segment.front())) return false;
  for (char c : segment)
    if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
  return true;
}

}  // namespace

bool IsPackageName(std::string_view name) {
  int segments = 0;
  while (true) {
    const auto dot = name.find('.');
    // Without a dot, substr takes the whole rest. "a..b" and "a." fail because they leave an empty
    // segment; "game" passes here but fails the count of two.
    if (!IsSegment(name.substr(0, dot))) return false;
    ++segments;
    if (dot == std::string_view::npos) break;
    name.remove_prefix(dot + 1);
  }
  return segments >= 2;
}
