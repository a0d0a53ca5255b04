// Mesh renderers laid out in prefab data: they load, draw, and equal descriptions share one mesh
// and one material so copies batch together.

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_support::ColourNear;

const char* CUBE_PREFAB = R"({
  "name": "Block",
  "components": [{
    "type": "MeshRenderer",
    "mesh": {"shape": "roundedBox", "size": [2, 2, 2], "radius": 0.1},
    "material": {"shading": "unlit", "colour": "#FF0000"}
  }]
})";

class MeshRendererDataTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    engine::RegisterRenderComponents();
  }

  engine::GameObject* Instantiate(const std::string& text, const glm::vec3& position) {
    engine::Prefab prefab = engine::Prefab::Parse(nlohmann::json::parse(text), "test prefab");
    engine::GameObject* object = prefab.Instantiate();
    if (object) object->transform().SetPosition(position);
    return object;
  }
};

TEST_F(MeshRendererDataTest, PrefabWithAMeshRendererLoadsAndDraws) {
  AddCamera({0, 0, -10}, {0, 0, 0});
  engine::GameObject* block = Instantiate(CUBE_PREFAB, {0, 0, 0});
  ASSERT_NE(block, nullptr);
  auto* renderer = block->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->mesh, nullptr);
  EXPECT_NEAR(renderer->bounds().size().x, 2, 1e-4);

  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {1, 0, 0}));
  EXPECT_TRUE(ColourNear(image.At(2, 2), {0, 0, 0}));
}

TEST_F(MeshRendererDataTest, CopiesOfOnePrefabShareMeshAndMaterialAndDrawInOneCall) {
  AddCamera({0, 0, -20}, {0, 0, 0});
  std::vector<engine::MeshRenderer*> renderers;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* block = Instantiate(CUBE_PREFAB, {float(i * 3 - 4), 0, 0});
    ASSERT_NE(block, nullptr);
    renderers.push_back(block->GetComponent<engine::MeshRenderer>());
  }
  for (auto* renderer : renderers) {
    EXPECT_EQ(renderer->mesh, renderers[0]->mesh);
    EXPECT_EQ(renderer->sharedMaterial(), renderers[0]->sharedMaterial());
  }
  RenderAndCapture();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  EXPECT_EQ(renderer().lastFrameStats().itemsDrawn, 4);
}

TEST_F(MeshRendererDataTest, DifferentParametersGiveDifferentMeshes) {
  engine::GameObject* small = Instantiate(CUBE_PREFAB, {0, 0, 0});
  nlohmann::json larger = nlohmann::json::parse(CUBE_PREFAB);
  larger["components"][0]["mesh"]["size"] = {3, 3, 3};
  engine::GameObject* large = Instantiate(larger.dump(), {0, 0, 0});
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(small->GetComponent<engine::MeshRenderer>()->mesh, large->GetComponent<engine::MeshRenderer>()->mesh);
  EXPECT_EQ(small->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            large->GetComponent<engine::MeshRenderer>()->sharedMaterial());
}

TEST_F(MeshRendererDataTest, UnknownShapeIsALoggedErrorAndBuildsNothing) {
  nlohmann::json bad = nlohmann::json::parse(CUBE_PREFAB);
  bad["components"][0]["mesh"]["shape"] = "blob";
  EXPECT_EQ(Instantiate(bad.dump(), {0, 0, 0}), nullptr);
  auto errors = log_.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("shape: unknown shape \"blob\""), std::string::npos) << errors[0];
}

}  // namespace
