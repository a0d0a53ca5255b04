/*
 * Turns typed console text into argument values, and returned values back into text. Integers and
 * reals share one path: a leading plus is dropped, then the whole text must form one number in
 * range. Vectors split their text and send each piece down that path. Refused text gives an empty
 * optional, never a partial value.
 */
#include "kernel/console/ConsoleArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"

namespace console_detail {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different length unequal. The casts are needed because
  // tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// from_chars takes no leading "+", which a typed number may carry.
std::string_view WithoutPlusSign(std::string_view text) {
  // "+5" becomes "5", while "+-5" and a lone "+" are left as they are, for from_chars to refuse.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both checks are needed: "12a" parses without error but stops before the end, and "300" as
  // uint8 reaches the end but is out of range. Empty text is an error too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "1" || EqualsIgnoringCase(text, "true")) return true;
  if (text == "0" || EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  return ParseWhole<T>(WithoutPlusSign(text));
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  return ParseWhole<T>(WithoutPlusSign(text));
}

// The header only declares these templates, so a number type added there also needs a line here,
// or the program will not link.
template std::optional<int8_t> ParseInteger<int8_t>(std::string_view);
template std::optional<uint8_t> ParseInteger<uint8_t>(std::string_view);
template std::optional<int16_t> ParseInteger<int16_t>(std::string_view);
template std::optional<uint16_t> ParseInteger<uint16_t>(std::string_view);
template std::optional<int32_t> ParseInteger<int32_t>(std::string_view);
template std::optional<uint32_t> ParseInteger<uint32_t>(std::string_view);
template std::optional<int64_t> ParseInteger<int64_t>(std::string_view);
template std::optional<uint64_t> ParseInteger<uint64_t>(std::string_view);
template std::optional<float> ParseReal<float>(std::string_view);
template std::optional<double> ParseReal<double>(std::string_view);

template <int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t stop = text.find_first_of(" ,", start);
    if (stop == std::string_view::npos) stop = text.size();
    // Empty pieces are skipped, so ", " counts as one separator: "1, 2" gives "1", an empty piece
    // and "2", hence two parts.
    if (stop > start) parts.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  // Too many components are refused just like too few; nothing is cut off or filled with zeros.
  if (parts.size() != static_cast<size_t>(N)) return std::nullopt;
  glm::vec<N, float> value{};
  for (int i = 0; i < N; ++i) {
    std::optional<float> component = ParseReal<float>(parts[static_cast<size_t>(i)]);
    if (!component) return std::nullopt;
    value[i] = *component;
  }
  return value;
}

template std::optional<glm::vec2> ParseVector<2>(std::string_view);
template std::optional<glm::vec3> ParseVector<3>(std::string_view);
template std::optional<glm::vec4> ParseVector<4>(std::string_view);

engine::GameObject* FindObjectByName(std::string_view name) {
  if (name.empty() || !engine::Engine::Exists()) return nullptr;
  engine::SceneManager& scenes = engine::Engine::Get().scenes();
  // The scene manager's own lookup has priority; only when it finds nothing are the descendants of
  // active roots searched, and the first match wins.
  if (engine::GameObject* found = scenes.Find(name)) return found;
  for (engine::Scene* scene : scenes.LoadedScenes()) {
    for (const auto& root : scene->roots()) {
      if (!root->activeInHierarchy()) continue;
      if (engine::GameObject* found = root->FindInDescendants(name, false)) return found;
    }
  }
  return nullptr;
}

}  // namespace console_detail

namespace {
template <class T>
std::string ShortestText(T value) {
  // Without a given precision, to_chars writes the shortest text that reads back as the same
  // value, which fits easily in 64 characters.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

template <int N>
std::string VectorText(const glm::vec<N, float>& value) {
  std::string text = "(";
  for (int i = 0; i < N; ++i) text += (i ? ", " : "") + ShortestText(value[i]);
  return text + ")";
}
}  // namespace

std::string ConsoleValueText(std::string_view value) { return std::string(value); }
// Without this overload a string literal would convert to bool rather than to string_view, and
// read "true". Null is handled because std::string cannot be built from it.
std::string ConsoleValueText(const char* value) { return value ? std::string(value) : std::string("null"); }
std::string ConsoleValueText(bool value) { return value ? "true" : "false"; }
// Gives the character itself, so 'A' reads "A"; the header's integer template leaves char out for
// this, while int8_t still prints as a number.
std::string ConsoleValueText(char value) { return std::string(1, value); }
std::string ConsoleValueText(double value) { return ShortestText(value); }
// Kept apart from double so that 0.1f reads "0.1"; widened first, it would show the extra digits
// of its double value.
std::string ConsoleValueText(float value) { return ShortestText(value); }
std::string ConsoleValueText(glm::vec2 value) { return VectorText(value); }
std::string ConsoleValueText(glm::vec3 value) { return VectorText(value); }
std::string ConsoleValueText(glm::vec4 value) { return VectorText(value); }
std::string ConsoleValueText(const engine::Object* value) { return value ? value->ToString() : std::string("null"); }

