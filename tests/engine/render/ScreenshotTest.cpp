// Pictures of small scenes, checked pixel by pixel with a tolerance.

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/Light.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Material;
using engine::MaterialShading;
using testing_support::ColourNear;

class ScreenshotTest : public testing_support::RenderFixture {
 protected:
  // Unlit, so that pixels can be compared with the given colour itself, whatever lights the scene
  // has.
  engine::MaterialPtr Unlit(glm::vec3 colour) {
    return std::make_shared<Material>("Unlit", MaterialShading::Unlit, glm::vec4(colour, 1));
  }
};

TEST_F(ScreenshotTest, CubeAppearsWhereTheCameraProjectsIt) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  glm::vec3 cubePosition(2, 3, 0);
  AddMesh(engine::MeshBuilders::Box(glm::vec3(1)), Unlit({1, 0, 0}), cubePosition);
  auto image = RenderAndCapture();

  glm::vec3 screen = camera.WorldToScreenPoint(cubePosition);
  // Screen points count y from the bottom while image rows count from the top, hence the flip: y =
  // 0 is row 159 of 160.
  int x = static_cast<int>(screen.x), yFromTop = HEIGHT - 1 - static_cast<int>(screen.y);
  EXPECT_TRUE(ColourNear(image.At(x, yFromTop), {1, 0, 0}));
  // +x in the world is to the right on screen, +y is up: the cube is right of and above the centre.
  EXPECT_GT(x, WIDTH / 2);
  EXPECT_LT(yFromTop, HEIGHT / 2);
  // The unit cube at (2, 3) does not reach the centre or the lower left corner, so both show the
  // background.
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {0, 0, 0}));
  EXPECT_TRUE(ColourNear(image.At(2, HEIGHT - 3), {0, 0, 0}));
}

TEST_F(ScreenshotTest, LitFaceTowardsTheLightIsBrighterThanAmbientOnly) {
  AddCamera({0, 0, -10}, {0, 0, 0});
  auto& lightObject = engine::GameObject::Create("Light");
  lightObject.transform().LookAt({0, 0, 1});  // shines along +z, onto the faces that look at the camera
  lightObject.AddComponent<engine::Light>();
  // Dim ambient light, so the lit and unlit results are far apart: near 255 against 51.
  engine::RenderScene::Current()->settings().ambientColour = {0.2f, 0.2f, 0.2f, 1};
  auto lit = std::make_shared<Material>("Lit", MaterialShading::Lit, glm::vec4(1));
  AddMesh(engine::MeshBuilders::Box(glm::vec3(2)), lit, {0, 0, 0});
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {1, 1, 1}, 10));

  // The same scene with the light's object inactive leaves the ambient 0.2 alone on the face.
  lightObject.SetActive(false);
  image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {0.2f, 0.2f, 0.2f}, 6));
}

TEST_F(ScreenshotTest, FogReachesItsColourAtTheFarDistance) {
  // From the origin looking along +z, a wall's distance at the picture's centre is simply the z of
  // its front face.
  AddCamera({0, 0, 0}, {0, 0, 1});
  auto& settings = engine::RenderScene::Current()->settings();
  settings.fog = true;
  settings.fogColour = {0, 0, 1, 1};
  settings.fogStartDistance = 10;
  settings.fogEndDistance = 30;
  // The wall is 1 thick, so its front face is at 35, beyond the fog's end at 30, and the red is
  // hidden completely.
  auto& wall = AddMesh(engine::MeshBuilders::Box(glm::vec3(100, 100, 1)), Unlit({1, 0, 0}), {0, 0, 35.5f});
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {0, 0, 1}));

  wall.transform().SetPosition({0, 0, 20.5f});  // front face at 20: halfway through the fog
  image = RenderAndCapture();
  // (20 - 10) / (30 - 10) = 0.5, an even mix of red wall and blue fog.
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {0.5f, 0, 0.5f}, 10));

  wall.transform().SetPosition({0, 0, 5.5f});  // before the fog starts
  image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {1, 0, 0}));
}

TEST_F(ScreenshotTest, LayerOutsideTheCullingMaskIsNotDrawn) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  auto& cube = AddMesh(engine::MeshBuilders::Box(glm::vec3(3)), Unlit({0, 1, 0}), {0, 0, 0});
  cube.gameObject().SetLayer(5);
  // The mask has one bit per layer; this one has every bit set except the cube's.
  camera.cullingMask = ~(1u << 5);
  EXPECT_TRUE(ColourNear(RenderAndCapture().At(WIDTH / 2, HEIGHT / 2), {0, 0, 0}));
  // The same cube with its layer let through again, which shows that the mask was what hid it
  // before.
  camera.cullingMask = 1u << 5;
  EXPECT_TRUE(ColourNear(RenderAndCapture().At(WIDTH / 2, HEIGHT / 2), {0, 1, 0}));
}

TEST_F(ScreenshotTest, SwitchedOffRendererIsNotDrawn) {
  AddCamera({0, 0, -10}, {0, 0, 0});
  auto& cube = AddMesh(engine::MeshBuilders::Box(glm::vec3(3)), Unlit({0, 1, 0}), {0, 0, 0});
  // Switches off the component alone; its object stays active.
  cube.SetEnabled(false);
  EXPECT_TRUE(ColourNear(RenderAndCapture().At(WIDTH / 2, HEIGHT / 2), {0, 0, 0}));
  cube.SetEnabled(true);
  EXPECT_TRUE(ColourNear(RenderAndCapture().At(WIDTH / 2, HEIGHT / 2), {0, 1, 0}));
}

