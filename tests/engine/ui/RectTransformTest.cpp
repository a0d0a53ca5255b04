/*
 * Checks where anchors, pivot, position and size put a rect on the canvas. Each row of the case
 * table carries a callback that configures a fresh rect under the canvas; the parameterised test
 * then lays out the UI and compares two opposite corners with the row's pixels. The canvas centre
 * is (288, 640), so the expected numbers can be worked out by hand. A separate test sizes one axis
 * while the anchors are apart.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/UiFixture.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

class RectSizing : public testing_support::UiFixture {};

struct RectCase {
  const char* name;
  // Runs inside the test body, when the canvas and the rect exist. The table itself is built
  // before any fixture is set up, so a case can't touch the engine outside this callback.
  std::function<void(RectTransform&)> setUp;
  glm::vec2 lowerLeft;  // screen pixels; the canvas is 576 x 1280 at scale 1
  glm::vec2 upperRight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RectCase. Without it a case would be printed as raw bytes.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public testing_support::UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, AnchorsPivotAndOffsetsGiveTheRect) {
  GameObject& object = GameObject::Create("Rect", &canvasObject());
  GetParam().setUp(RectTransform::Of(object));
  engine::UiSystem::Get().UpdateLayout();
  auto corners = RectTransform::Of(object).WorldCorners();
  EXPECT_NEAR(corners[0].x, GetParam().lowerLeft.x, 1e-3);
  EXPECT_NEAR(corners[0].y, GetParam().lowerLeft.y, 1e-3);
  EXPECT_NEAR(corners[2].x, GetParam().upperRight.x, 1e-3);
  EXPECT_NEAR(corners[2].y, GetParam().upperRight.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        RectCase{"CentredByDefault", [](RectTransform& rt) { rt.sizeDelta = {100, 50}; }, {238, 615}, {338, 665}},
        RectCase{"LowerLeftAnchorAndPivot",
                 [](RectTransform& rt) {
                   rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
                   rt.anchoredPosition = {10, 20};
                   rt.sizeDelta = {100, 50};
                 },
                 {10, 20}, {110, 70}},
        RectCase{"UpperRightAnchorAndPivot",
                 [](RectTransform& rt) {
                   rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
                   rt.anchoredPosition = {-10, -20};
                   rt.sizeDelta = {100, 50};
                 },
                 {466, 1210}, {566, 1260}},
        RectCase{"PivotMovesTheRectAroundItsPosition",
                 [](RectTransform& rt) {
                   rt.pivot = {0, 0};
                   rt.sizeDelta = {100, 50};
                 },
                 {288, 640}, {388, 690}},
        RectCase{"StretchedWithOffsets",
                 [](RectTransform& rt) {
                   rt.StretchToParent();
                   rt.SetOffsetMin({10, 20});
                   rt.SetOffsetMax({-30, -40});
                 },
                 {10, 20}, {546, 1240}},
        RectCase{"StretchedAcrossTheTop",
                 [](RectTransform& rt) {
                   // With the anchors apart in x, sizeDelta.x is added to the parent's width: 576
                   // - 20 = 556, centred on 288, gives 10..566. In y the anchors coincide, so 100
                   // is the height itself, hanging from 1280 - 5 = 1275.
                   rt.anchorMin = {0, 1};
                   rt.anchorMax = {1, 1};
                   rt.pivot = {0.5f, 1};
                   rt.anchoredPosition = {0, -5};
                   rt.sizeDelta = {-20, 100};
                 },
                 {10, 1175}, {566, 1275}},
        RectCase{"SettingOneOffsetKeepsTheOther",
                 [](RectTransform& rt) {
                   rt.anchorMin = {0, 0};
                   rt.anchorMax = {1, 1};
                   rt.pivot = {0.2f, 0.7f};
                   rt.anchoredPosition = {5, 5};
                   rt.sizeDelta = {-50, -50};
                   // offsetMax is position + sizeDelta * (1 - pivot) = (5 - 40, 5 - 15) = (-35,
                   // -10), which puts the upper right at (541, 1270). To hold it while the lower
                   // left moves, position and size must change together.
                   glm::vec2 max = rt.offsetMax();
                   rt.SetOffsetMin({0, 0});
                   EXPECT_NEAR(rt.offsetMax().x, max.x, 1e-4);
                   EXPECT_NEAR(rt.offsetMax().y, max.y, 1e-4);
                 },
                 {0, 0}, {541, 1270}},
        RectCase{"NestedInAStretchedHalf",
                 [](RectTransform& rt) {
                   auto& half = GameObject::Create("Half", rt.gameObject().parent());
                   auto& halfRect = RectTransform::Of(half);
                   // Half covers the lower 576 x 640 of the canvas, so a rect centred in it sits
                   // around (288, 320).
                   halfRect.anchorMin = {0, 0};
                   halfRect.anchorMax = {1, 0.5f};
                   halfRect.sizeDelta = {0, 0};
                   rt.gameObject().SetParent(&half, false);
                   rt.sizeDelta = {100, 100};
                 },
                 {238, 270}, {338, 370}}));

TEST_F(RectSizing, SizeWithCurrentAnchorsAccountsForTheStretch) {
  auto& rt = RectTransform::Of(GameObject::Create("Rect", &canvasObject()));
  rt.anchorMin = {0.25f, 0.5f};
  rt.anchorMax = {0.75f, 0.5f};
  // Axis 0 is the width. The anchors already span half the canvas, 288, so sizeDelta.x has to make
  // up the remaining 112.
  rt.SetSizeWithCurrentAnchors(0, 400);
  EXPECT_FLOAT_EQ(rt.rect().width, 400);
  EXPECT_FLOAT_EQ(rt.sizeDelta.x, 400 - 288);
}

}  // namespace
