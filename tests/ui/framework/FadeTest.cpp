/*
 * Checks how long a fade of a CanvasGroup lasts and what state it leaves behind. The table-driven
 * part sets a start alpha and activation, starts a fade and counts one-millisecond frames until
 * the alpha reaches its target. The single tests then look at activation, raycast blocking and
 * interactability, some before a frame runs and some at the end of the fade. The last ones cover
 * panels with a canvas of their own, where visibility is carried by the canvas and the layers.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "tests/ui/framework/PanelFixture.h"
#include "ui/framework/panels/Ui.h"

namespace {

using testing_support::PanelFixture;

// One row of the duration table. The expected time is 0.2 s times the alpha distance still to
// cover, divided by the speed: half the distance at speed 1 gives 0.1 s, the full distance at
// speed 2.5 gives 0.08 s.
struct FadeCase {
  const char* name;
  bool fadeIn;
  float startAlpha;
  bool startActive;
  float speed;
  double expectedSeconds;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeDuration : public PanelFixture, public ::testing::WithParamInterface<FadeCase> {};

// Fades run on unscaled time: the game's slow motion must not stretch them.
TEST_P(FadeDuration, LastsWhatTheAlphaLeftAndTheSpeedGive) {
  const FadeCase& c = GetParam();
  auto& panel = AddPanel("Panel");
  panel.gameObject().SetActive(c.startActive);
  engine::CanvasGroup& group = panel.group();
  group.alpha = c.startAlpha;
  // At this scale a fade on scaled time would need 4 s instead of 0.2 s, far outside the tolerance
  // below.
  engine().clock().SetTimeScale(0.05f);
  RunFrames(1);

  if (c.fadeIn)
    Ui::FadeIn(group, c.speed);
  else
    Ui::FadeOut(group, c.speed);
  float target = c.fadeIn ? 1.0f : 0.0f;
  // The comparison is exact, so the fade has to land on 0 or 1 itself. The condition is tested
  // before the first frame, which is how an already opaque group yields 0. A fade that never
  // arrives yields -1 and fails the check.
  double seconds = SecondsUntil([&] { return group.alpha == target; });
  EXPECT_NEAR(seconds, c.expectedSeconds, 0.0025);
}

INSTANTIATE_TEST_SUITE_P(
    Fades, FadeDuration,
    ::testing::Values(FadeCase{"InFromTransparentAtSpeed1", true, 0, false, 1, 0.2},
                      FadeCase{"InFromTransparentAtSpeed2_5", true, 0, false, 2.5f, 0.08},
                      FadeCase{"InFromTransparentAtSpeed3", true, 0, false, 3, 0.0667},
                      FadeCase{"InFromHalfOpaqueWhileActive", true, 0.5f, true, 1, 0.1},
                      FadeCase{"InOfAnInactiveGroupStartsFromTransparent", true, 1, false, 1, 0.2},
                      FadeCase{"InOfAnOpaqueGroupTakesNoTime", true, 1, true, 1, 0},
                      FadeCase{"OutFromOpaqueAtSpeed1", false, 1, true, 1, 0.2},
                      FadeCase{"OutFromOpaqueAtSpeed2_5", false, 1, true, 2.5f, 0.08},
                      FadeCase{"OutFromHalfOpaque", false, 0.5f, true, 1, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

class Fades : public PanelFixture {};

TEST_F(Fades, FadeOutDeactivatesTheObjectWhenDone) {
  auto& panel = AddPanel("Panel");
  Ui::FadeOut(panel.group());
  EXPECT_FALSE(panel.group().blocksRaycasts);  // at once
  EXPECT_TRUE(panel.gameObject().activeSelf());
  // The result is dropped because the check below also catches a timeout.
  SecondsUntil([&] { return !panel.gameObject().activeSelf(); }, 0.01, 0.3);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(Fades, AFadeOutInterruptedByAFadeInNeverDeactivatesItsObject) {
  auto& panel = AddPanel("Panel");
  engine::CanvasGroup& group = panel.group();
  Ui::FadeOut(group);
  engine().clock().SetVirtualFrameTime(0.01);
  // Ten frames of 0.01 s are half of the 0.2 s fade. One frame changes alpha by 0.05, so the
  // tolerance allows for one frame more or less.
  RunFrames(10);  // halfway
  EXPECT_NEAR(group.alpha, 0.5f, 0.06f);
  Ui::FadeIn(group);
  // 0.6 s outlasts both the rest of the fade-out and the new fade-in, so a deactivation left over
  // from the first fade would show.
  RunFrames(60);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(Fades, FadeInOnAnActiveGroupKeepsItsActivation) {
  auto& panel = AddPanel("Panel");
  engine::CanvasGroup& group = panel.group();
  group.alpha = 0.5f;
  Ui::FadeIn(group);
  EXPECT_EQ(group.alpha, 0.5f);  // not reset to transparent
  EXPECT_TRUE(panel.gameObject().activeSelf());
}

TEST_F(Fades, NonInteractableTillFullyActiveTurnsInteractableAtTheEnd) {
  auto& panel = AddPanel("Panel");
  panel.gameObject().SetActive(false);
  engine::CanvasGroup& group = panel.group();
  Ui::FadeIn(group, 1, true);
  EXPECT_FALSE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
  // Interactability has to arrive with the end of the full 0.2 s fade, not with the activation at
  // its start.
  double seconds = SecondsUntil([&] { return group.interactable; });
  EXPECT_NEAR(seconds, 0.2, 0.0025);
}

TEST_F(Fades, HideWithoutFadeOrAnimationIsImmediate) {
  auto& panel = AddPanel("Panel");
  Ui::Hide(panel.group(), false, false);
  // No frame has run since the call, so these values were set inside Hide itself.
  EXPECT_EQ(panel.group().alpha, 0);
  EXPECT_FALSE(panel.group().blocksRaycasts);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(Fades, HideAnimatedStillFadesOut) {
  auto& panel = AddPanel("Panel");
  Ui::Hide(panel.group(), false, true);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  double seconds = SecondsUntil([&] { return !panel.gameObject().activeSelf(); });
  EXPECT_NEAR(seconds, 0.2, 0.0025);
}

TEST_F(Fades, MakeVisibleLeavesInteractableAlone) {
  auto& panel = AddPanel("Panel");
  panel.gameObject().SetActive(false);
  panel.group().interactable = false;
  Ui::MakeVisible(panel.group());
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel.group().alpha, 1);
  EXPECT_TRUE(panel.group().blocksRaycasts);
  EXPECT_FALSE(panel.group().interactable);
}

// A panel with its own canvas is hidden by disabling the canvas; its object stays active.
TEST_F(Fades, APanelWithItsOwnCanvasSwitchesItsCanvasAndLayers) {
  auto& panel = AddPanel("Overlay");
  auto& ownCanvas = panel.gameObject().AddComponent<engine::Canvas>();
  auto& child = engine::GameObject::Create("Label", &panel.gameObject());
  int ui = *engine::Layers::Find("UI");
  panel.gameObject().SetLayer(ui);
  child.SetLayer(ui);

  // The child has no canvas, yet it must change layer with its parent and count as inactive
  // although its object is not deactivated.
  Ui::MakeInvisible(panel.group());
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_FALSE(ownCanvas.enabled());
  EXPECT_EQ(panel.gameObject().layer(), engine::Layers::DEFAULT);
  EXPECT_EQ(child.layer(), engine::Layers::DEFAULT);
  EXPECT_FALSE(Ui::IsActive(child));

  Ui::MakeVisible(panel.group());
  EXPECT_TRUE(ownCanvas.enabled());
  EXPECT_EQ(panel.gameObject().layer(), ui);
  EXPECT_EQ(child.layer(), ui);
  EXPECT_TRUE(Ui::IsActive(child));
}

TEST_F(Fades, IsActiveAnswersTrueWithoutAnyCanvas) {
  auto& loose = engine::GameObject::Create("Loose");
  EXPECT_TRUE(Ui::IsActive(loose));
  loose.SetActive(false);
  EXPECT_FALSE(Ui::IsActive(loose));
}

}  // namespace
