/*
 * Measures and places children along one main axis, with the other axis handled as the cross axis.
 * PreferredSize and Arrange share the same child list and size rules; Arrange then hands out spare
 * space and writes anchors, size and position to each child. A group nested in another reports its
 * size through PreferredSizeOf, so measuring recurses down the tree. Arrange reads the group's own
 * rect, which therefore has to be settled first.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    auto* element = child->GetComponent<LayoutElement>();
    // A disabled LayoutElement has no say, so its ignoreLayout doesn't take the child out.
    if (rt && !(element && element->enabled() && element->ignoreLayout)) children.push_back(rt);
  }
  return children;
}

// The first source found wins: an enabled group, then text, then an image; anything else counts as
// zero. An enabled LayoutElement then replaces each axis on its own, and 0 is a real value there,
// only negatives being unset.
glm::vec2 LayoutGroup::PreferredSizeOf(RectTransform& child) {
  GameObject& object = child.gameObject();
  glm::vec2 size(0);
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled())
    size = group->PreferredSize();
  else if (auto* text = object.GetComponent<Text>())
    size = text->PreferredSize();
  else if (auto* image = object.GetComponent<Image>())
    size = image->PreferredSize();
  if (auto* element = object.GetComponent<LayoutElement>(); element && element->enabled()) {
    if (element->preferredWidth >= 0) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0) size.y = element->preferredHeight;
  }
  return size;
}

namespace {

// The child's share of spare space. An explicit 0 keeps a child from growing even when expansion
// is forced; a negative or missing value falls back to 1 or 0.
float Flexible(RectTransform& child, int axis, bool forceExpand) {
  auto* element = child.gameObject().GetComponent<LayoutElement>();
  float value = element && element->enabled() ? (axis == 0 ? element->flexibleWidth : element->flexibleHeight) : -1;
  return value >= 0 ? value : (forceExpand ? 1.0f : 0.0f);
}

}  // namespace

// Adds sizes along the main axis and takes the largest across it. Children 50 and 30 wide in a
// row, with spacing 10 and side padding of 5 each, want 50 + 30 + 10 + 10 = 100. On an axis the
// group doesn't control, the child's current size counts.
glm::vec2 LayoutGroup::PreferredSize() const {
  bool control[2] = {childControlWidth, childControlHeight};
  glm::vec2 size(0);
  auto children = LaidOutChildren();
  for (RectTransform* child : children) {
    glm::vec2 preferred = PreferredSizeOf(*child);
    glm::vec2 current = child->rect().size();
    glm::vec2 used(control[0] ? preferred.x : current.x, control[1] ? preferred.y : current.y);
    size[axis_] += used[axis_];
    size[1 - axis_] = std::max(size[1 - axis_], used[1 - axis_]);
  }
  // The check also keeps the unsigned count from wrapping below zero when there are no children.
  if (!children.empty()) size[axis_] += spacing * static_cast<float>(children.size() - 1);
  return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::Arrange() {
  auto children = LaidOutChildren();
  if (children.empty()) return;
  const int main = axis_, cross = 1 - axis_;
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  UiRect r = RectTransform::Of(gameObject()).rect();
  glm::vec2 inner(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
  // Alignment as a fraction from the left and from the top.
  glm::vec2 align(static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f,
                  static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f);

  // All sizes are gathered before any child is changed, because the spare space depends on their
  // total.
  std::vector<glm::vec2> sizes;
  float total = spacing * static_cast<float>(children.size() - 1), flexibleSum = 0;
  for (RectTransform* child : children) {
    glm::vec2 preferred = PreferredSizeOf(*child), current = child->rect().size();
    glm::vec2 size(control[0] ? preferred.x : current.x, control[1] ? preferred.y : current.y);
    if (control[cross] && expand[cross]) size[cross] = inner[cross];
    sizes.push_back(size);
    total += size[main];
    flexibleSum += Flexible(*child, main, expand[main]);
  }
  // Spare space goes one of three ways: into the children by flexible share, into equal slots
  // around them, or into one offset for the whole run. With 100 spare, shares of 1 and 3 add 25
  // and 75, while two slots get 50 each. When nothing is spare, children keep their sizes and may
  // run past the end.
  float extra = inner[main] - total;
  float slotExtra = 0, start = 0;
  if (extra > 0 && control[main] && flexibleSum > 0) {
    for (size_t i = 0; i < children.size(); ++i)
      sizes[i][main] += extra * Flexible(*children[i], main, expand[main]) / flexibleSum;
  } else if (extra > 0 && expand[main]) {
    slotExtra = extra / static_cast<float>(children.size());
  } else if (extra > 0) {
    start = extra * align[main];
  }

  float along = start;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    glm::vec2 size = sizes[i];
    glm::vec2 offset(0);  // from the group's upper-left inner corner, x right, y down
    // Within a widened slot the child is aligned by the same fraction: a slot extra of 50,
    // centred, moves it by 25.
    offset[main] = along + slotExtra * align[main];
    offset[cross] = (inner[cross] - size[cross]) * align[cross];
    along += size[main] + slotExtra + spacing;

    // With both anchors on the upper-left corner, sizeDelta is the size itself and the position
    // runs from that corner to the child's pivot. The y is negated because offsets count
    // downwards. A 100 by 40 child with a centred pivot and no padding or offset lands at (50,
    // -20).
    child.anchorMin = child.anchorMax = glm::vec2(0, 1);
    child.sizeDelta = size;
    child.anchoredPosition = {padding.left + offset.x + size.x * child.pivot.x,
                              -(padding.top + offset.y + size.y * (1 - child.pivot.y))};
  }
}

void LayoutGroup::ReadFields(FieldReader& fields) {
  glm::vec4 pad;
  // The four numbers are read as left, right, top, bottom, which differs from the order of a
  // sprite's border.
  if (fields.Read("padding", pad)) padding = {pad.x, pad.y, pad.z, pad.w};
  fields.Read("spacing", spacing);
  fields.Read("childAlignment", childAlignment);
  fields.Read("childControlWidth", childControlWidth);
  fields.Read("childControlHeight", childControlHeight);
  fields.Read("childForceExpandWidth", childForceExpandWidth);
  fields.Read("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine
