#pragma once
// Splits text with rich-text tags into runs of one size and colour. Known tags: <size=N> (units),
// <size=N%> (of the size around it), <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, and their
// closing tags. Anything else that looks like a tag stays in the text as written.

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
  std::u32string text;
  float size = 0;
  std::optional<glm::vec4> color;  // none: the text's own colour
};

namespace RichText {
std::u32string DecodeUtf8(std::string_view text);
std::vector<TextRun> Parse(std::string_view text, float baseSize, bool tagsEnabled = true);
std::optional<glm::vec4> ParseColor(std::string_view value);
}  // namespace RichText

}  // namespace engine
