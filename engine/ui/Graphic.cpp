/*
 * Draws a graphic as one quad over its rect with texture coordinates from 0 to 1, and reads its
 * common fields. Only color is packed into the vertices; tint takes no part here.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::OnCreate() { RectTransform::Of(gameObject()); }

void Graphic::PopulateMesh(UiMesh& mesh) {
  UiRect r = rectTransform().rect();
  mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, UiMesh::PackColor(color));
}

void Graphic::ReadFields(FieldReader& fields) {
  fields.Read("color", color);
  fields.Read("raycastTarget", raycastTarget);
  fields.Read("material", material);
}

}  // namespace engine