TEST_F(ScreenshotTest, GrayscaleEffectMakesRedGreenAndBlueEqual) {
  auto& camera = AddCamera({0, 0, -10}, {0, 0, 0});
  camera.backgroundColour = {0.1f, 0.6f, 0.9f, 1};
  AddMesh(engine::MeshBuilders::Box(glm::vec3(2)), Unlit({1, 0.2f, 0}), {0, 0, 0});
  auto& effect = camera.gameObject().AddComponent<engine::GrayscaleEffect>();
  effect.blend = 1;
  auto image = RenderAndCapture();
  // One point on the box and one on the background, since the effect must cover the whole picture
  // and not just the meshes.
  for (auto [x, y] : {std::pair{WIDTH / 2, HEIGHT / 2}, std::pair{3, 3}}) {
    auto p = image.At(x, y);
    EXPECT_NEAR(p[0], p[1], 2);
    EXPECT_NEAR(p[1], p[2], 2);
  }
  effect.blend = 0.5f;  // halfway: still coloured, but less so
  auto half = RenderAndCapture().At(WIDTH / 2, HEIGHT / 2);
  // Red and blue differ by the full 255 without the effect and by nothing at full blend. A
  // straight half mix leaves about 128, well inside these limits.
  EXPECT_GT(half[0] - half[2], 40);
  EXPECT_LT(half[0] - half[2], 200);
}

TEST_F(ScreenshotTest, HigherDepthCameraDrawsOverTheOtherWithDepthOnlyClear) {
  auto& back = AddCamera({0, 0, -10}, {0, 0, 0}, "Main Camera");
  back.backgroundColour = {0, 0, 1, 1};
  // The back camera sees layer 0 only, so the cube on layer 3 can reach the picture through the
  // front camera alone.
  back.cullingMask = 1u << 0;
  auto& front = AddCamera({0, 0, -10}, {0, 0, 0}, "Overlay");
  front.depth = 1;
  // Clears depth but keeps the colours already drawn, so the blue of the back camera survives
  // wherever the overlay draws nothing, as in the corner.
  front.clearFlags = engine::CameraClearFlags::DepthOnly;
  front.cullingMask = 1u << 3;
  auto& overlay = AddMesh(engine::MeshBuilders::Box(glm::vec3(1)), Unlit({1, 1, 0}), {0, 0, 0});
  overlay.gameObject().SetLayer(3);
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {1, 1, 0}));
  EXPECT_TRUE(ColourNear(image.At(2, 2), {0, 0, 1}));
}

TEST_F(ScreenshotTest, SharedMaterialDrawsEqualMeshesInOneCall) {
  AddCamera({0, 0, -20}, {0, 0, 0});
  auto mesh = engine::MeshBuilders::Box(glm::vec3(0.5f));
  auto material = Unlit({1, 1, 1});
  // Ten cubes at x = -5 to 4 with the same mesh and material, which the renderer can put into one
  // draw call.
  for (int i = 0; i < 10; ++i) AddMesh(mesh, material, {float(i - 5), 0, 0});
  auto& own = AddMesh(mesh, material, {0, 3, 0});
  own.material()->colour = {1, 0, 0, 1};  // a per-renderer copy: its own batch, the others stay white
  RenderAndCapture();
  // One call for the ten shared cubes and one for the cube with its own material.
  EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2);
  // Asking for material() replaced this renderer's shared pointer with its copy, so the colour
  // change did not reach the original.
  EXPECT_NE(own.sharedMaterial(), material);
  EXPECT_EQ(material->colour, glm::vec4(1));
}

}  // namespace

namespace {

// A bad size is refused before anything is allocated; a written PNG replaces the file whole.
TEST_F(ScreenshotTest, ABadCaptureSizeIsRefusedAndAPngIsWrittenThroughATemporaryFile) {
  // The errors below are expected and would clutter the test output. They still reach the
  // fixture's log, where they are counted.
  engine::Log::SetStderrEnabled(false);
  // The last pair has a positive product although both sides are negative, so a check of the area
  // alone would let it through; each side has to be checked.
  for (auto [width, height] : {std::pair{-1, HEIGHT}, std::pair{WIDTH, -5}, std::pair{-2147483647, -2147483647}}) {
    engine::ScreenImage image = engine::Screenshot::Capture(width, height);
    EXPECT_TRUE(image.rgba.empty());
    EXPECT_EQ(image.width, 0);
  }
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 3u);
  // A refused capture is an empty image, and WritePng reports failure for it. The error count is
  // taken first because this capture is refused too.
  EXPECT_FALSE(engine::Screenshot::WritePng(engine::Screenshot::Capture(-1, -1), testing::TempDir() + "bad.png"));
  engine::Log::SetStderrEnabled(true);

  AddCamera({0, 0, -10}, {0, 0, 0});
  std::string path = testing::TempDir() + "shot.png";
  // A camera with no meshes is enough here, as the test looks at the file and not at the picture.
  ASSERT_TRUE(engine::Screenshot::WritePng(RenderAndCapture(), path));
  std::ifstream png(path, std::ios::binary);
  // The eight bytes every PNG starts with; read in binary mode so that the line endings among them
  // are not translated.
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
  // The temporary file must be gone once the write has succeeded.
  EXPECT_FALSE(std::filesystem::exists(engine::TemporaryPathFor(path)));
}

}  // namespace
