// Mesh renderers laid out in prefab data: they load, draw, and equal descriptions share one mesh
// and one material so copies batch together.

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_support::ColourNear;

// Unlit, so the pixels show the plain colour without any light in the scene. Several tests parse
// this text and change a single field to see what that affects.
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
    // Comes before any prefab is built, because "MeshRenderer" is looked up by its registered
    // name.
    engine::RegisterRenderComponents();
  }

  // Takes text rather than a parsed object, so a test can pass changed or broken data. Returns
  // null when the prefab cannot be built, and callers check for that themselves.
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
  // The bounds come from the mesh, so this shows that the size in the data reached the builder;
  // the rounded edges do not shrink the box.
  EXPECT_NEAR(renderer->bounds().size().x, 2, 1e-4);

  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {1, 0, 0}));
  // A pixel near the corner of the image, outside the block, still shows the background.
  EXPECT_TRUE(ColourNear(image.At(2, 2), {0, 0, 0}));
}

TEST_F(MeshRendererDataTest, CopiesOfOnePrefabShareMeshAndMaterialAndDrawInOneCall) {
  AddCamera({0, 0, -20}, {0, 0, 0});
  std::vector<engine::MeshRenderer*> renderers;
  for (int i = 0; i < 4; ++i) {
    // Puts the blocks at x = -4, -1, 2 and 5. They are 2 wide, so gaps of 1 keep them apart, and
    // the camera stands further back to have all four in view.
    engine::GameObject* block = Instantiate(CUBE_PREFAB, {float(i * 3 - 4), 0, 0});
    ASSERT_NE(block, nullptr);
    renderers.push_back(block->GetComponent<engine::MeshRenderer>());
  }
  for (auto* renderer : renderers) {
    // Compares pointers: the copies must hold the very same mesh and material, not equal ones, or
    // they could not be drawn together.
    EXPECT_EQ(renderer->mesh, renderers[0]->mesh);
    EXPECT_EQ(renderer->sharedMaterial(), renderers[0]->sharedMaterial());
  }
  RenderAndCapture();
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
  // Counting the items as well shows that the single call drew all four blocks and that none was
  // culled.
  EXPECT_EQ(renderer().lastFrameStats().itemsDrawn, 4);
}

TEST_F(MeshRendererDataTest, DifferentParametersGiveDifferentMeshes) {
  engine::GameObject* small = Instantiate(CUBE_PREFAB, {0, 0, 0});
  nlohmann::json larger = nlohmann::json::parse(CUBE_PREFAB);
  // Changes the mesh description and leaves the material alone, so the material must still be
  // shared: the two are matched independently.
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
  // One bad component fails the whole prefab: no object is returned, not even one without its
  // mesh.
  EXPECT_EQ(Instantiate(bad.dump(), {0, 0, 0}), nullptr);
  auto errors = log_.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The message must name both the field and the value that was not understood, so that the data
  // can be corrected.
  EXPECT_NE(errors[0].find("shape: unknown shape \"blob\""), std::string::npos) << errors[0];
}

// Two renderers read from one prefab text each: whether they end up with one mesh and one material.
struct SharingCase {
  const char* name;
  const char* first;
  const char* second;
  // Kept apart from the material flag because either can be shared without the other.
  bool sameMesh;
  bool sameMaterial;
};

void PrintTo(const SharingCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest class, so the parameter is added through the interface;
// TestWithParam would bring in a second Test base.
class MeshRendererSharing : public MeshRendererDataTest, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(MeshRendererSharing, EqualDescriptionsShareAndOthersDoNot) {
  const SharingCase& c = GetParam();
  engine::GameObject* first = Instantiate(c.first, {0, 0, 0});
  engine::GameObject* second = Instantiate(c.second, {0, 0, 0});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  auto* a = first->GetComponent<engine::MeshRenderer>();
  auto* b = second->GetComponent<engine::MeshRenderer>();
  // Compares the outcome with the expectation, so one test body covers both sharing and its
  // absence.
  EXPECT_EQ(a->mesh == b->mesh, c.sameMesh);
  EXPECT_EQ(a->sharedMaterial() == b->sharedMaterial(), c.sameMaterial);
}

// The first case shows that descriptions match by content, whatever their key order and spacing.
// In the second, one number inside a nested list, 0.1 against 0.2, is enough for another mesh,
// while two renderers without a material share the default one. The third has 0.3 under different
// keys, so keys must count along with values. In the last, the names "1" and "01" must be compared
// as text, since they would be equal as numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshRendererSharing,
    ::testing::Values(
        SharingCase{"KeysInAnotherOrderAndSpacing",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "uvSphere", "radius": 0.7, "rings": 9},
                        "material": {"shading": "lit", "colour": "#00FF00"}}]})",
                    R"({"components":[{"type":"MeshRenderer",
                        "material":{"colour":"#00FF00","shading":"lit"},
                        "mesh":{"rings":9,"radius":0.7,"shape":"uvSphere"}}]})",
                    true, true},
        SharingCase{"OneNestedPointDiffers",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "lathe", "profile": [[0, 0], [0.4, 0.1], [0, 1]]}}]})",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "lathe", "profile": [[0, 0], [0.4, 0.2], [0, 1]]}}]})",
                    false, true},
        SharingCase{"SameValueUnderAnotherKey",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "torus", "majorRadius": 0.3},
                        "material": {"colour": "#0000FF", "receivesFog": true}}]})",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "torus", "minorRadius": 0.3},
                        "material": {"colour": "#0000FF", "receivesFog": false}}]})",
                    false, false},
        SharingCase{"OnlyTheMaterialNameDiffers",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "box", "size": [1, 2, 3]},
                        "material": {"name": "1"}}]})",
                    R"({"components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "box", "size": [1, 2, 3]},
                        "material": {"name": "01"}}]})",
                    true, false}));

TEST_F(MeshRendererDataTest, AMeshNobodyDrawsIsFreedAndBuiltAgain) {
  engine::GameObject* block = Instantiate(CUBE_PREFAB, {0, 0, 0});
  ASSERT_NE(block, nullptr);
  // A weak pointer watches the mesh without keeping it alive, so the renderer stays its owner
  // here.
  std::weak_ptr<engine::Mesh> first = block->GetComponent<engine::MeshRenderer>()->mesh;
  engine::GameObject::DestroyImmediate(block);
  // Whatever lets equal descriptions share a mesh must not own it, or the mesh would outlive its
  // last renderer.
  EXPECT_TRUE(first.expired());

  engine::GameObject* again = Instantiate(CUBE_PREFAB, {0, 0, 0});
  ASSERT_NE(again, nullptr);
  // The same description is asked for after its mesh has gone, so a stale record of it must lead
  // to a new mesh and not to null.
  ASSERT_NE(again->GetComponent<engine::MeshRenderer>()->mesh, nullptr);
  EXPECT_NEAR(again->GetComponent<engine::MeshRenderer>()->bounds().size().x, 2, 1e-4);
}

}  // namespace
