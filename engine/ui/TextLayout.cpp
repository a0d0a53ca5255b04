/*
 * Places text in three passes: runs become a flat list of characters with advances, the list is
 * cut into lines, and the lines are positioned as glyph quads. Lines refer to characters by index
 * and characters point back into the runs, so both must stay alive and unchanged until the quads
 * are made. Measuring runs the same passes with wrapping off.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine::TextLayout {

namespace {

struct Item {
  char32_t c;
  float size;
  // Points into the caller's run, so the runs must outlive the items.
  const std::optional<glm::vec4>* color;
  float advance;  // in units, kerning with the previous item included
};

struct Line {
  size_t begin = 0, end = 0;  // items [begin, end), trailing blanks excluded from the width
  float width = 0;
  float maxSize = 0;
};

std::vector<Item> Itemise(Font& font, const std::vector<TextRun>& runs) {
  std::vector<Item> items;
  char32_t previous = 0;
  for (const TextRun& run : runs) {
    float scale = run.size / Font::BASE_SIZE;
    for (char32_t c : run.text) {
      float advance = c == U'\n' ? 0 : font.GetGlyph(c).advance * scale;
      // Kerning carries over from one run to the next, but not over a newline, which resets the
      // previous character.
      if (previous && c != U'\n') advance += font.Kerning(previous, c) * scale;
      items.push_back({c, run.size, &run.color, advance});
      previous = c == U'\n' ? 0 : c;
    }
  }
  return items;
}

float WidthOf(const std::vector<Item>& items, size_t begin, size_t end) {
  while (end > begin && (items[end - 1].c == U' ' || items[end - 1].c == U'\n')) --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += items[i].advance;
  return width;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap, float baseSize) {
  std::vector<Line> lines;
  size_t begin = 0;
  float x = 0;
  size_t lastSpace = SIZE_MAX;
  // Ends a line before `end` and starts the following one at `next`; the character between them, a
  // space or newline, is dropped.
  auto close = [&](size_t end, size_t next) {
    Line line{begin, end, WidthOf(items, begin, end), 0};
    for (size_t i = begin; i < end; ++i) line.maxSize = std::max(line.maxSize, items[i].size);
    // An empty line takes its height from its newline, or from the first run's size at the end of
    // the text.
    if (line.maxSize == 0) line.maxSize = begin < items.size() ? items[begin].size : baseSize;
    lines.push_back(line);
    begin = next;
    x = 0;
    for (size_t i = begin; i < next; ++i) x += items[i].advance;
    lastSpace = SIZE_MAX;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.c == U'\n') {
      close(i, i + 1);
      continue;
    }
    // Blanks never force a break, and a line holds at least one character before it can break, so
    // a very narrow rect still makes progress.
    if (wrap && item.c != U' ' && x + item.advance > maxWidth && i > begin) {
      if (lastSpace != SIZE_MAX)
        close(lastSpace, lastSpace + 1);  // the word moves to the next line
      else
        close(i, i);  // a word longer than the line breaks where it overflows
      // Recount the carried-over part of the word.
      x = 0;
      // With advances of 10 and a width of 50, "aaa bb" overflows at the second b. The line closes
      // at the space, and x restarts at 10 for the first b.
      for (size_t k = begin; k < i; ++k) x += items[k].advance;
    }
    if (item.c == U' ') lastSpace = i;
    x += item.advance;
  }
  // Runs even for no items, so empty text counts as one line and a final newline adds another.
  close(items.size(), items.size());
  return lines;
}

}  // namespace

TextLayoutResult Layout(Font& font, const std::vector<TextRun>& runs, const UiRect& rect, const TextSettings& settings) {
  TextLayoutResult result;
  float baseSize = runs.empty() ? 0 : runs.front().size;
  std::vector<Item> items = Itemise(font, runs);
  std::vector<Line> lines = BreakLines(items, rect.width, settings.wrap, baseSize);
  result.lineCount = static_cast<int>(lines.size());

  float totalHeight = 0;
  for (const Line& line : lines) {
    totalHeight += line.maxSize * font.lineHeightRatio() * settings.lineSpacing;
    result.extent.x = std::max(result.extent.x, line.width);
  }
  result.extent.y = totalHeight;

  // The enum's order matters here: MiddleRight is 5, giving column 2 and row 1.
  int column = static_cast<int>(settings.alignment) % 3;
  int row = static_cast<int>(settings.alignment) / 3;
  // Text 40 high in a rect 100 high leaves 60: the middle row starts 30 below the top edge, the
  // lower row 60.
  float top = rect.y + rect.height - (rect.height - totalHeight) * (row * 0.5f);
  float lineTop = top;
  for (const Line& line : lines) {
    // The largest size on the line sets the baseline, so mixed sizes stand on one level.
    float baseline = lineTop - line.maxSize * font.ascentRatio();
    float x = rect.x + (rect.width - line.width) * (column * 0.5f);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      const Font::Glyph& glyph = font.GetGlyph(item.c);
      float scale = item.size / Font::BASE_SIZE;
      x += item.advance - glyph.advance * scale;  // kerning before the glyph
      // Glyphs without a bitmap, such as blanks, get no quad but still move x on.
      if (glyph.size.x > 0) {
        UiRect quad{x + glyph.offset.x * scale, baseline + glyph.offset.y * scale, glyph.size.x * scale,
                    glyph.size.y * scale};
        result.glyphs.push_back({quad, glyph.uvMin, glyph.uvMax, item.size, *item.color});
      }
      x += glyph.advance * scale;
    }
    lineTop -= line.maxSize * font.lineHeightRatio() * settings.lineSpacing;
  }
  return result;
}

glm::vec2 PreferredSize(Font& font, const std::vector<TextRun>& runs, const TextSettings& settings) {
  TextSettings unwrapped = settings;
  unwrapped.wrap = false;
  // An empty rect is enough: unwrapped lines ignore the width, and the extent does not depend on
  // the rect.
  TextLayoutResult layout = Layout(font, runs, {0, 0, 0, 0}, unwrapped);
  return layout.extent;
}

}  // namespace engine::TextLayout
