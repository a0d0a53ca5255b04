// 3D models under a canvas are drawn in the interface's order: over the images before them,
// under later ones, clipped by masks and hidden with their panel, never by the scene's cameras.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TestWindow.h"

namespace {

constexpr int SIZE = 160;
constexpr int UI_LAYER = 5;

using testing_support::UiFixture;

// A scene camera that would see the model at the world origin, and an interface camera whose
// canvas (160 pixels, 10 units high) stands on the plane z = 0 in front of it. The interface is
// installed after the renderer, as the game does, so it draws over the cameras.
class ModelInInterfaceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_NE(testing_support::SharedTestWindow(SIZE, SIZE), nullptr);
    ASSERT_NE(engine::Renderer::Install(engine()), nullptr);
    engine::UiSystem::Install(engine()).SetScreenSizeOverride(glm::vec2(SIZE));
    canvasObject_ = &engine::GameObject::Create("Canvas");
    canvas_ = &canvasObject_->AddComponent<engine::Canvas>();
    canvasObject_->AddComponent<engine::CanvasScaler>();

    auto& sceneCamera = AddCamera("Main Camera", {0, 0, -10}, ~0u, 0);
    sceneCamera.clearFlags = engine::CameraClearFlags::Colour;
    auto& uiCamera = AddCamera("UICamera", {0, 0, -100}, 1u << UI_LAYER, 1);
    uiCamera.projection = engine::CameraProjection::Orthographic;
    uiCamera.orthographicSize = 5;
    uiCamera.clearFlags = engine::CameraClearFlags::DepthOnly;
    canvas().renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas().worldCamera = engine::Handle<engine::Camera>(&uiCamera);
    canvas().planeDistance = 100;
    canvasObject().GetComponent<engine::CanvasScaler>()->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    canvasObject().SetLayer(UI_LAYER);
  }

  engine::GameObject& canvasObject() { return *canvasObject_; }
  engine::Canvas& canvas() { return *canvas_; }

  static engine::Camera& AddCamera(const char* name, glm::vec3 position, uint32_t mask, float depth) {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().LookAt({0, 0, 0});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColour = {0, 0, 0, 1};
    camera.cullingMask = mask;
    camera.depth = depth;
    return camera;
  }

  static engine::Image& Fill(engine::GameObject& parent, const char* name, glm::vec2 lowerLeft, glm::vec2 size,
                             glm::vec4 colour) {
    engine::Image& image = UiFixture::AddBox(parent, name, lowerLeft, size);
    image.color = colour;
    return image;
  }

  // A green box 64 pixels wide centred on the screen, on the interface's layer.
  static engine::MeshRenderer& AddModel(engine::GameObject& parent) {
    auto& holder = UiFixture::AddRect(parent, "Holder", {0, 0}, {SIZE / 2, SIZE / 2}, {64, 64});
    auto& object = engine::GameObject::Create("Model", &holder);
    object.SetLayer(UI_LAYER);
    object.transform().SetLocalScale(glm::vec3(64));
    auto& model = object.AddComponent<engine::MeshRenderer>();
    model.mesh = engine::MeshBuilders::Box(glm::vec3(1));
    model.SetSharedMaterial(
        std::make_shared<engine::Material>("Green", engine::MaterialShading::Unlit, glm::vec4(0, 1, 0, 1)));
    return model;
  }

  engine::ScreenImage Render() {
    RunFrames(1);
    return engine::Screenshot::Capture(SIZE, SIZE);
  }
  // Pixels from the lower left, as canvas points are given.
  static std::array<uint8_t, 4> At(const engine::ScreenImage& image, int x, int y) { return image.At(x, SIZE - 1 - y); }
  static bool Is(std::array<uint8_t, 4> pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) < 24 && std::abs(pixel[1] - g) < 24 && std::abs(pixel[2] - b) < 24;
  }

 private:
  engine::GameObject* canvasObject_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
};

TEST_F(ModelInInterfaceTest, ModelCoversTheImagesBeforeItAndLaterOnesCoverIt) {
  Fill(canvasObject(), "Back", {0, 0}, {SIZE, SIZE}, {1, 0, 0, 1});
  AddModel(canvasObject());
  Fill(canvasObject(), "Cover", {SIZE / 2 + 10, 0}, {SIZE / 2 - 10, SIZE}, {0, 0, 1, 1});
  auto image = Render();
  EXPECT_TRUE(Is(At(image, 70, 80), 0, 255, 0));   // the model over the back
  EXPECT_TRUE(Is(At(image, 100, 80), 0, 0, 255));  // the later cover over the model
  EXPECT_TRUE(Is(At(image, 10, 10), 255, 0, 0));   // the back beside the model
}

TEST_F(ModelInInterfaceTest, MaskClipsTheModel) {
  Fill(canvasObject(), "Back", {0, 0}, {SIZE, SIZE}, {1, 0, 0, 1});
  auto& view = UiFixture::AddRect(canvasObject(), "View", {0, 0}, {40, 80}, {80, SIZE});  // x 0..80
  view.AddComponent<engine::RectMask>();
  AddModel(view);  // x 48..112: the right half is outside the view
  auto image = Render();
  EXPECT_TRUE(Is(At(image, 70, 80), 0, 255, 0));
  EXPECT_TRUE(Is(At(image, 90, 80), 255, 0, 0));
}

TEST_F(ModelInInterfaceTest, HiddenPanelHidesItsModelFromEveryCamera) {
  auto& panel = UiFixture::AddRect(canvasObject(), "Panel", {0.5f, 0.5f}, {0, 0}, {SIZE, SIZE});
  auto& panelCanvas = panel.AddComponent<engine::Canvas>();
  engine::MeshRenderer& model = AddModel(panel);
  EXPECT_TRUE(Is(At(Render(), 80, 80), 0, 255, 0));

  // Hidden panels move to the default layer, which the scene camera draws.
  panelCanvas.SetEnabled(false);
  panel.SetLayer(0);
  model.gameObject().SetLayer(0);
  EXPECT_TRUE(Is(At(Render(), 80, 80), 0, 0, 0));

  panelCanvas.SetEnabled(true);
  EXPECT_TRUE(Is(At(Render(), 80, 80), 0, 255, 0));
}

TEST_F(ModelInInterfaceTest, ModelOutsideEveryCanvasIsTheScenesOwn) {
  Fill(canvasObject(), "Back", {0, 0}, {SIZE, 40}, {1, 0, 0, 1});
  auto& object = engine::GameObject::Create("World model");
  auto& model = object.AddComponent<engine::MeshRenderer>();
  model.mesh = engine::MeshBuilders::Box(glm::vec3(2));
  model.SetSharedMaterial(
      std::make_shared<engine::Material>("Green", engine::MaterialShading::Unlit, glm::vec4(0, 1, 0, 1)));
  auto image = Render();
  EXPECT_TRUE(Is(At(image, 80, 80), 0, 255, 0));
  EXPECT_TRUE(Is(At(image, 80, 10), 255, 0, 0));
}

}  // namespace
