#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "tests/engine/ui/UiFixture.h"

using engine::CanvasScaler;

namespace {

class CanvasScaling : public testing_support::UiFixture {};

struct ScreenCase {
  const char* name;
  glm::vec2 screen;
  float match;
  float scale;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScalerAtScreen : public testing_support::UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

// The canvas keeps the reference height whatever the window, so layouts made for 576 x 1280 hold.
TEST_P(ScalerAtScreen, CanvasFollowsTheScreen) {
  const ScreenCase& c = GetParam();
  engine::UiSystem::Get().SetScreenSizeOverride(c.screen);
  canvasObject().GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
  engine::UiSystem::Get().UpdateLayout();
  EXPECT_NEAR(canvas().scaleFactor(), c.scale, 1e-4);
  glm::vec2 size = canvas().rectTransform().rect().size();
  EXPECT_NEAR(size.x, c.screen.x / c.scale, 1e-2);
  EXPECT_NEAR(size.y, c.screen.y / c.scale, 1e-2);
  // The canvas's centre sits at the screen's centre, and its corners at the screen's corners.
  EXPECT_NEAR(canvas().ScreenToCanvas(c.screen / 2.0f).x, 0, 1e-3);
  glm::vec2 corner = canvas().ScreenToCanvas(c.screen);
  EXPECT_NEAR(corner.x, size.x / 2, 1e-2);
  EXPECT_NEAR(corner.y, size.y / 2, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalerAtScreen,
                         ::testing::Values(ScreenCase{"ReferenceSize", {576, 1280}, 1, 1},
                                           ScreenCase{"TallPhoneMatchedByHeight", {1080, 2400}, 1, 2400.0f / 1280},
                                           ScreenCase{"DesktopWindowMatchedByHeight", {405, 900}, 1, 900.0f / 1280},
                                           ScreenCase{"WideScreenMatchedByWidth", {1920, 1080}, 0, 1920.0f / 576},
                                           // Half way the blend is logarithmic: the geometric mean.
                                           ScreenCase{"HalfWayBlend", {1152, 640}, 0.5f, 1}));

TEST_F(CanvasScaling, ConstantPixelSizeUsesItsOwnFactor) {
  auto* scaler = canvasObject().GetComponent<CanvasScaler>();
  scaler->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2);
}

// The interface camera at (10, 20) shows 5 units above and below its centre.
class CameraCanvas : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Screen::SetSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));  // what the camera draws into
    auto& object = engine::GameObject::Create("UICamera");
    object.transform().SetPosition({10, 20, -10});
    camera = &object.AddComponent<engine::Camera>();
    camera->projection = engine::CameraProjection::Orthographic;
    camera->orthographicSize = 5;
    canvas().renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas().worldCamera = camera;
    canvas().planeDistance = 10;
    engine::UiSystem::Get().UpdateLayout();
  }
  void TearDown() override {
    UiFixture::TearDown();
    engine::Screen::ResetToDefaults();
  }
  engine::Camera* camera = nullptr;
};

TEST_F(CameraCanvas, MapsScreenPointsToTheCameraWorldAndBack) {
  glm::vec3 top = canvas().ScreenToWorld({WIDTH / 2, HEIGHT});
  EXPECT_NEAR(top.x, 10, 1e-3);
  EXPECT_NEAR(top.y, 25, 1e-3);
  EXPECT_NEAR(top.z, 0, 1e-3);  // on the canvas, planeDistance in front of the camera
  auto& box = AddBox(canvasObject(), "Box", {0, 0}, {576, 128});
  engine::UiSystem::Get().UpdateLayout();
  auto corners = box.rectTransform().WorldCorners();
  EXPECT_NEAR(corners[0].y, 15, 1e-3);  // the screen's bottom edge
  EXPECT_NEAR(corners[2].y, 16, 1e-3);  // 128 of 1280 pixels is a tenth of the 10 units shown
  glm::vec2 back = canvas().WorldToScreen(corners[2]);
  EXPECT_NEAR(back.x, WIDTH, 1e-2);
  EXPECT_NEAR(back.y, 128, 1e-2);
  EXPECT_EQ(events().RaycastAll({300, 60}).size(), 1u);
}

TEST_F(CameraCanvas, WithoutItsCameraTheCanvasFallsBackToScreenPixels) {
  camera->SetEnabled(false);
  engine::UiSystem::Get().UpdateLayout();
  EXPECT_NEAR(canvas().ScreenToWorld({100, 200}).x, 100, 1e-4);
}

}  // namespace
