#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"
#include "tests/engine/ui/UiFixture.h"

using engine::GameObject;

namespace {

// A label 2 x 1 units standing 10 units in front of the main camera, as a marker over the track.
class WorldLabel : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Screen::SetSize(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();  // at the origin looking along +z
    auto& object = GameObject::Create("Marker");
    object.transform().SetPosition({0, 0, 10});
    object.transform().SetLocalScale(glm::vec3(0.01f));  // 100 canvas units per world unit
    auto& world = object.AddComponent<engine::Canvas>();
    world.renderMode = engine::CanvasRenderMode::WorldSpace;
    engine::RectTransform::Of(object).sizeDelta = {200, 100};
    label = &object.AddComponent<engine::Text>();
    label->text = "100 m";
  }
  void TearDown() override {
    UiFixture::TearDown();
    engine::Screen::ResetToDefaults();
  }
  engine::Text* label = nullptr;
};

TEST_F(WorldLabel, IsHitThroughThe3DCameraAtItsPlaceOnScreen) {
  auto& canvas = *label->gameObject().GetComponent<engine::Canvas>();
  glm::vec2 centre = canvas.WorldToScreen({0, 0, 10});
  EXPECT_NEAR(centre.x, WIDTH / 2, 1e-2);
  EXPECT_NEAR(centre.y, HEIGHT / 2, 1e-2);
  auto hits = events().RaycastAll(centre);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject.Get(), &label->gameObject());
  EXPECT_NEAR(hits.front().worldPosition.z, 10, 1e-3);
  glm::vec2 beside = canvas.WorldToScreen({1.5f, 0, 10});  // past the label's right edge
  EXPECT_TRUE(events().RaycastAll(beside).empty());
}

TEST_F(WorldLabel, IsBatchedWithTheCameraMatrix) {
  const auto& batches = engine::UiSystem::Get().Batch().canvases();
  ASSERT_EQ(batches.size(), 2u);  // the screen canvas and the world label
  const auto& world = batches[0].worldSpace ? batches[0] : batches[1];
  EXPECT_TRUE(world.worldSpace);
  EXPECT_EQ(world.viewProjection, engine::Camera::main()->viewProjectionMatrix());
  EXPECT_FALSE(world.vertices.empty());
  for (const auto& v : world.vertices) EXPECT_NEAR(v.position.z, 10, 1e-4);
}

}  // namespace
