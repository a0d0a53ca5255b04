#pragma once
// Draws the batched canvases with OpenGL ES 3.0: one shader for tinted textures, distance-field
// glyphs and sprites, and the grayscale material; clip rects become scissor boxes. Textures are
// uploaded on first use and again when their pixels change. Runs of 3D models go to the engine's
// renderer between the interface's triangles, so a model covers the images before it and later
// panels cover the model. Needs a current GL context.

#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/UiBatcher.h"

namespace engine {

class UiRenderer {
 public:
  // Nothing (and a logged error) when the shader does not build.
  static std::unique_ptr<UiRenderer> Create();

  void Draw(const UiBatcher& batcher, glm::vec2 screenSize);
  int lastDrawCalls() const { return drawCalls_; }

 private:
  explicit UiRenderer(gl::ShaderProgram program);
  void BindTexture(const std::shared_ptr<UiTexture>& texture);
  void SetScissor(const UiBatch& batch, const glm::mat4& viewProjection, glm::vec2 screenSize);
  void BeginInterfaceState(bool worldSpace);
  void DrawModels(const CanvasBatches& canvas, const UiBatch& batch, glm::vec2 screenSize);
  void ForgetDeadTextures();

  struct Uploaded {
    std::weak_ptr<UiTexture> source;
    std::unique_ptr<gl::Texture> texture;
    uint64_t version = 0;
  };
  gl::ShaderProgram program_;
  gl::VertexArray vertexArray_;
  gl::Buffer vertices_{GL_ARRAY_BUFFER};
  gl::Buffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  std::unordered_map<const UiTexture*, Uploaded> textures_;
  int drawCalls_ = 0;
};

}  // namespace engine
