/*
 * Checks which graphics lie under a point, and in what order, when siblings, groups, nested
 * canvases and masks interact. Three overlapping boxes are the common scene; HitsAt turns the
 * event system's hits into names, topmost first, so a test can compare the whole order. The click
 * and pointer tests go on to check what the events do with those hits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

using engine::CanvasGroup;
using engine::GameObject;

namespace {

// Three boxes over the same point, later siblings drawn on top: Back, Middle, Front.
class Raycasts : public testing_support::UiFixture {
 protected:
  // Creation order is sibling order, and so decides which box is on top. The boxes span 100..300,
  // 150..350 and 200..400 on both axes, so (250, 250) is in all three, (120, 120) only in Back and
  // (50, 50) in none.
  void SetUp() override {
    UiFixture::SetUp();
    back = &AddBox(canvasObject(), "Back", {100, 100}, {200, 200});
    middle = &AddBox(canvasObject(), "Middle", {150, 150}, {200, 200});
    front = &AddBox(canvasObject(), "Front", {200, 200}, {200, 200});
  }
  std::vector<std::string> HitsAt(glm::vec2 p) {
    std::vector<std::string> names;
    for (const auto& hit : events().RaycastAll(p)) names.push_back(hit.gameObject->name());
    return names;
  }
  engine::Image *back = nullptr, *middle = nullptr, *front = nullptr;
  const glm::vec2 overAll{250, 250};
};

TEST_F(Raycasts, TopmostGraphicComesFirst) {
  EXPECT_EQ(HitsAt(overAll), (std::vector<std::string>{"Front", "Middle", "Back"}));
  EXPECT_EQ(HitsAt({120, 120}), (std::vector<std::string>{"Back"}));
  EXPECT_TRUE(HitsAt({50, 50}).empty());
  // Index 0 makes Front the first sibling, drawn under the others, so it drops to the end of the
  // hits.
  front->gameObject().SetSiblingIndex(0);
  EXPECT_EQ(HitsAt(overAll), (std::vector<std::string>{"Middle", "Back", "Front"}));
}

TEST_F(Raycasts, GraphicsThatAreNoTargetOrInactiveAreSkipped) {
  front->raycastTarget = false;
  middle->gameObject().SetActive(false);
  EXPECT_EQ(HitsAt(overAll), (std::vector<std::string>{"Back"}));
}

TEST_F(Raycasts, GroupNotBlockingLetsThePointerThroughItsWholeSubtree) {
  auto& panel = AddRect(canvasObject(), "Panel", {0, 0}, {288, 640}, {576, 1280});
  auto& group = panel.AddComponent<CanvasGroup>();
  // Front has to cover the test point after the move as well, or its absence from the hits would
  // say nothing about the group.
  front->gameObject().SetParent(&panel, true);
  group.blocksRaycasts = false;
  EXPECT_EQ(HitsAt(overAll), (std::vector<std::string>{"Middle", "Back"}));
  // A group below cannot switch raycasts back on.
  front->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = true;
  EXPECT_EQ(HitsAt(overAll), (std::vector<std::string>{"Middle", "Back"}));
  // Unless it ignores the groups above it.
  front->gameObject().GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_EQ(HitsAt(overAll), (std::vector<std::string>{"Front", "Middle", "Back"}));
}

TEST_F(Raycasts, NonInteractableGroupStillTakesThePointerButItsButtonDoesNotClick) {
  int backClicks = 0, frontClicks = 0;
  back->gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++backClicks; });
  auto& frontButton = front->gameObject().AddComponent<engine::Button>();
  frontButton.onClick.AddListener([&] { ++frontClicks; });
  front->gameObject().AddComponent<CanvasGroup>().interactable = false;
  // With Middle out of the way, Back is next in line behind Front. Otherwise Middle could stop a
  // click that leaked through, and backClicks would stay 0 for the wrong reason.
  middle->raycastTarget = false;
  RunFrames(1);
  Click(overAll);
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0);  // the front button covers the back one even while it cannot be used
  EXPECT_FALSE(frontButton.IsInteractable());
  front->gameObject().GetComponent<CanvasGroup>()->interactable = true;
  Click(overAll);
  EXPECT_EQ(frontClicks, 1);
}

TEST_F(Raycasts, NestedCanvasOverridingSortingIsHitBeforeTheRootCanvas) {
  auto& overlay = AddRect(canvasObject(), "Overlay", {0, 0}, {288, 640}, {576, 1280});
  auto& nested = overlay.AddComponent<engine::Canvas>();
  overlay.SetSiblingIndex(0);  // first in the hierarchy, under everything
  auto& popup = AddBox(overlay, "Popup", {240, 240}, {20, 20});
  // Without overrideSorting the nested canvas keeps its place in the hierarchy, so the popup is
  // under Front although it covers the same point.
  EXPECT_EQ(HitsAt(overAll).front(), "Front");
  nested.overrideSorting = true;
  nested.sortingOrder = 5;
  EXPECT_EQ(HitsAt(overAll).front(), "Popup");
  nested.SetEnabled(false);  // a disabled canvas hides its subtree from raycasts
  EXPECT_EQ(HitsAt(overAll).front(), "Front");
  (void)popup;
}

TEST_F(Raycasts, RectMaskClipsRaycasts) {
  auto& viewport = AddRect(canvasObject(), "Viewport", {0, 0}, {150, 150}, {100, 100});  // 100..200
  viewport.AddComponent<engine::RectMask>();
  // Content reaches well beyond the viewport and covers both test points, so only the mask can
  // remove it at (250, 250).
  auto& inside = AddBox(viewport, "Content", {0, 0}, {400, 400});
  (void)inside;
  EXPECT_EQ(HitsAt({150, 150}).front(), "Content");
  // Past the mask the content is not there.
  EXPECT_THAT(HitsAt({250, 250}), ::testing::Not(::testing::Contains("Content")));
}

TEST_F(Raycasts, PointerOverTheInterfaceFollowsTheLastPosition) {
  EXPECT_TRUE(events().IsPointerOverUi(overAll));
  EXPECT_FALSE(events().IsPointerOverUi({10, 10}));
  MoveTo(overAll);
  // The move is handled during the frame; IsPointerOverGameObject takes no point and answers for
  // the last handled position, unlike IsPointerOverUi above.
  RunFrames(1);
  EXPECT_TRUE(events().IsPointerOverGameObject());
  MoveTo({10, 10});
  RunFrames(1);
  EXPECT_FALSE(events().IsPointerOverGameObject());
}

}  // namespace
