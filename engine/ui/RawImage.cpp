/*
 * Draws one quad over the object's rect, tinted with the graphic's colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh) {
  UiRect r = rectTransform().rect();
  mesh.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max(), UiMesh::PackColor(color));
}

void RawImage::ReadFields(FieldReader& fields) {
  Graphic::ReadFields(fields);
  glm::vec4 uv;
  // The four numbers are x, y, width and height; without the field, uvRect keeps its value.
  if (fields.Read("uvRect", uv)) uvRect = {uv.x, uv.y, uv.z, uv.w};
}

}  // namespace engine
