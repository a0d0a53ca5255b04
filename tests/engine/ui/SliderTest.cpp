/*
 * Tests a slider's value from three sides: calls in code, changes to its range, and pointer input.
 * The fixture builds the slider with a fill and records each value its change event reports in a
 * list. Comparing that list as a whole shows both missing and surplus events, while the fill's
 * anchor shows whether the visuals follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// A slider 400 wide at x 88..488, y 620..660, with a fill area and a fill.
class SliderEvents : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto& object = AddRect(canvasObject(), "Slider", {0, 0}, {288, 640}, {400, 40});
    object.AddComponent<engine::Image>();
    auto& area = AddRect(object, "Fill Area", {0, 0}, {0, 0}, {0, 0});
    // The area covers the whole slider, so the fill's anchors are fractions of the full 400 width.
    RectTransform::Of(area).StretchToParent();
    auto& fill = AddRect(area, "Fill", {0, 0}, {0, 0}, {0, 0});
    fill.AddComponent<engine::Image>();
    slider = &object.AddComponent<engine::Slider>();
    slider->fillRect = &RectTransform::Of(fill);
    // The listener writes into this fixture, so it must not fire once the fixture is gone.
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  engine::Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderEvents, ProgrammaticChangesFireOncePerChange) {
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);  // no change, no event
  slider->SetValue(3);      // clamped to the maximum
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1}));
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The silent change is absent from the list above, yet it still moves the fill.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.5f);
}

// A tuning row filled with min 0, max 10 and value 20: the value is clamped on each setting.
TEST_F(SliderEvents, MovingTheEndsClampsTheValueAndTellsListeners) {
  slider->SetValueWithoutNotify(0.5f);
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetValue(20);
  EXPECT_EQ(heard, (std::vector<float>{10}));
  // Lowering the maximum below the current 10 pulls the value down to 4, which counts as a change
  // and is reported.
  slider->SetMaxValue(4);
  EXPECT_EQ(heard, (std::vector<float>{10, 4}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(SliderEvents, WholeNumbersRound) {
  // Has to come before the values are set: with the maximum still at 1, both would be clamped to
  // 1.
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  slider->SetValue(3.6f);
  EXPECT_EQ(heard, (std::vector<float>{3, 4}));
}

TEST_F(SliderEvents, PressAndDragSetTheValueFromThePointer) {
  RunFrames(1);
  // The slider starts at x = 88, so 188 is 100 of 400.
  Press({188, 640});  // a quarter along
  RunFrames(1);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
  MoveTo({388, 640});
  RunFrames(1);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  MoveTo({600, 640});  // past the end
  Release({600, 640});
  RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->interactable = false;
  // This press would give 0.25 if the slider still reacted.
  Press({188, 640});
  RunFrames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
