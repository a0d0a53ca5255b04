/*
 * Checks how CanvasGroup alpha reaches the drawn vertices. Each test builds a small tree, batches
 * the interface and reads the vertex alpha as a byte, so 1.0 corresponds to 255. Expected values
 * allow a difference of 1 for rounding.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBatcher.h"
#include "tests/engine/ui/UiFixture.h"

using engine::CanvasGroup;
using engine::GameObject;

namespace {

class GroupOpacity : public testing_support::UiFixture {
 protected:
  // The alpha of the first vertex drawn for the canvas, 0..255.
  int DrawnAlpha() {
    const auto& batches = engine::UiSystem::Get().Batch().canvases();
    // -1 means nothing was drawn, which keeps it apart from a vertex drawn with alpha 0.
    if (batches.empty() || batches[0].vertices.empty()) return -1;
    return batches[0].vertices[0].color.a;
  }
};

TEST_F(GroupOpacity, AlphaIsMultipliedDownNestedGroups) {
  auto& outer = AddRect(canvasObject(), "Outer", {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& inner = AddRect(outer, "Inner", {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& image = inner.AddComponent<engine::Image>();
  image.color = {1, 1, 1, 0.8f};
  EXPECT_NEAR(DrawnAlpha(), 204, 1);
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  EXPECT_NEAR(DrawnAlpha(), 51, 1);  // 0.8 x 0.5 x 0.5
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner), 0.25f);
  inner.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // The outer 0.5 no longer counts: 0.8 x 0.5 x 255 = 102. The last check reaches the same number
  // by disabling the outer group instead.
  EXPECT_NEAR(DrawnAlpha(), 102, 1);
  outer.GetComponent<CanvasGroup>()->SetEnabled(false);  // a disabled group has no effect
  inner.GetComponent<CanvasGroup>()->ignoreParentGroups = false;
  EXPECT_NEAR(DrawnAlpha(), 102, 1);
}

TEST_F(GroupOpacity, TransparentGroupDrawsNothingButStillTakesThePointer) {
  auto& panel = AddRect(canvasObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  panel.AddComponent<engine::Image>();
  panel.AddComponent<CanvasGroup>().alpha = 0;
  EXPECT_EQ(DrawnAlpha(), -1);
  // The point is the panel's centre. Leaving out the vertices must not take the panel out of
  // raycasts.
  EXPECT_TRUE(events().IsPointerOverUi({288, 640}));
}

TEST_F(GroupOpacity, NestedCanvasWithItsOwnSortingKeepsTheGroupsAboveIt) {
  auto& panel = AddRect(canvasObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& popup = AddRect(panel, "Popup", {0.5f, 0.5f}, {0, 0}, {50, 50});
  auto& canvas = popup.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  popup.AddComponent<engine::Image>();
  const auto& batches = engine::UiSystem::Get().Batch().canvases();
  ASSERT_EQ(batches.size(), 2u);  // the root canvas draws nothing, the popup its image
  ASSERT_FALSE(batches[1].vertices.empty());
  // The popup has no group of its own, so half of 255 can only come from the panel above its
  // canvas.
  EXPECT_NEAR(batches[1].vertices[0].color.a, 128, 1);
}

}  // namespace
