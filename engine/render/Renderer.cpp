/*
 * Each frame clears the window, lets the interface claim its renderers, then draws camera by
 * camera. For a camera, renderers pass the layer, claim and frustum tests, and their items are
 * split into opaque and transparent lists. Both lists go through DrawInBatches, which reads
 * items_, so opaque drawing has to finish before the transparent list replaces it. The lists are
 * scratch storage shared with DrawInterfaceModels and hold raw mesh and material pointers, valid
 * only while the renderers keep those alive.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshAttributes.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shaders.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Screen.h"

namespace engine {

namespace {
// Compares addresses, so two materials with equal values still draw separately.
bool SameBatch(const DrawItem& a, const DrawItem& b) { return a.mesh == b.mesh && a.material == b.material; }
}  // namespace

// Both programs are built before anything is added to the engine, so a failed build leaves it
// untouched. The hook captures a reference to the module, which is why the destructor has to
// remove it.
Renderer* Renderer::Install(Engine& engine) {
  std::string error;
  auto surface = gl::ShaderProgram::Build(shaders::SURFACE_VERTEX, shaders::SURFACE_FRAGMENT, error);
  if (!surface) {
    Log::Error("Surface shader does not build: " + error);
    return nullptr;
  }
  auto grayscale = gl::ShaderProgram::Build(shaders::FULLSCREEN_VERTEX, shaders::GRAYSCALE_FRAGMENT, error);
  if (!grayscale) {
    Log::Error("Grayscale shader does not build: " + error);
    return nullptr;
  }
  auto& renderer = engine.AddModule(std::unique_ptr<Renderer>(new Renderer(std::move(*surface), std::move(*grayscale))));
  renderer.engine_ = &engine;
  renderer.hookId_ = engine.AddHook(FramePhase::Render, [&renderer] { renderer.RenderFrame(); });
  return &renderer;
}

Renderer::Renderer(gl::ShaderProgram surface, gl::ShaderProgram grayscale)
    : surface_(std::move(surface)), grayscale_(std::move(grayscale)) {}

Renderer::~Renderer() {
  if (engine_) engine_->RemoveHook(hookId_);
}

void Renderer::RenderFrame() {
  stats_ = {};
  // The window starts each frame black, so nothing of the last frame shows where no camera draws.
  gl::Framebuffer::BindDefault();
  glViewport(0, 0, Screen::width(), Screen::height());
  // glClear leaves depth untouched while the depth mask is off.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderScene* scene = RenderScene::Current();
  if (!scene) return;
  // Must precede the cameras. Renderers start with interfaceFrame_ 0, the same as the scene's
  // initial drawnFrame, so without this increment unclaimed ones would count as claimed.
  scene->BeginDrawnFrame();
  for (Camera* camera : scene->CamerasInDrawOrder()) RenderCamera(*scene, *camera);
  gl::Framebuffer::BindDefault();
}

void Renderer::WarmUpShaders() {
  gl::Framebuffer target(1, 1);
  target.Bind();
  glDisable(GL_DEPTH_TEST);
  emptyVertexArray_.Bind();
  for (const gl::ShaderProgram* program : {&surface_, &grayscale_}) {
    program->Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  // Waits until the driver has carried out both draws, so their cost falls here.
  glFinish();
  gl::VertexArray::Unbind();
  gl::Framebuffer::BindDefault();
}

void Renderer::RenderCamera(RenderScene& scene, Camera& camera) {
  if (camera.targetTexture) {
    camera.targetTexture->framebuffer().Bind();
  } else {
    gl::Framebuffer::BindDefault();
    glViewport(0, 0, Screen::width(), Screen::height());
  }
  Clear(camera);
  Collect(scene, camera);
  // Uniforms go to the program in use, so this comes before SetSceneUniforms and the materials.
  surface_.Use();
  SetSceneUniforms(scene, camera);
  DrawOpaque();
  DrawTransparent(camera);
  gl::VertexArray::Unbind();
  // Runs last, while the camera's target is still bound, because the effect copies the finished
  // picture from it.
  if (auto* effect = camera.gameObject().GetComponent<GrayscaleEffect>(); effect && effect->enabled() && effect->blend > 0)
    ApplyGrayscale(camera, effect->blend);
}

void Renderer::Clear(const Camera& camera) {
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == CameraClearFlags::Colour) {
    const glm::vec4& c = camera.backgroundColour;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
}

void Renderer::Collect(RenderScene& scene, const Camera& camera) {
  items_.clear();
  transparent_.clear();
  FrustumPlanes planes = camera.frustumPlanes();
  for (RendererComponent* renderer : scene.renderers()) {
    // The mask keeps the shift within 0 to 31; layer 3 tests bit value 8.
    if ((camera.cullingMask & (1u << (renderer->gameObject().layer() & 31))) == 0) continue;
    if (renderer->ClaimedForInterface(scene.drawnFrame())) continue;
    CollectFrom(*renderer, camera, planes);
  }
}

// Appends to items_ and transparent_, so callers empty both first. A culled renderer adds one to
// itemsCulled, a kept one adds its number of items to itemsDrawn.
void Renderer::CollectFrom(RendererComponent& renderer, const Camera& camera, const FrustumPlanes& planes) {
  if (!Frustum::TestBox(planes, renderer.bounds())) {
    ++stats_.itemsCulled;
    return;
  }
  collected_.clear();
  renderer.CollectDrawItems(camera, collected_);
  for (const DrawItem& item : collected_) (item.material->IsTransparent() ? transparent_ : items_).push_back(item);
  stats_.itemsDrawn += static_cast<int>(collected_.size());
}

void Renderer::DrawInterfaceModels(std::span<RendererComponent* const> models, const Camera& camera, bool clearDepth) {
  RenderScene* scene = RenderScene::Current();
  if (!scene || models.empty()) return;
  items_.clear();
  transparent_.clear();
  FrustumPlanes planes = camera.frustumPlanes();
  for (RendererComponent* model : models) CollectFrom(*model, camera, planes);
  // Leaves before the depth clear, so a pass with nothing visible keeps the target's depth as it
  // was.
  if (items_.empty() && transparent_.empty()) return;
  if (clearDepth) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  surface_.Use();
  SetSceneUniforms(*scene, camera);
  DrawOpaque();
  DrawTransparent(camera);
  gl::VertexArray::Unbind();
}

void Renderer::SetSceneUniforms(RenderScene& scene, const Camera& camera) {
  const RenderSettings& settings = scene.settings();
  surface_.Set("u_view", camera.viewMatrix());
  surface_.Set("u_projection", camera.projectionMatrix());
  surface_.Set("u_ambient", glm::vec3(settings.ambientColour));
  Light* light = scene.mainLight();
  // Without a light the direction is a placeholder: the black light colour leaves it nothing to
  // contribute.
  surface_.Set("u_lightDirection", light ? light->direction() : glm::vec3(0, -1, 0));
  surface_.Set("u_lightColour", light ? glm::vec3(light->colour) * light->intensity : glm::vec3(0));
  surface_.Set("u_fogColour", glm::vec3(settings.fogColour));
  surface_.Set("u_fogStart", settings.fogStartDistance);
  surface_.Set("u_fogEnd", settings.fogEndDistance);
  surface_.Set("u_texture", 0);
}

void Renderer::DrawOpaque() {
  // Sorting by address gives no meaningful order but puts equal pairs side by side: materials A,
  // B, A become two runs instead of three.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
  });
  glDisable(GL_BLEND);
  DrawInBatches();
}

void Renderer::DrawTransparent(const Camera& camera) {
  glm::mat4 view = camera.viewMatrix();
  // Column 3 of the model matrix is the item's origin. View z is negative in front of the camera,
  // so -10 becomes 10 and draws before 5. Large items are ordered by that origin, not by their
  // nearest face.
  auto depthOf = [&](const DrawItem& item) { return -(view * item.model[3]).z; };
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [&](const DrawItem& a, const DrawItem& b) { return depthOf(a) > depthOf(b); });
  // Only neighbouring items merge into a batch, so the far-to-near order survives.
  items_ = transparent_;
  glEnable(GL_BLEND);
  DrawInBatches();
  glDisable(GL_BLEND);
  // Blended materials switch depth writes off; later clears and draws need them on.
  glDepthMask(GL_TRUE);
}

void Renderer::DrawInBatches() {
  models_.clear();
  for (const DrawItem& item : items_) models_.push_back(item.model);
  instances_.Upload(models_.data(), models_.size() * sizeof(glm::mat4), GL_STREAM_DRAW);
  size_t first = 0;
  // Items with pairs A, A, B give DrawRun(0, 2) and then DrawRun(2, 1). Indices match models_,
  // which was filled in the same order.
  while (first < items_.size()) {
    size_t last = first + 1;
    while (last < items_.size() && SameBatch(items_[first], items_[last])) ++last;
    DrawRun(first, last - first);
    first = last;
  }
}

void Renderer::DrawRun(size_t first, size_t count) {
  const DrawItem& item = items_[first];
  ApplyMaterial(*item.material);
  item.mesh->BindForDraw();
  // Follows the mesh's binding because the attributes are set on its vertex array and read from
  // the buffer bound now. The run's start goes into the byte offset: first 2, column 1 gives 2 *
  // 64 + 16 = 144.
  instances_.Bind();
  for (GLuint column = 0; column < 4; ++column)
    gl::VertexArray::FloatAttribute(ATTRIBUTE_MODEL + column, 4, sizeof(glm::mat4),
                                    first * sizeof(glm::mat4) + column * sizeof(glm::vec4), 1);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices().size()), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  ++stats_.drawCalls;
}

// Sets every state it touches both ways, so nothing carries over from the previous material. Needs
// surface_ in use; enabling blending is left to DrawOpaque and DrawTransparent.
void Renderer::ApplyMaterial(const Material& material) {
  surface_.Set("u_shading", static_cast<int>(material.shading));
  surface_.Set("u_colour", material.colour);
  surface_.Set("u_textured", material.texture ? 1 : 0);
  if (material.texture) material.texture->Bind(0);
  RenderScene* scene = RenderScene::Current();
  surface_.Set("u_fog", scene && scene->settings().fog && material.receivesFog ? 1 : 0);
  surface_.Set("u_additive", material.blend == MaterialBlend::Additive ? 1 : 0);
  if (material.depthTest)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  // Equal depth has to pass, or the second material of a MeshRenderer would vanish behind the
  // first on the same mesh.
  glDepthFunc(GL_LEQUAL);
  // The view mirrors z, so faces counter-clockwise from outside reach the screen clockwise.
  glFrontFace(GL_CW);
  if (material.cullBackFaces)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  if (material.blend == MaterialBlend::Transparent) {
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else if (material.blend == MaterialBlend::Additive) {
    glDepthMask(GL_FALSE);
    // Adds to what is there: 0.8 at alpha 0.5 over 0.3 gives 0.7.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  } else {
    glDepthMask(GL_TRUE);
  }
}

// Works from a copy because a shader cannot reliably sample the target it is drawing into. The
// copy is remade only when the camera's pixel size changes.
void Renderer::ApplyGrayscale(const Camera& camera, float blend) {
  glm::ivec2 size = camera.pixelSize();
  if (!frameCopy_ || frameCopy_->width() != size.x || frameCopy_->height() != size.y)
    frameCopy_ = std::make_unique<gl::Texture>(size.x, size.y);
  frameCopy_->Bind(0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  grayscale_.Use();
  grayscale_.Set("u_frame", 0);
  grayscale_.Set("u_blend", blend);
  emptyVertexArray_.Bind();
  // No vertex attributes are bound, so the vertex shader has to produce the three corners itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  gl::VertexArray::Unbind();
  ++stats_.drawCalls;
}

}  // namespace engine
