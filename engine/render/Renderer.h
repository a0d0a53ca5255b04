#pragma once
// Draws the render scene with OpenGL ES 3.0, camera by camera in depth order, in the engine's
// Render phase. Opaque items are grouped by material and mesh and drawn instanced, one draw call
// per group; transparent and additive items follow, far to near. Needs a current GL context.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/render/Frustum.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class Camera;
class RenderScene;

struct RenderStats {
  int drawCalls = 0;
  int itemsDrawn = 0;
  int itemsCulled = 0;
};

class Renderer : public EngineModule {
 public:
  // Adds the renderer to the engine and hooks it into the Render phase; nothing (and a logged
  // error) when the shaders do not build.
  static Renderer* Install(Engine& engine);
  ~Renderer() override;

  // Draws every camera into its target; the window's size comes from `Screen`.
  void RenderFrame();
  const RenderStats& lastFrameStats() const { return stats_; }
  // Draws one triangle with each of its programs into a 1×1 target, so drivers that finish
  // compiling on first use do so now (behind a loading screen) rather than in the first game frame.
  void WarmUpShaders();
  // Draws renderers the interface claimed, as seen from `camera`, into the bound target and
  // viewport, over what is there: with `clearDepth` they only hide each other (a screen canvas),
  // else they meet the scene's depth (a canvas in the world). Leaves the GL state of 3D drawing.
  void DrawInterfaceModels(std::span<RendererComponent* const> models, const Camera& camera, bool clearDepth);

 private:
  Renderer(gl::ShaderProgram surface, gl::ShaderProgram grayscale);
  void RenderCamera(RenderScene& scene, Camera& camera);
  void Clear(const Camera& camera);
  void Collect(RenderScene& scene, const Camera& camera);
  void CollectFrom(RendererComponent& renderer, const Camera& camera, const FrustumPlanes& planes);
  void SetSceneUniforms(RenderScene& scene, const Camera& camera);
  void DrawOpaque();
  void DrawTransparent(const Camera& camera);
  // Uploads the model matrices of the items and draws each run of one mesh and material in one call.
  void DrawInBatches();
  void DrawRun(size_t first, size_t count);
  void ApplyMaterial(const Material& material);
  void ApplyGrayscale(const Camera& camera, float blend);

  Engine* engine_ = nullptr;
  int hookId_ = 0;
  gl::ShaderProgram surface_;
  gl::ShaderProgram grayscale_;
  gl::Buffer instances_{GL_ARRAY_BUFFER};
  gl::VertexArray emptyVertexArray_;
  std::unique_ptr<gl::Texture> frameCopy_;
  std::vector<DrawItem> items_;
  std::vector<DrawItem> transparent_;
  std::vector<DrawItem> collected_;
  std::vector<glm::mat4> models_;
  RenderStats stats_;
};

}  // namespace engine
