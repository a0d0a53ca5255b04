/*
 * Turns tagged UTF-8 text into runs that share one size and colour. Parse decodes the text first,
 * then walks it character by character: a recognised tag changes the size or colour stack, and
 * everything else is appended under the tops of both stacks. The stacks are independent, so size
 * and colour tags may overlap without nesting properly.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace engine::RichText {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(U'\uFFFD');  // a broken byte sequence shows as one replacement mark
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and 3 * 64 + 0x29
    // gives U+00E9.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next >> 6) == 2;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(valid ? cp : U'\uFFFD');
    // After a bad sequence only the lead byte is skipped, so a valid character right behind it is
    // still decoded.
    i += valid ? length : 1;
  }
  return out;
}

std::optional<glm::vec4> ParseColor(std::string_view value) {
  static const std::pair<std::string_view, glm::vec4> NAMED[] = {
      {"white", {1, 1, 1, 1}},  {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (const auto& [name, color] : NAMED)
    if (value == name) return color;
  if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  // Alpha stays 1 when only six digits are given.
  glm::vec4 color(1);
  for (size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
    unsigned byte = 0;
    const char* begin = value.data() + 1 + channel * 2;
    auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
    // Checking the end rejects pairs such as "1g", where parsing stops after one digit.
    if (error != std::errc() || end != begin + 2) return std::nullopt;
    color[static_cast<int>(channel)] = byte / 255.0f;
  }
  return color;
}

namespace {

// Stacks of open tags. The bottom entry of each is the base style and is never popped, so back()
// is always valid.
struct State {
  std::vector<float> sizes;
  std::vector<std::optional<glm::vec4>> colors;
};

std::optional<float> ParseSize(std::string_view value, float current) {
  bool percent = !value.empty() && value.back() == '%';
  if (percent) value.remove_suffix(1);
  std::string text(value);
  char* end = nullptr;
  float number = std::strtof(text.c_str(), &end);
  // The whole value must be a number, so "12px" is refused. "50%" inside size 20 gives 10.
  if (text.empty() || end != text.c_str() + text.size() || number < 0) return std::nullopt;
  return percent ? current * number / 100 : number;
}

// Applies the tag `tag` (without brackets) to the state; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, State& state) {
  if (tag == "/size") {
    // A closing tag with nothing open is refused and therefore stays visible as text.
    if (state.sizes.size() <= 1) return false;
    state.sizes.pop_back();
    return true;
  }
  if (tag == "/color") {
    if (state.colors.size() <= 1) return false;
    state.colors.pop_back();
    return true;
  }
  if (tag.starts_with("size=")) {
    auto size = ParseSize(tag.substr(5), state.sizes.back());
    if (!size) return false;
    state.sizes.push_back(*size);
    return true;
  }
  if (tag.starts_with("color=")) {
    auto color = ParseColor(tag.substr(6));
    if (!color) return false;
    state.colors.push_back(color);
    return true;
  }
  return false;
}

void Append(std::vector<TextRun>& runs, const State& state, char32_t c) {
  // A new run starts only when a character arrives in a different style, so an empty tag pair
  // leaves no empty run.
  if (runs.empty() || runs.back().size != state.sizes.back() || runs.back().color != state.colors.back())
    runs.push_back({{}, state.sizes.back(), state.colors.back()});
  runs.back().text.push_back(c);
}

}  // namespace

std::vector<TextRun> Parse(std::string_view text, float baseSize, bool tagsEnabled) {
  std::vector<TextRun> runs;
  if (!tagsEnabled) {
    // Here even empty text yields one run, whereas the tagged path returns none for it.
    runs.push_back({DecodeUtf8(text), baseSize, std::nullopt});
    return runs;
  }
  State state{{baseSize}, {std::nullopt}};
  std::u32string chars = DecodeUtf8(text);
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == U'<') {
      size_t close = chars.find(U'>', i + 1);
      if (close != std::u32string::npos) {
        std::string tag;
        bool ascii = true;
        for (size_t k = i + 1; k < close; ++k) {
          ascii = ascii && chars[k] < 128;
          tag.push_back(static_cast<char>(chars[k]));
        }
        // Characters were cut to one byte above, so a non-ASCII one could pass for a letter of a
        // tag. If the tag is refused, only the '<' is appended and scanning goes on behind it; in
        // "a < <color=red>b" the second '<' still opens a tag.
        if (ascii && ApplyTag(tag, state)) {
          i = close;
          continue;
        }
      }
    }
    Append(runs, state, chars[i]);
  }
  return runs;
}

}  // namespace engine::RichText
