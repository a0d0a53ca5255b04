// Pictures of particles, lines, sprites and a render texture, checked with a tolerance.

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_support::ColourNear;

class EffectsScreenshotTest : public testing_support::RenderFixture {
 protected:
  // Finds the pixel where a world point is drawn. Screen y counts up from the bottom while image
  // rows count down from the top, so y = 0 becomes row HEIGHT - 1. The point must lie in the
  // camera's view, or the indices fall outside the image.
  std::array<uint8_t, 4> PixelAt(const engine::ScreenImage& image, const engine::Camera& camera, const glm::vec3& world) {
    glm::vec3 screen = camera.WorldToScreenPoint(world);
    return image.At(static_cast<int>(screen.x), HEIGHT - 1 - static_cast<int>(screen.y));
  }
};

TEST_F(EffectsScreenshotTest, ParticlesShowTheirColourUntilCleared) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  auto& object = engine::GameObject::Create("Sparks");
  object.transform().SetPosition({1, -2, 0});
  auto& system = object.AddComponent<engine::ParticleSystem>();
  // With no steady rate, speed or spawn radius, the particles come from Emit alone and stay at the
  // object's position, so the pixel to look at is known.
  system.rateOverTime = 0;
  system.startSpeed = 0;
  system.shapeRadius = 0;
  system.startSize = 2;
  system.startColour = {1, 0.5f, 0, 1};
  system.Emit(3);

  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {1, -2, 0}), {1, 0.5f, 0}));
  // More than half the particle size away from the object, so this is the background.
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {-2, 2, 0}), {0, 0, 0}));
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);  // three particles, one draw

  system.Clear();
  EXPECT_TRUE(ColourNear(PixelAt(RenderAndCapture(), camera, {1, -2, 0}), {0, 0, 0}));
}

TEST_F(EffectsScreenshotTest, ParticleColourFollowsItsCurveOverLife) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  auto& system = engine::GameObject::Create("Fade").AddComponent<engine::ParticleSystem>();
  system.rateOverTime = 0;
  system.startSpeed = 0;
  system.shapeRadius = 0;
  system.startSize = 3;
  system.startLifetime = 2;
  // The keys are fractions of the lifetime, not seconds: 60 frames are one second, half of the
  // two-second life, so red and blue mix evenly. The check allows a wider tolerance because the
  // colour shifts a little every frame.
  system.colourOverLifetime = std::vector<engine::LifetimeCurve<glm::vec4>::Key>{{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
  system.Emit(1);
  RunFrames(59);  // one more in the capture: halfway through its life
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {0, 0, 0}), {0.5f, 0, 0.5f}, 12));
}

TEST_F(EffectsScreenshotTest, LineIsDrawnWithItsWidthAndColoursAlongIt) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  auto& line = engine::GameObject::Create("Line").AddComponent<engine::LineRenderer>();
  line.positions = {{-3, 0, 0}, {3, 0, 0}};
  line.startWidth = line.endWidth = 1;
  line.startColour = {1, 0, 0, 1};
  line.endColour = {0, 0, 1, 1};
  auto image = RenderAndCapture();
  // Just inside the end: 0.1 of the 6 units along the line, so the blend has moved under 2
  // percent, about 4 steps of 255, from pure red. The wider tolerance covers that.
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {-2.9f, 0, 0}), {1, 0, 0}, 12));
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {0, 0, 0}), {0.5f, 0, 0.5f}, 12));
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {2.9f, 0, 0}), {0, 0, 1}, 12));
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {0, 0.8f, 0}), {0, 0, 0}));  // beyond half its width
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {0, 0.3f, 0}), {0.5f, 0, 0.5f}, 12));
}

TEST_F(EffectsScreenshotTest, LineInObjectSpaceMovesWithItsObject) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  auto& line = engine::GameObject::Create("Line").AddComponent<engine::LineRenderer>();
  // The points now count from the object's position, so a line laid out around x = 0 has to appear
  // around x = 2 and leave the origin empty.
  line.useWorldSpace = false;
  line.positions = {{0, -1, 0}, {0, 1, 0}};
  line.startWidth = line.endWidth = 0.6f;
  line.transform().SetPosition({2, 0, 0});
  auto image = RenderAndCapture();
  // No colour was set, so the line is drawn in its default white.
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {2, 0, 0}), {1, 1, 1}));
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {0, 0, 0}), {0, 0, 0}));
}

