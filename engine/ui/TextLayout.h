#pragma once
// Lays rich-text runs out in a rect: line breaks at spaces when wrapping, each line as tall as its
// largest glyph size times the line spacing, aligned horizontally and vertically in the rect.

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Font;

// Upper, middle and lower rows of left, centre and right.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct TextSettings {
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
};

struct PlacedGlyph {
  UiRect rect;  // in the layout rect's space
  glm::vec2 uvMin, uvMax;
  float size;
  std::optional<glm::vec4> color;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  glm::vec2 extent{0};  // width of the longest line, height of all lines
};

namespace TextLayout {
TextLayoutResult Layout(Font& font, const std::vector<TextRun>& runs, const UiRect& rect, const TextSettings& settings);
// The size the text wants: its longest unwrapped line and its height at that width.
glm::vec2 PreferredSize(Font& font, const std::vector<TextRun>& runs, const TextSettings& settings);
}  // namespace TextLayout

}  // namespace engine
