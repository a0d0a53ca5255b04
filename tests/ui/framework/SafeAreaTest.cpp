/*
 * Checks how UI rects give way to the parts of the screen outside the safe area. A table applies
 * insets directly to one rect under different anchors, and the single tests go through the
 * component, the manager's Init and the indicator.
 */
#include <gtest/gtest.h>

#include "tests/ui/framework/PanelFixture.h"
#include "ui/framework/safearea/SafeAreaIndicator.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

namespace {

using testing_support::PanelFixture;

// One row: a safe area, the anchors of the rect and the offsets expected after the insets are
// applied.
struct SafeAreaCase {
  const char* name;
  engine::Rect safeArea;  // on a 576 x 1280 screen, so canvas units are pixels
  glm::vec2 anchorMin, anchorMax;
  glm::vec2 expectedOffsetMin, expectedOffsetMax;  // the rect starts with offsets (0, 0) to (100, 100)
};

void PrintTo(const SafeAreaCase& c, std::ostream* os) { *os << c.name; }

class SafeAreaTable : public PanelFixture, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaTable, MovesOnlyTheEdgesTheRectIsAnchoredTo) {
  const SafeAreaCase& c = GetParam();
  auto& object = engine::GameObject::Create("Bar", &canvasObject());
  auto& rect = engine::RectTransform::Of(object);
  rect.SetAnchors(c.anchorMin, c.anchorMax);
  rect.pivot = {0.5f, 0.5f};
  // Offsets are set after the anchors and the pivot, so each row starts from the same values.
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({100, 100});

  SafeAreaUiElement::ApplyInsets(
      rect, SafeAreaUiElement::InsetsOf(c.safeArea, WIDTH, HEIGHT, SafeAreaUiElement::CanvasScale(rect)), 0);
  EXPECT_EQ(rect.offsetMin(), c.expectedOffsetMin);
  EXPECT_EQ(rect.offsetMax(), c.expectedOffsetMax);
}

constexpr engine::Rect FULL{0, 0, 576, 1280};
// Rect takes x, y, width and height with y counted from the bottom, so the top inset is what
// remains above y + height: 1280 - 40 - 1180 = 60.
constexpr engine::Rect NOTCHED{20, 40, 576 - 20 - 30, 1280 - 40 - 60};  // left 20, bottom 40, right 30, top 60

// On an axis stretched from 0 to 1 each side takes its own inset: x goes from 0 and 100 to 20 and
// 100 - 30 = 70. On an axis anchored to one edge both offsets shift by that edge's inset and the
// size stays: at the top, y goes from 0 and 100 to -60 and 40. An axis anchored in the middle does
// not move.
INSTANTIATE_TEST_SUITE_P(
    Rects, SafeAreaTable,
    ::testing::Values(
        SafeAreaCase{"FullScreenMovesNothing", FULL, {0, 0}, {1, 1}, {0, 0}, {100, 100}},
        SafeAreaCase{"StretchedOverTheScreenGetsAllFourInsets", NOTCHED, {0, 0}, {1, 1}, {20, 40}, {70, 40}},
        SafeAreaCase{"TopLeftCornerMovesRightAndDownAsAWhole", NOTCHED, {0, 1}, {0, 1}, {20, -60}, {120, 40}},
        SafeAreaCase{"BottomRightCornerMovesLeftAndUp", NOTCHED, {1, 0}, {1, 0}, {-30, 40}, {70, 140}},
        SafeAreaCase{"TopBarShrinksFromTheTopAndSides", NOTCHED, {0, 1}, {1, 1}, {20, -60}, {70, 40}},
        SafeAreaCase{"CentredRectStaysPut", NOTCHED, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
        SafeAreaCase{"BottomOnlyCutOut", engine::Rect{0, 38, 576, 1242}, {0, 0}, {1, 0}, {0, 38}, {100, 138}}),
    [](const auto& info) { return std::string(info.param.name); });

class SafeArea : public PanelFixture {};

// The canvas is in reference units: on a screen twice the reference size the insets halve.
TEST_F(SafeArea, InsetsAreInCanvasUnits) {
  engine::Screen::SetSize(1152, 2560);
  engine::Screen::SetSimulatedCutOuts(true);
  auto& object = engine::GameObject::Create("Bar", &canvasObject());
  auto& rect = engine::RectTransform::Of(object);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetOffsetMin({0, -100});
  rect.SetOffsetMax({0, 0});
  EXPECT_FLOAT_EQ(SafeAreaUiElement::CanvasScale(rect), 0.5f);
  object.AddComponent<SafeAreaUiElement>().Adjust();
  // The gap above the safe area in pixels, times 0.5 canvas units per pixel.
  float topInset = (2560 - engine::Screen::safeArea().y - engine::Screen::safeArea().height) * 0.5f;
  // Without an inset at the top the comparison below would hold even if nothing had been adjusted.
  EXPECT_GT(topInset, 0);
  EXPECT_FLOAT_EQ(rect.offsetMax().y, -topInset);
}

TEST_F(SafeArea, TheManagerAdjustsOnlyAtItsFirstInit) {
  engine::Screen::SetSimulatedCutOuts(true);
  auto& panel = AddPanel("Menu");
  auto& bar = engine::GameObject::Create("TopBar", &panel.gameObject());
  bar.SetActive(false);  // inactive elements are adjusted too
  auto& rect = engine::RectTransform::Of(bar);
  rect.SetAnchors({0, 1}, {0, 1});
  bar.AddComponent<SafeAreaUiElement>();
  StartManager();
  RaiseInit();
  float afterFirst = rect.anchoredPosition.y;
  EXPECT_LT(afterFirst, 0);
  // Insets are added to the current position, so a second adjustment would push the bar down
  // again. The manager's flag records that the first one is done.
  RaiseInit();
  EXPECT_EQ(rect.anchoredPosition.y, afterFirst);
  EXPECT_TRUE(manager().safeAreaElementsAdjusted);
}

TEST_F(SafeArea, TheIndicatorCoversTheSafeArea) {
  engine::Screen::SetSimulatedCutOuts(true);
  auto& object = engine::GameObject::Create("Indicator", &canvasObject());
  object.AddComponent<SafeAreaIndicator>();
  RunFrames(1);
  engine::Rect safe = engine::Screen::safeArea();
  auto& rect = engine::RectTransform::Of(object);
  // Pixels can be compared directly with canvas units because the fixture's screen has the
  // reference size.
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(safe.x, safe.y));
  EXPECT_EQ(rect.sizeDelta, glm::vec2(safe.width, safe.height));
}

}  // namespace