TEST_F(EffectsScreenshotTest, SpritesOfOneMaterialDrawInOneCallAndAColouredOneInItsOwn) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  std::vector<engine::SpriteRenderer*> sprites;
  for (int i = 0; i < 3; ++i) {
    auto& object = engine::GameObject::Create("Sprite");
    // Places the sprites at x = -2, 0 and 2; at 1.5 wide they leave gaps of 0.5 between them.
    object.transform().SetPosition({float(i * 2 - 2), 2, 0});
    sprites.push_back(&object.AddComponent<engine::SpriteRenderer>());
    sprites.back()->size = {1.5f, 1.5f};
  }
  // Colouring one sprite must not tint the others and takes it out of their batch: two white
  // sprites in one call and the green one in a second.
  sprites[2]->SetColour({0, 1, 0, 1});
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {-2, 2, 0}), {1, 1, 1}));
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {2, 2, 0}), {0, 1, 0}));
  // The sprite reaches 0.75 above its centre, up to y = 2.75.
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {-2, 2.9f, 0}), {0, 0, 0}));  // outside its size
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2);
}

TEST_F(EffectsScreenshotTest, CameraDrawsIntoARenderTextureThatAMaterialShows) {
  auto& main = AddCamera({0, 0, -10}, {0, 0, 0});
  auto target = std::make_shared<engine::RenderTexture>(32, 32);
  auto& offscreen = AddCamera({0, 0, -10}, {0, 100, 0}, "Offscreen Camera");
  // Moves the second camera 100 units up, where it faces the red box and neither camera sees the
  // other's objects.
  offscreen.transform().SetPosition({0, 100, -10});
  offscreen.transform().LookAt({0, 100, 0});
  offscreen.targetTexture = target;
  // Draws before the main camera, so the texture is already filled when the sprite shows it.
  offscreen.depth = -1;
  // Blue tells two failures apart: a blue sprite would mean that the texture was cleared but the
  // box was not drawn into it.
  offscreen.backgroundColour = {0, 0, 1, 1};
  AddMesh(engine::MeshBuilders::Box(glm::vec3(8)),
          std::make_shared<engine::Material>("Red", engine::MaterialShading::Unlit, glm::vec4(1, 0, 0, 1)),
          {0, 100, 0});  // fills the offscreen view, outside the main one

  auto screen = std::make_shared<engine::Material>("Screen", engine::MaterialShading::Unlit);
  // The material takes a texture handle made from the render target, so the sprite shows what the
  // offscreen camera drew.
  screen->texture = engine::RenderTexture::TextureOf(target);
  auto& shown = engine::GameObject::Create("Screen").AddComponent<engine::SpriteRenderer>();
  shown.SetSharedMaterial(screen);
  shown.size = {3, 3};

  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(PixelAt(image, main, {0, 0, 0}), {1, 0, 0}));
  // The sprite ends at y = 1.5, so this is the main camera's own background.
  EXPECT_TRUE(ColourNear(PixelAt(image, main, {0, 3, 0}), {0, 0, 0}));
}

TEST_F(EffectsScreenshotTest, SpritesAndLinesLaidOutInDataDraw) {
  // Prefab data names its components by type, so the types must be registered before the prefab is
  // built.
  engine::RegisterRenderComponents();
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  auto data = nlohmann::json::parse(R"({
    "name": "Marks",
    "children": [
      {"name": "Dot", "position": [-2, 0, 0],
       "components": [{"type": "SpriteRenderer", "size": [1.5, 1.5], "colour": "#00FF00"}]},
      {"name": "Bar", "components": [{"type": "LineRenderer", "positions": [[1, -2, 0], [1, 2, 0]], "startWidth": 0.8,
                                      "endWidth": 0.8, "startColour": "#FFFF00", "endColour": "#FFFF00"}]}
    ]
  })");
  ASSERT_NE(engine::Prefab::Parse(data, "marks").Instantiate(), nullptr);
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {-2, 0, 0}), {0, 1, 0}));
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {1, 1, 0}), {1, 1, 0}));
  // The origin lies in the gap between the dot, whose right edge is at -1.25, and the bar, whose
  // left edge is at 0.6.
  EXPECT_TRUE(ColourNear(PixelAt(image, camera, {0, 0, 0}), {0, 0, 0}));
}

}  // namespace
