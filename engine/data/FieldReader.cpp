/*
 * Converts JSON values to typed C++ values and reports a mismatch as a DataError that starts with
 * the value's path. Find looks up a key, KeyPath names it, and the Convert overload for the target
 * type checks and stores the value. Child and Children make nested readers whose paths grow the
 * same way, as in "components[1].speed". A reader keeps only a reference to its JSON, so that JSON
 * must outlive it.
 */
#include "engine/data/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Paths.h"

namespace engine {
namespace {
const nlohmann::json& EmptyObject() {
  // Static because FieldReader stores a reference; a local object would be gone once Child
  // returns.
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

double Number(const nlohmann::json& value, const std::string& path) {
  if (!value.is_number()) throw DataError(path + ": expected a number");
  return value.get<double>();
}

template <class Int>
Int WholeNumber(const nlohmann::json& value, const std::string& path) {
  double number = Number(value, path);
  // The value is tested as a double, so both 3 and 3.0 give 3 while 3.5 throws. For int32_t,
  // 2147483648 throws because the maximum is 2147483647.
  if (std::floor(number) != number || number < static_cast<double>(std::numeric_limits<Int>::min()) ||
      number > static_cast<double>(std::numeric_limits<Int>::max()))
    throw DataError(path + ": expected a whole number in range");
  return static_cast<Int>(number);
}

template <int N>
void Vector(const nlohmann::json& value, glm::vec<N, float>& out, const std::string& path) {
  if (!value.is_array() || value.size() != N)
    throw DataError(path + ": expected an array of " + std::to_string(N) + " numbers");
  // Components are stored as they are read, so a bad second one throws "position[1]: expected a
  // number" with the first already in out.
  for (int i = 0; i < N; ++i) out[i] = static_cast<float>(Number(value[i], path + "[" + std::to_string(i) + "]"));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

FieldReader::FieldReader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {
  // Checked when the reader is made, so a nested value of the wrong type fails before any of its
  // fields is read.
  if (!object_.is_object()) throw DataError(path_ + ": expected an object");
}

const nlohmann::json* FieldReader::Find(std::string_view key) const {
  auto it = object_.find(std::string(key));
  return it == object_.end() ? nullptr : &*it;
}

bool FieldReader::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string FieldReader::KeyPath(std::string_view key) const {
  // With an empty path the key stands alone, without a leading dot.
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

FieldReader FieldReader::Child(std::string_view key) const {
  const nlohmann::json* value = Find(key);
  // Only an absent key gives the empty object; a key that is present with null still throws in the
  // constructor.
  return FieldReader(value ? *value : EmptyObject(), KeyPath(key));
}

std::vector<FieldReader> FieldReader::Children(std::string_view key) const {
  std::vector<FieldReader> children;
  const nlohmann::json* value = Find(key);
  if (!value) return children;
  std::string path = KeyPath(key);
  if (!value->is_array()) throw DataError(path + ": expected an array");
  // An element that is not an object throws from the FieldReader constructor, with its index in
  // the path.
  for (size_t i = 0; i < value->size(); ++i) children.emplace_back((*value)[i], path + "[" + std::to_string(i) + "]");
  return children;
}

void FieldReader::Convert(const nlohmann::json& value, bool& out, const std::string& path) {
  if (!value.is_boolean()) throw DataError(path + ": expected true or false");
  out = value.get<bool>();
}
void FieldReader::Convert(const nlohmann::json& value, int32_t& out, const std::string& path) {
  out = WholeNumber<int32_t>(value, path);
}
void FieldReader::Convert(const nlohmann::json& value, int64_t& out, const std::string& path) {
  out = WholeNumber<int64_t>(value, path);
}
void FieldReader::Convert(const nlohmann::json& value, float& out, const std::string& path) {
  out = static_cast<float>(Number(value, path));
}
void FieldReader::Convert(const nlohmann::json& value, double& out, const std::string& path) {
  out = Number(value, path);
}
void FieldReader::Convert(const nlohmann::json& value, std::string& out, const std::string& path) {
  if (!value.is_string()) throw DataError(path + ": expected a string");
  out = value.get<std::string>();
}
void FieldReader::Convert(const nlohmann::json& value, glm::vec2& out, const std::string& path) {
  Vector<2>(value, out, path);
}
void FieldReader::Convert(const nlohmann::json& value, glm::vec3& out, const std::string& path) {
  Vector<3>(value, out, path);
}
void FieldReader::Convert(const nlohmann::json& value, glm::vec4& out, const std::string& path) {
  // Array components are taken as given; only the hex form is scaled to the range 0 to 1.
  if (!value.is_string()) return Vector<4>(value, out, path);
  std::string text = value.get<std::string>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    throw DataError(path + ": expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
  // Starts at 1 throughout, so "#RRGGBB", which never sets the fourth component, comes out opaque.
  glm::vec4 colour(1);
  // Each step reads the two digits after the '#' at offset i and fills component i / 2. In
  // "#FF8000", i = 2 reads "80", which is 8 * 16 + 0 = 128, so component 1 becomes 128 / 255,
  // about 0.502.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) throw DataError(path + ": bad hex digit in colour \"" + text + "\"");
    colour[static_cast<int>(i / 2)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Stored only after every digit has passed, so a bad colour leaves out unchanged.
  out = colour;
}

nlohmann::json ReadJsonFile(const std::string& path) {
  auto text = Paths::ReadFile(path);
  if (!text) throw DataError(path + ": cannot be read");
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    // Rethrown as DataError so that loaders have a single exception type to catch.
    throw DataError(path + ": not valid JSON (" + error.what() + ")");
  }
}

}  // namespace engine
