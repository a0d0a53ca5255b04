#pragma once
// A TrueType font read with stb_truetype. Glyphs are rendered once, on first use, as signed
// distance fields at BASE_SIZE pixels into the shared interface atlas, so text stays sharp at
// every size and draws in the same batches as the generated sprites.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiTexture.h"

namespace engine {

class Font {
 public:
  static constexpr float BASE_SIZE = 48;
  static constexpr int PADDING = 6;
  static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct Glyph {
    glm::vec2 offset{0};  // lower-left corner from the pen on the baseline, at BASE_SIZE
    glm::vec2 size{0};    // at BASE_SIZE; zero for blanks
    glm::vec2 uvMin{0}, uvMax{0};
    float advance = 0;
  };

  // Nothing (and a logged error) when the file cannot be read or is no font.
  static std::shared_ptr<Font> Load(const std::string& path);
  // DejaVu Sans, loaded once; null when it is missing.
  static const std::shared_ptr<Font>& Default();
  ~Font();

  const Glyph& GetGlyph(char32_t codepoint);
  float Kerning(char32_t left, char32_t right) const;  // at BASE_SIZE
  // Per unit of font size: from the baseline up to the top of the line, and one line's height.
  float ascentRatio() const { return ascent_ / BASE_SIZE; }
  float lineHeightRatio() const { return (ascent_ - descent_ + lineGap_) / BASE_SIZE; }
  const std::shared_ptr<UiTexture>& atlas() const;

 private:
  Font() = default;
  bool Rasterise(char32_t codepoint, Glyph& glyph);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<unsigned char> data_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  bool atlasFullReported_ = false;
};

}  // namespace engine
