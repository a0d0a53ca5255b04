/*
 * Plays the widget animations frame by frame on a virtual clock and samples scale and angle at
 * chosen moments. The first fixture puts one widget in a panel; tests add the animated component,
 * start an animation, call Mark() and then step with At() to times counted from that mark. Others
 * drive a toggle switch and a spinning widget through their own fixtures. Expected values follow
 * from the animation timings, so a changed duration moves the sample times as well. The click
 * sound player is shared between tests, so those that press a widget set it themselves.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/PanelFixture.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/animation/ClickSound.h"
#include "ui/framework/animation/RotatingUiElement.h"
#include "ui/framework/animation/ToggleButton.h"
#include "ui/framework/panels/Ui.h"

namespace {

using Importance = AnimatedUiElement::Importance;
using testing_support::PanelFixture;

// Sample times should be multiples of this frame length, as At() rounds to whole frames.
constexpr double STEP = 0.01;

// A widget in the middle of a panel, on a clock of 10 ms frames slowed to a near stop, so every
// sample shows that the animations run on unscaled time.
class AnimatedWidget : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    panel_ = &AddPanel("Panel");
    widgetObject_ = &engine::GameObject::Create("Widget", &panel_->gameObject());
    engine::RectTransform::Of(*widgetObject_).sizeDelta = {200, 100};
    widgetObject_->AddComponent<engine::Image>();
    engine().clock().SetVirtualFrameTime(STEP);
    engine().clock().SetTimeScale(0.05f);
  }
  // Runs one frame after enabling, so a test's Mark() counts from a widget that has already been
  // through a frame.
  AnimatedUiElement& AddWidget(Importance importance, bool clickable = false) {
    auto& widget = widgetObject_->AddComponent<AnimatedUiElement>();
    widget.importance = importance;
    widget.clickable = clickable;
    widget.SetEnabled(false);  // the fields count from the next enable, as in scene data
    widget.SetEnabled(true);
    RunFrames(1);
    return widget;
  }
  // Advances to `seconds` after the moment Mark() was called.
  void At(double seconds) {
    // Rounding matters because a quotient such as 0.3 / 0.01 may fall just below 30 and would be
    // cut to 29. Times are absolute, so At(0.3) followed by At(0.6) runs 30 frames and then 30
    // more. Between two marks they must not go backwards, or the frame count would be negative.
    int target = static_cast<int>(std::lround(seconds / STEP));
    RunFrames(target - framesSinceMark_);
    framesSinceMark_ = target;
  }
  // Runs no frame itself; it makes the present moment time zero for At().
  void Mark() { framesSinceMark_ = 0; }
  glm::vec3 Scale() const { return widgetObject_->transform().localScale(); }
  // Maps the angle from 0 to 360 onto -180 to 180, so a small turn the other way reads as -5 and
  // not 355.
  float Angle() const {
    float z = widgetObject_->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // The widget sits at the centre of the screen, where the pointer goes down. The press stays held
  // over later frames until ReleaseWidget() is fed.
  void PressWidget() { eventSystem().Feed({engine::MOUSE_POINTER_ID, {WIDTH / 2, HEIGHT / 2}, true, false}); }
  void ReleaseWidget() { eventSystem().Feed({engine::MOUSE_POINTER_ID, {WIDTH / 2, HEIGHT / 2}, false, true}); }

  testing_support::TestPanel& panel() { return *panel_; }
  engine::GameObject& widgetObject() { return *widgetObject_; }

 private:
  testing_support::TestPanel* panel_ = nullptr;
  engine::GameObject* widgetObject_ = nullptr;
  int framesSinceMark_ = 0;
};

TEST_F(AnimatedWidget, PopInGrowsHeightIn0_6AndWidthIn0_66Seconds) {
  auto& widget = AddWidget(Importance::NORMAL);
  widget.Appear();
  Mark();
  // No frame has run yet: Appear() itself must flatten the widget, or it would flash at full size
  // for a frame.
  EXPECT_EQ(Scale(), glm::vec3(0, 0, 1));
  At(0.3);
  EXPECT_NEAR(Scale().y, 0.5f, 0.02f);
  EXPECT_NEAR(Scale().x, 0.3f / 0.66f, 0.02f);
  At(0.6);
  EXPECT_NEAR(Scale().y, 1, 0.02f);
  // Height is done at 0.6 s while width has reached 0.6 / 0.66, about 0.91.
  EXPECT_LT(Scale().x, 0.95f);
  At(0.7);
  EXPECT_EQ(Scale(), glm::vec3(1));
  EXPECT_EQ(widget.currentSequenceType, AnimatedUiElement::SequenceType::APPEAR);
}

TEST_F(AnimatedWidget, ASuperWidgetStopsGrowingAt0_33AndStartsItsWiggle) {
  auto& widget = AddWidget(Importance::SUPER);
  widget.Appear();
  Mark();
  At(0.3);
  // Half of the 0.6 s growth has passed, so the height is near 0.5; at 0.33 s the growth is cut
  // short and the scale jumps to 1.
  EXPECT_LT(Scale().y, 0.6f);
  At(0.36);
  // Only 0.03 s into the wiggle cycle, before its swell starts, so the scale is exactly 1.
  EXPECT_EQ(Scale(), glm::vec3(1));
  EXPECT_EQ(widget.currentSequenceType, AnimatedUiElement::SequenceType::SUPER);
  At(0.33 + 0.34);  // the cycle's first rest
  EXPECT_NEAR(Angle(), 0, 0.01f);
  EXPECT_GT(Scale().x, 1.05f);  // the swell that started 0.175 s into the cycle
  At(0.33 + 0.35 + 0.15);  // inside the first turn, +5 degrees
  EXPECT_GT(Angle(), 3);
  At(0.33 + 1.06);  // the turns are over and add up to nothing; shrinking back
  EXPECT_NEAR(Angle(), 0, 0.1f);
  At(0.33 + 1.42);  // the next cycle's rest
  EXPECT_NEAR(Scale().x, 1, 0.01f);
}

TEST_F(AnimatedWidget, AHighWidgetPulsesEvery1_35Seconds) {
  auto& widget = AddWidget(Importance::HIGH);
  widget.PlayImportanceAnimation();
  Mark();
  // The samples follow one pulse: rest at 0.95, peak at 1.175 and rest again at 1.36. The last two
  // repeat the first offsets one cycle of 1.35 s later.
  At(0.95);
  EXPECT_EQ(Scale(), glm::vec3(1));
  At(1.175);
  EXPECT_NEAR(Scale().x, 1.1f, 0.01f);
  At(1.36);
  EXPECT_NEAR(Scale().x, 1, 0.01f);
  At(1.35 + 0.95);
  EXPECT_NEAR(Scale().x, 1, 0.001f);
  At(1.35 + 1.175);
  EXPECT_NEAR(Scale().x, 1.1f, 0.01f);
}

TEST_F(AnimatedWidget, ReleasingAHighWidgetRestartsItsCycle) {
  ClickSound::SetPlayer({});
  auto& widget = AddWidget(Importance::HIGH, true);
  widget.PlayImportanceAnimation();
  Mark();
  At(0.5);
  PressWidget();
  At(0.7);
  EXPECT_NEAR(Scale().x, 0.9f, 0.01f);
  ReleaseWidget();
  // Time now counts from the release, so the pulse is expected 1.175 s after it and not after the
  // first start.
  Mark();
  At(0.95);  // the old cycle would have pulsed by now; the restarted one still rests
  EXPECT_NEAR(Scale().x, 1, 0.001f);
  At(1.175);
  EXPECT_NEAR(Scale().x, 1.1f, 0.01f);
}

TEST_F(AnimatedWidget, APressInANonInteractablePanelClicksButDoesNotShrink) {
  int clicks = 0;
  ClickSound::SetPlayer([&clicks] { ++clicks; });
  AddWidget(Importance::NORMAL, true);
  panel().group().interactable = false;
  // The press is still heard as a click, but the scale must stay put for the 0.2 s in which an
  // interactable widget shrinks to 0.9.
  PressWidget();
  RunFrames(20);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scale(), glm::vec3(1));
  panel().group().interactable = true;
  // The first press has to end before a second one can be told apart from it.
  ReleaseWidget();
  PressWidget();
  RunFrames(20);
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(Scale().x, 0.9f, 0.001f);
  // The player holds a reference to the local counter, so it must be cleared before the test
  // returns.
  ClickSound::SetPlayer({});
}

TEST_F(AnimatedWidget, SetImportanceNormalStopsThePulseAtRest) {
  auto& widget = AddWidget(Importance::HIGH);
  widget.PlayImportanceAnimation();
  Mark();
  // At 1.2 s the pulse is near its peak, so the scale of 1 right after the call shows that it is
  // reset at once, without waiting for a frame.
  At(1.2);
  widget.SetImportance(Importance::NORMAL);
  EXPECT_EQ(Scale(), glm::vec3(1));
  At(3);
  EXPECT_EQ(Scale(), glm::vec3(1));
  EXPECT_FALSE(widget.sequence.IsActive());
}

TEST_F(AnimatedWidget, SetImportanceWithTheRunningLevelChangesNothing) {
  auto& widget = AddWidget(Importance::HIGH);
  widget.PlayImportanceAnimation();
  Mark();
  At(1.2);
  glm::vec3 before = Scale();
  widget.SetImportance(Importance::HIGH);
  // No frame runs between the two readings, so exact equality is a fair test.
  EXPECT_EQ(Scale(), before);  // not reset
  At(1.3);
  EXPECT_NE(Scale(), before);  // still pulsing
}

TEST_F(AnimatedWidget, AppearHonoursDoAppearUnlessForced) {
  auto& widget = AddWidget(Importance::NORMAL);
  widget.doAppear = false;
  widget.Appear();
  // Both calls are checked before any frame runs: the plain one leaves the scale alone, the forced
  // one collapses it at once.
  EXPECT_EQ(Scale(), glm::vec3(1));
  widget.Appear(true);
  EXPECT_EQ(Scale(), glm::vec3(0, 0, 1));
}

TEST_F(AnimatedWidget, PanelsPopTheirActiveWidgetsOut) {
  AddWidget(Importance::NORMAL);
  // Hide is given the panel's group and never the widget, so the widget's shrinking shows that the
  // panel reaches its children. The panel itself must be inactive by the time they are gone.
  Ui::Hide(panel().group(), false, true);
  Mark();
  At(0.2);
  EXPECT_NEAR(Scale().x, 0, 0.001f);
  EXPECT_FALSE(panel().gameObject().activeSelf());
}

TEST_F(AnimatedWidget, AttentionDoesNotStartOnAnInactiveWidget) {
  auto& widget = AddWidget(Importance::HIGH);
  // Half size serves as a marker: an animation that started would set the scale to something else.
  // The widget is inactive through its parent, while its own active flag is untouched.
  widget.transform().SetLocalScale(glm::vec3(0.5f));
  panel().gameObject().SetActive(false);
  widget.PlayImportanceAnimation();
  EXPECT_EQ(Scale(), glm::vec3(0.5f));
}

class Switch : public PanelFixture {
 protected:
  // The toggle goes on last, once the button, the animated component and the named children are in
  // place. The child names are the ones the test looks up afterwards.
  ToggleButton& MakeSwitch() {
    auto& object = engine::GameObject::Create("Switch", &canvasObject());
    engine::RectTransform::Of(object).sizeDelta = {120, 60};
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    object.AddComponent<AnimatedUiElement>();
    for (const char* name : {"On", "Off", "Toggle"}) engine::GameObject::Create(name, &object);
    engine::GameObject::Create("Text", &object).AddComponent<engine::Text>();
    return object.AddComponent<ToggleButton>();
  }
};

TEST_F(Switch, SetStateBeforeItsFirstFrameEndsOffWithItsClickWired) {
  ToggleButton& toggle = MakeSwitch();
  // The state is set before any frame has run, so the switch must be usable straight after it is
  // added.
  toggle.SetState(false);
  RunFrames(1);
  EXPECT_FALSE(toggle.IsOn());
  engine::GameObject& object = toggle.gameObject();
  EXPECT_FALSE(object.Find("On")->activeSelf());
  EXPECT_TRUE(object.Find("Off")->activeSelf());
  auto& knob = engine::RectTransform::Of(*object.Find("Toggle"));
  EXPECT_EQ(knob.anchorMin, glm::vec2(0, 0.5f));
  // Off puts the knob 20 units in from the left edge and the label on the right; on mirrors this
  // with the knob 20 units in from the right.
  EXPECT_EQ(knob.anchoredPosition.x, 20);
  auto& label = engine::RectTransform::Of(*object.Find("Text"));
  EXPECT_EQ(label.anchorMax, glm::vec2(1, 0.5f));
  EXPECT_EQ(label.anchoredPosition.x, -37.5f);
  EXPECT_EQ(object.Find("Text")->GetComponent<engine::Text>()->text, "OFF");

  // Invoking the event calls the listeners directly, so the new state can be checked without
  // running a frame.
  toggle.button->onClick.Invoke();
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(knob.anchorMax, glm::vec2(1, 0.5f));
  EXPECT_EQ(knob.anchoredPosition.x, -20);
  EXPECT_EQ(label.anchoredPosition.x, 32);
  EXPECT_EQ(object.Find("Text")->GetComponent<engine::Text>()->text, "ON");
  EXPECT_EQ(object.GetComponent<AnimatedUiElement>()->currentSequenceType,
            AnimatedUiElement::SequenceType::TOGGLE);
  // Exactly one listener: a second would flip the switch twice on a click and leave it where it
  // was.
  EXPECT_EQ(toggle.button->onClick.listenerCount(), 1u);
}

class Rotation : public PanelFixture {};

TEST_F(Rotation, ADisabledRotatingWidgetReturnsToItsStartingAngle) {
  auto& object = engine::GameObject::Create("Spinner", &canvasObject());
  object.transform().SetLocalEulerAngles({0, 0, 30});
  // The object is inactive while the component is added, so the period is already set when the
  // spinner is first enabled.
  object.SetActive(false);
  auto& spinner = object.AddComponent<RotatingUiElement>();
  spinner.period = 1;
  object.SetActive(true);
  engine().clock().SetVirtualFrameTime(0.01);
  // 25 frames of 0.01 s are a quarter of the 1 s period: 30 - 90 = -60, which reads as 300.
  RunFrames(25);  // a quarter turn clockwise
  EXPECT_NEAR(object.transform().localEulerAngles().z, 300, 1);
  spinner.SetEnabled(false);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 30, 0.01f);
  spinner.SetEnabled(true);
  // Half a period from the restored angle: 30 - 180 = -150, read as 210. Going on from 300 would
  // have given 120.
  RunFrames(50);
  EXPECT_NEAR(object.transform().localEulerAngles().z, 210, 1);
}

}  // namespace

namespace {

// A re-enabled clickable widget comes back at its first scale only when its object carries the
// toolkit's event trigger; the press handler it added itself does not count.
TEST_F(AnimatedWidget, ReEnablingRestoresTheScaleOnlyWithAnEventTrigger) {
  // The case without a trigger must come first, because the trigger stays on the object once it is
  // added.
  for (bool trigger : {false, true}) {
    if (trigger) widgetObject().AddComponent<engine::EventTrigger>();
    AnimatedUiElement& widget = AddWidget(Importance::NORMAL, true);
    widgetObject().transform().SetLocalScale(glm::vec3(0.5f));
    widget.SetEnabled(false);
    widget.SetEnabled(true);
    EXPECT_FLOAT_EQ(Scale().x, trigger ? 1.0f : 0.5f) << (trigger ? "with" : "without") << " an event trigger";
    // The widget is removed at once so that the next pass adds a fresh one to the same object,
    // with no second widget acting on its scale.
    engine::GameObject::DestroyImmediate(&widget);
    widgetObject().transform().SetLocalScale(glm::vec3(1));
  }
}

}  // namespace
