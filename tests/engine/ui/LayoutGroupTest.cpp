/*
 * Places three fixed-size children with a layout group and compares their positions and sizes
 * exactly. Make builds the group and fills children, a test then changes the settings, and
 * LowerLeft runs the layout before reading a corner. Size only reads, so it needs a LowerLeft call
 * before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// A 400 x 200 group at the canvas's lower left with three 50 x 40 children.
class Layouts : public testing_support::UiFixture {
 protected:
  template <class Group>
  Group& Make() {
    auto& object = AddRect(canvasObject(), "Group", {0, 0}, {200, 100}, {400, 200});
    for (int i = 0; i < 3; ++i) children.push_back(&RectTransform::Of(AddRect(object, "Item", {0, 0}, {0, 0}, {50, 40})));
    auto& group = object.AddComponent<Group>();
    // With forced expansion off, spare room is not shared out among the children, so the expected
    // positions follow from padding, spacing and alignment alone.
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    return group;
  }
  glm::vec2 LowerLeft(int i) {
    engine::UiSystem::Get().UpdateLayout();
    return glm::vec2(children[static_cast<size_t>(i)]->WorldCorners()[0]);
  }
  glm::vec2 Size(int i) { return children[static_cast<size_t>(i)]->rect().size(); }
  std::vector<RectTransform*> children;
};

TEST_F(Layouts, HorizontalRowWithPaddingAndSpacing) {
  auto& group = Make<engine::HorizontalLayoutGroup>();
  group.padding = {10, 0, 20, 0};
  group.spacing = 5;
  // The row starts at the left padding of 10 and each child adds 50 + 5, giving 10, 65 and 120.
  // The top padding of 20 is taken from the upper edge at 200.
  EXPECT_EQ(LowerLeft(0), glm::vec2(10, 200 - 20 - 40));
  EXPECT_EQ(LowerLeft(1), glm::vec2(65, 140));
  EXPECT_EQ(LowerLeft(2), glm::vec2(120, 140));
}

TEST_F(Layouts, VerticalColumnCentredSkipsInactiveChildren) {
  auto& group = Make<engine::VerticalLayoutGroup>();
  group.childAlignment = engine::TextAnchor::MiddleCenter;
  children[1]->gameObject().SetActive(false);
  // Two children 80 high in 200: 60 above and below; centred across.
  EXPECT_EQ(LowerLeft(0), glm::vec2(175, 100));
  EXPECT_EQ(LowerLeft(2), glm::vec2(175, 60));
}

TEST_F(Layouts, ControlledSizesShareTheSpaceByFlexibility) {
  auto& group = Make<engine::HorizontalLayoutGroup>();
  group.childControlWidth = group.childControlHeight = true;
  group.childForceExpandHeight = true;
  for (auto* child : children) child->gameObject().AddComponent<engine::LayoutElement>().preferredWidth = 100;
  children[2]->gameObject().GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  // Called only for its layout pass; the result is not needed.
  LowerLeft(0);
  EXPECT_EQ(Size(0), glm::vec2(100, 200));
  EXPECT_EQ(Size(2), glm::vec2(200, 200));  // takes the 100 left over
  EXPECT_EQ(LowerLeft(2), glm::vec2(200, 0));
}

TEST_F(Layouts, IgnoredChildKeepsItsOwnPlaceAndPreferredSizeSumsTheRest) {
  auto& group = Make<engine::HorizontalLayoutGroup>();
  group.spacing = 10;
  children[0]->gameObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
  EXPECT_EQ(LowerLeft(1), glm::vec2(0, 160));
  // Only two children count: 50 + 10 + 50 = 110 across, with a single spacing, and 40 high.
  EXPECT_EQ(group.PreferredSize(), glm::vec2(110, 40));
}

}  // namespace
