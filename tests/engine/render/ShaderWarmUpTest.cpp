// Warming the renderer's shaders up leaves no trace: no GL error, the window's framebuffer bound
// again, and the next frame drawn as without it.

#include "engine/render/mesh/MeshBuilders.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using testing_support::ColourNear;

class ShaderWarmUpTest : public testing_support::RenderFixture {};

TEST_F(ShaderWarmUpTest, LeavesTheNextFrameUntouched) {
  AddCamera({0, 0, -10}, {0, 0, 0});
  auto material = std::make_shared<engine::Material>("Unlit", engine::MaterialShading::Unlit, glm::vec4(0, 1, 0, 1));
  AddMesh(engine::MeshBuilders::Box(glm::vec3(2)), material, {0, 0, 0});
  while (glGetError() != GL_NO_ERROR) {
  }
  renderer().WarmUpShaders();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  GLint bound = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, 0);
  auto image = RenderAndCapture();
  EXPECT_TRUE(ColourNear(image.At(WIDTH / 2, HEIGHT / 2), {0, 1, 0}));
  EXPECT_TRUE(ColourNear(image.At(2, 2), {0, 0, 0}));
}

}  // namespace
