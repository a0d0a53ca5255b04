/*
 * Turns a label's string into glyph quads. The mesh is filled from a cached layout, which is
 * rebuilt when a key made of its inputs differs from the stored one. With no font at all, the
 * layout is empty and the white texture stands in for the atlas.
 */
#include "engine/ui/Text.h"

#include "engine/data/FieldReader.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Font* Text::ActiveFont() const { return font ? font.get() : Font::Default().get(); }

std::shared_ptr<UiTexture> Text::mainTexture() const {
  Font* f = ActiveFont();
  return f ? f->atlas() : UiTexture::White();
}

const TextLayoutResult& Text::layout() {
  Font* f = ActiveFont();
  // Whatever affects the layout must be part of this key, or a stale result is returned. The label
  // colour is left out because it is applied when the mesh is filled.
  Key key{text, fontSize, Settings(), richText, rectTransform().rect(), f};
  if (cachedKey_ && *cachedKey_ == key) return cached_;
  cached_ = f ? TextLayout::Layout(*f, RichText::Parse(text, fontSize, richText), key.rect, key.settings)
              : TextLayoutResult{};
  cachedKey_ = std::move(key);
  return cached_;
}

glm::vec2 Text::PreferredSize() {
  Font* f = ActiveFont();
  return f ? TextLayout::PreferredSize(*f, RichText::Parse(text, fontSize, richText), Settings()) : glm::vec2(0);
}

void Text::PopulateMesh(UiMesh& mesh) {
  glm::u8vec4 own = UiMesh::PackColor(color);
  for (const PlacedGlyph& glyph : layout().glyphs) {
    glm::u8vec4 packed = own;
    // A colour tag replaces the label's colour but not its fade: tag alpha 0.5 under label alpha
    // 0.5 gives 0.25.
    if (glyph.color) packed = UiMesh::PackColor(glm::vec4(glm::vec3(*glyph.color), glyph.color->a * color.a));
    mesh.AddQuad(glyph.rect.min(), glyph.rect.max(), glyph.uvMin, glyph.uvMax, packed);
  }
}

void Text::ReadFields(FieldReader& fields) {
  Graphic::ReadFields(fields);
  fields.Read("text", text);
  fields.Read("fontSize", fontSize);
  fields.Read("alignment", alignment);
  fields.Read("wrap", wrap);
  fields.Read("lineSpacing", lineSpacing);
  fields.Read("richText", richText);
}

}  // namespace engine
