// The menus' rounded, bevelled button: its face raised by the bevel, the inner face inset by the
// stroke, and the four images' corners drawn alike.
#include <gtest/gtest.h>

#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/framework/graphics/RoundedImage.h"
#include "ui/game/common/UiButton.h"

namespace {

// Builds the button's images by hand. Top is a child of TopStroke, so its inset is measured from
// the raised face and not from the whole button.
class RoundedButton : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::RegisterUiComponents();
    engine::GameObject& root = AddRect(canvasObject(), "Button", {0.5f, 0.5f}, {0, 0}, {300, 120});
    auto stretched = [](engine::GameObject& parent, const char* name) -> engine::Image& {
      engine::GameObject& object = AddRect(parent, name, {0, 0}, {0, 0}, {0, 0});
      engine::RectTransform::Of(object).StretchToParent();
      auto& image = object.AddComponent<engine::Image>();
      // The images share one sprite, which makes their corner multipliers comparable.
      image.sprite = engine::GeneratedSprites::Find("rounded-box");
      return image;
    };
    bevel_ = &stretched(root, "Bevel");
    outline_ = &stretched(root, "Outline");
    topStroke_ = &stretched(root, "TopStroke");
    top_ = &stretched(topStroke_->gameObject(), "Top");
    button_ = &root.AddComponent<UiButton>();
    button_->roundness = 0.5f;
    // The roundness is set after the component was added, so frames have to run before the images
    // are measured.
    RunFrames(2);
  }
  UiButton* button_ = nullptr;
  engine::Image *bevel_ = nullptr, *outline_ = nullptr, *topStroke_ = nullptr, *top_ = nullptr;
};

TEST_F(RoundedButton, TheFaceSitsOnTheBevelAndTheInnerFaceInsideTheStroke) {
  engine::UiRect face = topStroke_->rectTransform().rect();
  EXPECT_FLOAT_EQ(face.width, 300);
  // The bevel takes 9 of the 120 units, which leaves a face 111 high.
  EXPECT_FLOAT_EQ(face.height, 120 - 9);
  EXPECT_FLOAT_EQ(topStroke_->rectTransform().offsetMin().y, 9) << "the face starts 9 units above the bottom";
  engine::UiRect inner = top_->rectTransform().rect();
  EXPECT_FLOAT_EQ(inner.width, 300 - 2 * 5);
  // The stroke takes 5 units on each side: 111 - 10 = 101 high, and 290 wide.
  EXPECT_FLOAT_EQ(inner.height, 111 - 2 * 5);
}

TEST_F(RoundedButton, EveryImageDrawsTheCornersOfTheWholeButton) {
  // Worked out from the full height of 120, and expected on the 111 high face too, so that its
  // corners match those of the bevel behind it.
  float m = RoundedImage::GetPpuMultiplier(0.5f, 120, bevel_->sprite.get());
  EXPECT_FLOAT_EQ(bevel_->pixelsPerUnitMultiplier, m);
  EXPECT_FLOAT_EQ(topStroke_->pixelsPerUnitMultiplier, m);
  EXPECT_FLOAT_EQ(outline_->pixelsPerUnitMultiplier, m) << "the outline is the button's size";
  // Scaled by the ratio of the two face heights, 111 to 101, about 1.1 times the shared value.
  EXPECT_FLOAT_EQ(top_->pixelsPerUnitMultiplier, 111.0f / 101.0f * m) << "smaller, so its multiplier grows";
}

}  // namespace
