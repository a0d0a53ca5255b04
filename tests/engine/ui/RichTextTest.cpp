/*
 * Covers rich text from the markup to the placed glyphs. The first tests call the parser directly
 * and compare runs, colours and decoded characters, so they need neither an engine nor a font. The
 * layout tests put a Text component on the fixture's canvas and measure its glyph rects, line
 * count and extent. They change the component's fields and read the layout again straight away, so
 * a layout request has to reflect the current fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using engine::RichText::Parse;

namespace {

struct TagCase {
  const char* name;
  const char* text;
  std::vector<std::pair<std::u32string, float>> runs;  // text and size of each run
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, SplitIntoRunsOfOneSize) {
  auto runs = Parse(GetParam().text, 40);
  // Stops the test on a count mismatch, as the loop below would otherwise index past the shorter
  // list.
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, GetParam().runs[i].first) << "run " << i;
    EXPECT_FLOAT_EQ(runs[i].size, GetParam().runs[i].second) << "run " << i;
  }
}

// Sizes nest: 50% inside size 20 gives 10, and each closing tag returns to the size around it, 20
// and then 40. A percentage refers to the surrounding size, so 80% of 40 is 32. Text that is no
// valid size tag must neither vanish nor split the run: an unsupported tag, a size that is no
// number, a lone "<" and a closing tag with nothing open.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTags,
    ::testing::Values(TagCase{"Plain", "PLAY", {{U"PLAY", 40}}},
                      TagCase{"PercentOfTheSurroundingSize", "CLAIM <size=80%>x</size>10",
                              {{U"CLAIM ", 40}, {U"x", 32}, {U"10", 40}}},
                      TagCase{"AbsoluteSizeAcrossALineBreak", "BEST<size=46>\nPRIZES</size>",
                              {{U"BEST", 40}, {U"\nPRIZES", 46}}},
                      TagCase{"NestedSizes", "a<size=20>b<size=50%>c</size>d</size>e",
                              {{U"a", 40}, {U"b", 20}, {U"c", 10}, {U"d", 20}, {U"e", 40}}},
                      TagCase{"UnknownAndBrokenTagsStayAsText", "<b>x</b> <size=big>y 1<2",
                              {{U"<b>x</b> <size=big>y 1<2", 40}}},
                      TagCase{"UnmatchedClosingTagStaysAsText", "a</size>", {{U"a</size>", 40}}}));

TEST(RichTextColor, ColourTagsApplyToTheirRunOnly) {
  auto runs = Parse("a<color=#FF000080>b</color><color=white>c</color>", 10);
  ASSERT_EQ(runs.size(), 3u);
  // A run outside colour tags carries no colour at all, which differs from being white.
  EXPECT_FALSE(runs[0].color.has_value());
  ASSERT_TRUE(runs[1].color.has_value());
  EXPECT_NEAR(runs[1].color->r, 1, 1e-6);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(runs[1].color->a, 128 / 255.0, 1e-6);
  // An empty optional never equals a value, so this also checks that the colour is set.
  EXPECT_EQ(runs[2].color, glm::vec4(1));
  EXPECT_FALSE(engine::RichText::ParseColor("#GG0000").has_value());
}

TEST(RichTextUtf8, BrokenBytesBecomeOneMarkEach) {
  // C3 A9 is one two-byte character. The final C3 announces a second byte that never comes, so it
  // turns into the replacement character U+FFFD.
  EXPECT_EQ(engine::RichText::DecodeUtf8("\xC3\xA9t\xC3"), std::u32string(U"\u00E9t\uFFFD"));
}

class TextLayoutInRect : public testing_support::UiFixture {
 protected:
  engine::Text& AddText(const std::string& content, glm::vec2 size) {
    // Centred on its anchor, so glyph x coordinates run from -size.x / 2 to size.x / 2.
    auto& object = AddRect(canvasObject(), "Text", {0.5f, 0.5f}, {0, 0}, size);
    auto& text = object.AddComponent<engine::Text>();
    text.text = content;
    text.fontSize = 40;
    return text;
  }
  void SetUp() override {
    UiFixture::SetUp();
    // Skipping in SetUp keeps the test body from running, and the bodies rely on the default font
    // being there.
    if (!engine::Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
};

TEST_F(TextLayoutInRect, SizeTagChangesTheGlyphSize) {
  auto& text = AddText("xx<size=50%>x</size><size=200%>x</size>", {1000, 200});
  const auto& glyphs = text.layout().glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(glyphs[0].rect.height, glyphs[1].rect.height);
  EXPECT_NEAR(glyphs[2].rect.height, glyphs[0].rect.height * 0.5f, 1e-3);
  EXPECT_NEAR(glyphs[3].rect.height, glyphs[0].rect.height * 2, 1e-3);
  // All sit on one baseline.
  const auto& x = engine::Font::Default()->GetGlyph(U'x');
  // The bottom of a glyph's rect shifts with its size. Taking off the font's offset, scaled from
  // BASE_SIZE to the glyph's size, leaves the baseline, which can be compared across sizes.
  auto baseline = [&](const engine::PlacedGlyph& g) { return g.rect.y - x.offset.y * g.size / engine::Font::BASE_SIZE; };
  EXPECT_NEAR(baseline(glyphs[2]), baseline(glyphs[0]), 1e-3);
  EXPECT_NEAR(baseline(glyphs[3]), baseline(glyphs[0]), 1e-3);
  // Smaller glyphs take less room along the line.
  float full = text.layout().extent.x;
  // The outer 50% halves each size inside it, from 40, 40, 20, 80 to 20, 20, 10, 40, so the line's
  // length halves too.
  text.text = "<size=50%>xx<size=50%>x</size><size=200%>x</size></size>";
  EXPECT_NEAR(text.layout().extent.x, full * 0.5f, 0.5f);
}

TEST_F(TextLayoutInRect, WrapsAtSpacesAndAlignsLines) {
  auto& text = AddText("one two three four", {200, 400});
  text.alignment = engine::TextAnchor::UpperCenter;
  EXPECT_GT(text.layout().lineCount, 1);
  for (const auto& glyph : text.layout().glyphs) {
    EXPECT_GE(glyph.rect.x, -100 - 8);  // inside the rect, padding of the glyph field aside
    EXPECT_LE(glyph.rect.x + glyph.rect.width, 100 + 8);
  }
  text.wrap = false;
  EXPECT_EQ(text.layout().lineCount, 1);
  float height = text.layout().extent.y;
  // Two lines at double spacing measure four single heights, so the spacing counts for the last
  // line as well.
  text.lineSpacing = 2;
  text.text = "a\nb";
  EXPECT_EQ(text.layout().lineCount, 2);
  EXPECT_NEAR(text.layout().extent.y, height * 4, 1e-2);
}

TEST_F(TextLayoutInRect, PreferredSizeIsTheLongestUnwrappedLine) {
  // The rect is far too small for the text on purpose: the preferred size must not depend on it.
  auto& text = AddText("ab\nabcd", {10, 10});
  glm::vec2 size = text.PreferredSize();
  text.text = "abcd";
  EXPECT_NEAR(text.PreferredSize().x, size.x, 1e-3);
  EXPECT_NEAR(text.PreferredSize().y * 2, size.y, 1e-3);
}

}  // namespace
