#pragma once
// Places the active children of its object in a row (horizontal) or a column (vertical), from the
// left or the top, with padding and spacing; may set their sizes from their preferred sizes and
// stretch them to fill the space. Children are anchored to the group's upper-left corner.

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RectTransform;

struct LayoutPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  LayoutPadding padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  // Lays the children out now; the canvas layout pass calls it before placing the children.
  void Arrange();
  // The size the children want with padding and spacing.
  glm::vec2 PreferredSize() const;
  // What a layout group takes as a child's preferred size: a LayoutElement's value, or its content's.
  static glm::vec2 PreferredSizeOf(RectTransform& child);

  void ReadFields(FieldReader& fields) override;

 protected:
  explicit LayoutGroup(int axis) : axis_(axis) {}

 private:
  std::vector<RectTransform*> LaidOutChildren() const;
  int axis_;  // 0 horizontal, 1 vertical
};

class HorizontalLayoutGroup final : public LayoutGroup {
  COMPONENT_TYPE(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
  COMPONENT_TYPE(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace engine
