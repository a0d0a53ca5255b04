/*
 * Accepts a single path component, refusing separators, the two dot entries and embedded NULs.
 */
#include "kernel/save/SaveFileName.h"

bool IsValidSaveFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}
