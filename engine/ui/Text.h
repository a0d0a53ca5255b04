#pragma once
// A label: text in a font at a size and colour, aligned and wrapped in its rect, with rich-text
// size and colour tags. The layout is kept until the text, its settings or its rect change.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text final : public Graphic {
  COMPONENT_TYPE(Text)
 public:
  std::string text;
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  bool richText = true;
  std::shared_ptr<Font> font;  // none: the default font

  std::shared_ptr<UiTexture> mainTexture() const override;
  void PopulateMesh(UiMesh& mesh) override;
  // The glyphs as laid out now (the layout is refreshed when stale).
  const TextLayoutResult& layout();
  glm::vec2 PreferredSize();

  void ReadFields(FieldReader& fields) override;

 private:
  struct Key {
    std::string text;
    float fontSize;
    TextSettings settings;
    bool richText;
    UiRect rect;
    const Font* font;
    bool operator==(const Key& other) const {
      return text == other.text && fontSize == other.fontSize && settings.alignment == other.settings.alignment &&
             settings.wrap == other.settings.wrap && settings.lineSpacing == other.settings.lineSpacing &&
             richText == other.richText && rect == other.rect && font == other.font;
    }
  };
  Font* ActiveFont() const;
  TextSettings Settings() const { return {alignment, wrap, lineSpacing}; }

  std::optional<Key> cachedKey_;
  TextLayoutResult cached_;
};

}  // namespace engine
