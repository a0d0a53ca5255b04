#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestWindow.h"

using engine::Image;

namespace {

// An offscreen window of 160 x 160 pixels with a canvas at scale 1 on black.
class UiPicture : public testing_support::UiFixture {
 protected:
  static constexpr int SIZE = 160;
  void SetUp() override {
    UiFixture::SetUp();
    window_ = testing_support::SharedTestWindow(SIZE, SIZE);
    ASSERT_NE(window_, nullptr);
    engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(SIZE));
    auto* scaler = canvasObject().GetComponent<engine::CanvasScaler>();
    scaler->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
  }
  void TearDown() override {
    UiFixture::TearDown();
  }
  // RGBA rows from the bottom, as GL reads them, so pixel (x, y) matches canvas point (x, y).
  using Picture = std::vector<uint8_t>;
  Picture Render() {
    glViewport(0, 0, SIZE, SIZE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    RunFrames(1);
    Picture pixels(SIZE * SIZE * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  static int Red(const Picture& p, int x, int y) { return p[(static_cast<size_t>(y) * SIZE + x) * 4]; }
  static int Green(const Picture& p, int x, int y) { return p[(static_cast<size_t>(y) * SIZE + x) * 4 + 1]; }

 private:
  engine::Window* window_ = nullptr;
};

TEST_F(UiPicture, HorizontalFillCoversItsAmount) {
  Image& bar = AddBox(canvasObject(), "Fill", {0, 40}, {160, 80});
  bar.type = engine::ImageType::Filled;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillAmount = 0.25f;
  auto picture = Render();
  EXPECT_GT(Red(picture, 20, 80), 240);
  EXPECT_GT(Red(picture, 38, 80), 240);
  EXPECT_LT(Red(picture, 42, 80), 16);
  EXPECT_LT(Red(picture, 20, 20), 16);  // below the bar
  bar.fillAmount = 1;
  picture = Render();
  EXPECT_GT(Red(picture, 150, 80), 240);
}

TEST_F(UiPicture, RadialFillFromTheBottomClockwiseFillsTheLeftHalfFirst) {
  Image& circle = AddBox(canvasObject(), "Circle", {0, 0}, {160, 160});
  circle.type = engine::ImageType::Filled;
  circle.fillMethod = engine::FillMethod::Radial360;
  circle.fillOrigin = 0;
  circle.fillAmount = 0.5f;
  auto picture = Render();
  EXPECT_GT(Red(picture, 30, 80), 240);
  EXPECT_LT(Red(picture, 130, 80), 16);
  circle.fillAmount = 0.75f;  // on over the top to the right
  picture = Render();
  EXPECT_GT(Red(picture, 130, 130), 240);
  EXPECT_LT(Red(picture, 130, 30), 16);
}

TEST_F(UiPicture, SlicedCornersKeepTheirSizeAndFollowTheMultiplier) {
  Image& box = AddBox(canvasObject(), "Box", {10, 20}, {140, 100});
  box.sprite = engine::GeneratedSprites::Find("rounded-box");
  box.type = engine::ImageType::Sliced;
  box.color = {1, 0, 0, 1};
  auto picture = Render();
  // Corner radius 40: a point 10 in from both edges is outside the round corner.
  EXPECT_LT(Red(picture, 10 + 10, 20 + 10), 16);
  EXPECT_GT(Red(picture, 10 + 10, 70), 240);   // the straight left edge
  EXPECT_GT(Red(picture, 80, 20 + 10), 240);   // the straight bottom edge
  EXPECT_LT(Red(picture, 10 + 1, 70), 16);     // the sprite's own margin outside the edge
  EXPECT_LT(Green(picture, 80, 70), 16);       // tinted by the image colour
  box.pixelsPerUnitMultiplier = 2;  // corners half as large: the same point is now inside
  picture = Render();
  EXPECT_GT(Red(picture, 10 + 10, 20 + 10), 200);
}

TEST_F(UiPicture, GrayscaleMaterialDrawsColoursAsGrey) {
  Image& image = AddBox(canvasObject(), "Red", {0, 0}, {160, 160});
  image.color = {1, 0, 0, 1};
  image.material = engine::UiMaterial::Grayscale;
  auto picture = Render();
  EXPECT_NEAR(Red(picture, 80, 80), 76, 4);
  EXPECT_NEAR(Green(picture, 80, 80), 76, 4);
}

TEST_F(UiPicture, MaskClipsItsChildren) {
  auto& view = AddRect(canvasObject(), "View", {0, 0}, {80, 80}, {80, 80});  // 40..120
  view.AddComponent<engine::RectMask>();
  AddBox(view, "Content", {-100, -100}, {400, 400});
  auto picture = Render();
  EXPECT_GT(Red(picture, 80, 80), 240);
  EXPECT_LT(Red(picture, 20, 80), 16);
  EXPECT_LT(Red(picture, 80, 140), 16);
}

TEST_F(UiPicture, TextDrawsItsGlyphs) {
  auto& label = AddRect(canvasObject(), "Label", {0, 0}, {80, 80}, {160, 160}).AddComponent<engine::Text>();
  label.text = "<size=120>O</size>";
  label.alignment = engine::TextAnchor::MiddleCenter;
  auto picture = Render();
  int lit = 0;
  for (int x = 0; x < SIZE; ++x) lit += Red(picture, x, 80) > 128 ? 1 : 0;
  EXPECT_GT(lit, 6);  // two strokes of the O across the middle row
  EXPECT_LT(Red(picture, 80, 80), 64);  // and its hole
}

TEST_F(UiPicture, RawImageRepeatsAWrappingTextureThroughItsUvRect) {
  auto texture = std::make_shared<engine::UiTexture>(2, 1);
  texture->SetPixel(0, 0, 255, 0, 0, 255);
  texture->SetPixel(1, 0, 0, 255, 0, 255);
  texture->SetRepeat(true);
  auto& raw = AddRect(canvasObject(), "Tiles", {0, 0}, {80, 80}, {160, 160}).AddComponent<engine::RawImage>();
  raw.texture = texture;
  raw.uvRect = {0, 0, 2, 1};  // the pattern twice across: red, green, red, green
  auto picture = Render();
  // Sampled at the texel centres; clamping would show green over the whole right half.
  EXPECT_GT(Red(picture, 20, 80), 240);
  EXPECT_GT(Green(picture, 60, 80), 240);
  EXPECT_GT(Red(picture, 100, 80), 240);
  EXPECT_GT(Green(picture, 140, 80), 240);
}

}  // namespace
