/*
 * Drives a vertical scroll view through its normalised position and through simulated drags, then
 * reads the content's anchored position. That position is 0 with the list at its top and 1000 -
 * 400 = 600 at its bottom, growing as the list moves up. The drag tests let frames pass after the
 * release to see the list coast, spring back or stay put.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using engine::RectTransform;

namespace {

// A vertical list 1000 high in a 400 high view, its top at the view's top.
class ListScroll : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto& view = AddRect(canvasObject(), "ScrollRect", {0, 0}, {288, 640}, {300, 400});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    auto& content = AddRect(view, "ListParent", {0.5f, 1}, {0, 0}, {300, 1000});
    // AddRect leaves the pivot at the centre, which would put the middle of the list at the view's
    // top edge.
    RectTransform::Of(content).pivot = {0.5f, 1};
    scroll = &view.AddComponent<engine::ScrollRect>();
    scroll->content = &RectTransform::Of(content);
    scroll->horizontal = false;
    RunFrames(1);
  }
  void Drag(float dy, int frames) {
    glm::vec2 start(288, 640);
    Press(start);
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
      // dy * i is evaluated first, so the division is done in float; i / frames alone would be 0
      // until the last step.
      MoveTo(start + glm::vec2(0, dy * i / frames));
      RunFrames(1);
    }
    // No frame follows the release here, so callers run one themselves before reading the result.
    Release(start + glm::vec2(0, dy));
  }
  engine::ScrollRect* scroll = nullptr;
};

TEST_F(ListScroll, NormalisedPositionRunsFromBottomToTop) {
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4);
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 600, 1e-3);
  // The runs from 1 to 0 invert the offset: 0.5 leaves half of the 600 units, 300.
  scroll->SetNormalizedPosition({1, 0.5f});
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 300, 1e-3);
  scroll->SetNormalizedPosition({1, 1});
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 1e-3);
}

TEST_F(ListScroll, FlingKeepsGoingAndSlowsDown) {
  Drag(200, 4);
  RunFrames(1);
  float released = scroll->content->anchoredPosition.y;
  EXPECT_GT(scroll->velocity().y, 0);
  RunFrames(10);
  EXPECT_GT(scroll->content->anchoredPosition.y, released);
  RunFrames(600);
  // An exact zero: the speed has to be cut off at some point, not just decay towards it.
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 600, 1e-2);  // stopped at the end, sprung back
}

TEST_F(ListScroll, PulledPastTheTopItSpringsBack) {
  Drag(-300, 30);  // downward past the top: the list follows less than the finger
  RunFrames(1);
  float pulled = scroll->content->anchoredPosition.y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);
  RunFrames(120);
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ListScroll, ClampedViewNeverLeavesItsRange) {
  scroll->movementType = engine::ScrollMovement::Clamped;
  Drag(-300, 30);
  RunFrames(1);
  // Checked after a single frame, so the list can't have been pulled out and sprung back over
  // time.
  EXPECT_NEAR(scroll->content->anchoredPosition.y, 0, 1e-3);
}

}  // namespace
