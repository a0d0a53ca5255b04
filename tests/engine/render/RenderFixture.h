/*
 * Runs a real engine frame into a small shared window and hands the pixels back to the test. SetUp
 * starts the engine, makes sure the window exists and then installs the renderer, in that order. A
 * test then adds a camera and meshes, calls RenderAndCapture and compares single pixels through
 * ColourNear. Scene changes made after a capture show up in the next one, so one test can take
 * several pictures.
 */
#pragma once
// An engine with an offscreen window and the renderer: scenes are built, a frame is run, and the
// picture is read back for pixel checks with a tolerance (the rasteriser is Mesa's software one).

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestWindow.h"

namespace testing_support {

class RenderFixture : public EngineFixture {
 protected:
  static constexpr int WIDTH = 90;
  static constexpr int HEIGHT = 160;

  void SetUp() override {
    EngineFixture::SetUp();
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so tests can use the renderer
    // without checking it.
    ASSERT_NE(SharedWindow(), nullptr);
    renderer_ = engine::Renderer::Install(engine());
    ASSERT_NE(renderer_, nullptr);
  }

  engine::Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt, const char* name = "Main Camera") {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().LookAt(lookAt);
    auto& camera = object.AddComponent<engine::Camera>();
    // Opaque black, so a pixel that no mesh covers reads as zero in each colour channel.
    camera.backgroundColour = {0, 0, 0, 1};
    return camera;
  }

  engine::MeshRenderer& AddMesh(const engine::MeshPtr& mesh, const engine::MaterialPtr& material,
                                const glm::vec3& position, const char* name = "Mesh") {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    // The material is shared, not copied: meshes given the same pointer can be drawn together.
    renderer.SetSharedMaterial(material);
    return renderer;
  }

  engine::ScreenImage RenderAndCapture() {
    RunFrames(1);
    return engine::Screenshot::Capture(WIDTH, HEIGHT);
  }

  engine::Renderer& renderer() { return *renderer_; }

 private:
  static engine::Window* SharedWindow() { return testing_support::SharedTestWindow(WIDTH, HEIGHT); }

  // Not deleted by the fixture; null until SetUp has installed the renderer.
  engine::Renderer* renderer_ = nullptr;
};

// Channel-wise comparison with a tolerance, printing both colours on failure.
inline ::testing::AssertionResult ColourNear(std::array<uint8_t, 4> actual, glm::vec3 expected, int tolerance = 8) {
  // Red, green and blue are compared; alpha is ignored.
  for (int i = 0; i < 3; ++i) {
    // Expected channels run from 0 to 1: 0.2 becomes 51, which with the default tolerance accepts
    // 43 to 59.
    int want = static_cast<int>(std::lround(expected[i] * 255));
    if (std::abs(actual[static_cast<size_t>(i)] - want) > tolerance)
      return ::testing::AssertionFailure() << "pixel (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                           << int(actual[2]) << ") vs expected (" << expected.r * 255 << ", "
                                           << expected.g * 255 << ", " << expected.b * 255 << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
