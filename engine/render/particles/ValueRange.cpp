/*
 * Reads a start value given as a number or a pair, leaving the target alone when the key is
 * absent.
 */
#include "engine/render/particles/ValueRange.h"

#include "engine/data/FieldReader.h"

namespace engine {

bool ValueRange::Read(const FieldReader& fields, std::string_view key, ValueRange& out) {
  if (!fields.Has(key)) return false;
  if (fields.json()[std::string(key)].is_array()) {
    glm::vec2 range;
    fields.Read(key, range);
    // Equal ends pass and act as a constant.
    if (range.x > range.y) throw DataError(fields.KeyPath(key) + ": min above max");
    out = {range.x, range.y};
    return true;
  }
  float value = 0;
  fields.Read(key, value);
  out = value;
  return true;
}

}  // namespace engine
