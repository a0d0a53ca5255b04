#pragma once
// The rect of an interface object, held next to its Transform: anchors in the parent's rect,
// a pivot, the anchored position and the size delta. The rect's local position is written into
// the Transform (x and y; z is left to the owner) by the canvas layout pass.

#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform final : public Component {
  COMPONENT_TYPE(RectTransform)
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // The rect or the existing one of an object; interface objects always have one.
  static RectTransform& Of(GameObject& object);

  // The rect in this object's local space (its origin at the pivot).
  UiRect rect() const;
  // The parent's rect in the parent's local space; an empty rect at the origin without one.
  UiRect ParentRect() const;
  RectTransform* ParentRectTransform() const;

  // Offsets of the lower-left and upper-right corners from their anchors.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min, anchorMax = max; }
  // Stretches over the whole parent with no offsets.
  void StretchToParent();
  // Makes the rect `size` long on one axis (0 = x, 1 = y) with the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Where the pivot sits in the parent's local space.
  glm::vec2 LocalPivotPosition() const;
  void ApplyToTransform();
  // World corners: lower left, upper left, upper right, lower right.
  std::array<glm::vec3, 4> WorldCorners() const;
  // Whether a world point, projected along the object's local z, falls inside the rect.
  bool ContainsWorldPoint(const glm::vec3& world) const;
  glm::vec2 WorldToLocal(const glm::vec3& world) const;

  void ReadFields(FieldReader& fields) override;
};

}  // namespace engine
