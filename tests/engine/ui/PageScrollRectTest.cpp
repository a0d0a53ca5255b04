#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PageScrollRect.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// A 400 x 400 view over four pages of 400 in a row, like a pack of skins.
class PageSnapping : public testing_support::UiFixture {
 protected:
  static constexpr int PAGES = 4;
  void SetUp() override {
    UiFixture::SetUp();
    auto& view = AddRect(canvasObject(), "Pack", {0, 0}, {288, 640}, {400, 400});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    auto& content = AddRect(view, "Content", {0, 0.5f}, {0, 0}, {400 * PAGES, 400});
    RectTransform::Of(content).pivot = {0, 0.5f};
    for (int i = 0; i < PAGES; ++i) AddBox(content, std::to_string(i + 1), {400.0f * i, 0}, {400, 400});
    scroll = &view.AddComponent<engine::PageScrollRect>();
    scroll->content = &RectTransform::Of(content);
    scroll->vertical = false;
    scroll->onPageChanged.AddListener([this](int page) { pages.push_back(page); });
    RunFrames(1);
  }
  // Drags from the view's centre by dx over `frames` frames, then lets go and settles.
  void Swipe(float dx, int frames) {
    glm::vec2 start(288, 640);
    Press(start);
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
      MoveTo(start + glm::vec2(dx * i / frames, 0));
      RunFrames(1);
    }
    Release(start + glm::vec2(dx, 0));
    RunFrames(30);
  }
  float Position() const { return scroll->normalizedPosition().x; }
  engine::PageScrollRect* scroll = nullptr;
  std::vector<int> pages;
};

TEST_F(PageSnapping, SlowDragEndsOnTheNearestPage) {
  Swipe(-250, 25);  // more than half a page to the left, slowly
  EXPECT_EQ(scroll->currentPage(), 1);
  EXPECT_EQ(pages, (std::vector<int>{1}));
  EXPECT_NEAR(Position(), 1.0f / 3, 1e-3);
  Swipe(150, 25);  // less than half a page back: stays
  EXPECT_EQ(scroll->currentPage(), 1);
  EXPECT_NEAR(Position(), 1.0f / 3, 1e-3);
  EXPECT_EQ(pages, (std::vector<int>{1}));
}

TEST_F(PageSnapping, QuickFlingTurnsOnePage) {
  Swipe(-100, 3);
  EXPECT_EQ(scroll->currentPage(), 1);
  Swipe(100, 3);
  EXPECT_EQ(scroll->currentPage(), 0);
  EXPECT_EQ(pages, (std::vector<int>{1, 0}));
}

TEST_F(PageSnapping, CannotRunPastTheLastPage) {
  scroll->GoToPage(3, false);
  Swipe(-300, 3);
  EXPECT_EQ(scroll->currentPage(), 3);
  EXPECT_NEAR(Position(), 1, 1e-3);
}

TEST_F(PageSnapping, MoveToAPageEasesThereAndTellsListeners) {
  scroll->GoToPage(2);
  EXPECT_EQ(pages, (std::vector<int>{2}));
  RunFrames(2);
  EXPECT_GT(Position(), 0);
  EXPECT_LT(Position(), 2.0f / 3);
  RunFrames(30);
  EXPECT_NEAR(Position(), 2.0f / 3, 1e-4);
  scroll->GoToPage(9, false);  // clamped
  EXPECT_EQ(scroll->currentPage(), 3);
  EXPECT_NEAR(Position(), 1, 1e-4);
  scroll->GoToPage(3);
  EXPECT_EQ(pages, (std::vector<int>{2, 3}));
}

TEST_F(PageSnapping, ATapOnAPageIsNoDrag) {
  int clicks = 0;
  auto& trigger = scroll->content->gameObject().Child(0)->AddComponent<engine::Button>();
  trigger.onClick.AddListener([&] { ++clicks; });
  Click({288, 640});
  EXPECT_EQ(clicks, 1);
  Swipe(-250, 25);  // a drag that starts on the button scrolls and does not click
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scroll->currentPage(), 1);
}

}  // namespace
