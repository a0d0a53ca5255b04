/*
 * Derives an interface object's rect from its anchors, pivot and size delta. Nothing is cached:
 * rect() asks for the parent's rect, which asks its own parent, so a change higher up shows in the
 * next call. The Transform lags behind until ApplyToTransform runs, and the world-space methods
 * depend on it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent ? parent->rect() : UiRect{};
}

UiRect RectTransform::rect() const {
  // In a parent 800 wide, anchors 0 and 1 with a size delta of -20 give 780; a pivot of 0.5 then
  // puts the left edge at -390.
  glm::vec2 size = ParentRect().size() * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
  glm::vec2 change = value - offsetMin();
  // Shrinking by the change while shifting the pivot by its share leaves the upper-right corner
  // where it was.
  sizeDelta -= change;
  anchoredPosition += change * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  glm::vec2 change = value - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::StretchToParent() {
  anchorMin = glm::vec2(0);
  anchorMax = glm::vec2(1);
  anchoredPosition = glm::vec2(0);
  sizeDelta = glm::vec2(0);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  float parentSize = ParentRect().size()[axis];
  // For a size of 500 in a parent 800 wide with anchors 0.25 and 0.75, the anchors supply 400 and
  // the delta becomes 100.
  sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

glm::vec2 RectTransform::LocalPivotPosition() const {
  UiRect parent = ParentRect();
  glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return parent.PointAt(anchor) + anchoredPosition;
}

void RectTransform::ApplyToTransform() {
  if (!ParentRectTransform()) return;  // a root canvas is placed by its canvas
  glm::vec2 p = LocalPivotPosition();
  const glm::vec3& current = transform().localPosition();
  // Writes only on a real change, and passes the current z through.
  if (current.x != p.x || current.y != p.y) transform().SetLocalPosition({p.x, p.y, current.z});
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  UiRect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

glm::vec2 RectTransform::WorldToLocal(const glm::vec3& world) const {
  glm::vec3 local = transform().InverseTransformPoint(world);
  return {local.x, local.y};
}

bool RectTransform::ContainsWorldPoint(const glm::vec3& world) const { return rect().Contains(WorldToLocal(world)); }

void RectTransform::ReadFields(FieldReader& fields) {
  fields.Read("anchorMin", anchorMin);
  fields.Read("anchorMax", anchorMax);
  fields.Read("pivot", pivot);
  fields.Read("anchoredPosition", anchoredPosition);
  fields.Read("sizeDelta", sizeDelta);
  glm::vec2 offset;
  // The offsets come last because the setters work from the anchored position, size delta and
  // pivot read above.
  if (fields.Read("offsetMin", offset)) SetOffsetMin(offset);
  if (fields.Read("offsetMax", offset)) SetOffsetMax(offset);
}

}  // namespace engine
