/*
 * Loads a font file and turns its glyphs into distance-field bitmaps in the shared atlas as they
 * are asked for. Load prepares the metrics and the scale; GetGlyph then serves from its cache and
 * calls Rasterise on a miss. Failures are cached too, so a code point is rasterised at most once
 * per font.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/ui/UiAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC  // private to this file, so another module may use its own copy
#include <stb/stb_truetype.h>

namespace engine {

// Defined here to keep the stb types out of the header.
struct Font::Impl {
  stbtt_fontinfo info;
  float scale = 1;
};

// Must stand where Impl is complete, since unique_ptr deletes it here.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("Cannot read the font " + path);
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  // stb keeps a pointer into these bytes, so data_ must stay unchanged for as long as the font is
  // used.
  font->data_.assign(std::istreambuf_iterator<char>(file), {});
  font->impl_ = std::make_unique<Impl>();
  const unsigned char* bytes = font->data_.data();
  int offset = font->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&font->impl_->info, bytes, offset)) {
    Log::Error("Not a TrueType font: " + path);
    return nullptr;
  }
  font->impl_->scale = stbtt_ScaleForPixelHeight(&font->impl_->info, BASE_SIZE);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font->impl_->info, &ascent, &descent, &lineGap);
  font->ascent_ = ascent * font->impl_->scale;
  // stb gives the descent as a negative number below the baseline, which is why the line height
  // subtracts it.
  font->descent_ = descent * font->impl_->scale;
  font->lineGap_ = lineGap * font->impl_->scale;
  return font;
}

const std::shared_ptr<Font>& Font::Default() {
  static const std::shared_ptr<Font> font = Load(DEFAULT_PATH);
  return font;
}

const std::shared_ptr<UiTexture>& Font::atlas() const { return UiAtlas::Shared().texture(); }

const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
  auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;
  Glyph glyph;
  // A missing character borrows the question mark's glyph. The check on '?' stops endless
  // recursion in a font that lacks it.
  if (!Rasterise(codepoint, glyph) && codepoint != U'?') glyph = GetGlyph(U'?');
  return glyphs_[codepoint] = glyph;
}

bool Font::Rasterise(char32_t codepoint, Glyph& glyph) {
  stbtt_fontinfo& info = impl_->info;
  int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
  // Index 0 means that the font has no such glyph.
  if (index == 0 && codepoint != U' ') return false;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
  glyph.advance = advance * impl_->scale;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // The edge is stored as 128 and the value falls by 128 / 6, about 21, per pixel, reaching 0 at
  // PADDING pixels out.
  unsigned char* sdf = stbtt_GetGlyphSDF(&info, impl_->scale, index, PADDING, 128, 128.0f / PADDING, &w, &h, &xoff, &yoff);
  if (!sdf) return true;  // a blank such as the space
  std::optional<UiRect> region = UiAtlas::Shared().Allocate(w, h);
  if (!region) {
    if (!atlasFullReported_) Log::Warning("The glyph atlas is full; further new glyphs are not drawn");
    atlasFullReported_ = true;
    stbtt_FreeSDF(sdf, nullptr);
    // Counts as success with zero size: the text keeps its spacing and the blank is cached.
    return true;
  }
  // Atlas rows run upward, so the bitmap's top row goes highest.
  UiTexture& atlas = *UiAtlas::Shared().texture();
  int x0 = static_cast<int>(region->x), y0 = static_cast<int>(region->y);
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column)
      atlas.SetPixel(x0 + column, y0 + h - 1 - row, 255, 255, 255, sdf[row * w + column]);
  stbtt_FreeSDF(sdf, nullptr);
  atlas.MarkChanged(y0, y0 + h);
  // yoff runs downward from the baseline to the bitmap's top. With yoff -40 and h 46 the lower
  // edge is at -6, below the baseline.
  glyph.offset = {static_cast<float>(xoff), static_cast<float>(-(yoff + h))};
  glyph.size = {static_cast<float>(w), static_cast<float>(h)};
  glm::vec2 atlasSize(UiAtlas::WIDTH, UiAtlas::HEIGHT);
  glyph.uvMin = region->min() / atlasSize;
  glyph.uvMax = region->max() / atlasSize;
  return true;
}

float Font::Kerning(char32_t left, char32_t right) const {
  return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right)) * impl_->scale;
}

}  // namespace engine
