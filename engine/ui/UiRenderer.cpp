/*
 * Uploads each canvas's vertices and indices to shared stream buffers and issues one draw call per
 * triangle batch. Draw sets up the GL state, then for each batch binds the texture, sets the
 * uniforms and the scissor box. Model batches go to the engine's Renderer, after which the
 * interface state is set again. GL copies of textures live in a cache keyed by the source's
 * address and are dropped once the source is gone.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Distance-field glyphs have their edge at alpha 0.5. The 1e-4 floor keeps the two smoothstep
// limits apart where alpha is flat, as equal limits are undefined. Grey is computed after tinting,
// so the tint's hue goes too.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uDistanceField;
uniform int uGrayscale;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uDistanceField == 1) {
    // Half a pixel of smoothing on either side of the edge, at whatever scale it is drawn.
    float width = max(fwidth(texel.a), 1e-4) * 0.7;
    texel.a = smoothstep(0.5 - width, 0.5 + width, texel.a);
  }
  vec4 color = texel * vColor;
  if (uGrayscale == 1) color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
  fragColor = color;
}
)";

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create() {
  std::string error;
  auto program = gl::ShaderProgram::Build(VERTEX_SHADER, FRAGMENT_SHADER, error);
  if (!program) {
    Log::Error("The interface shader does not build: " + error);
    return nullptr;
  }
  return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(*program)));
}

UiRenderer::UiRenderer(gl::ShaderProgram program) : program_(std::move(program)) {
  vertexArray_.Bind();
  vertices_.Bind();
  gl::VertexArray::FloatAttribute(0, 3, sizeof(UiVertex), offsetof(UiVertex, position));
  gl::VertexArray::FloatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
  // Normalised bytes: a stored 255 reaches the shader as 1.0, matching PackColor.
  gl::VertexArray::FloatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color), 0, GL_UNSIGNED_BYTE, true);
  // The vertex array records the index buffer binding, so this must come before Unbind; later
  // binding the array alone brings the indices back.
  indices_.Bind();
  gl::VertexArray::Unbind();
}

void UiRenderer::BindTexture(const std::shared_ptr<UiTexture>& texture) {
  if (texture->externalGlName()) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->externalGlName());
    return;
  }
  Uploaded& entry = textures_[texture.get()];
  // A new texture can be allocated at the address of a dead one. Comparing the locked owner
  // catches this, and also a fresh entry, and starts over with no GL texture.
  if (entry.source.lock() != texture) entry = {texture, nullptr, 0};
  if (!entry.texture) {
    gl::TextureOptions options;
    options.repeat = texture->repeat();
    entry.texture = std::make_unique<gl::Texture>(texture->width(), texture->height(), texture->pixels(), options);
    entry.version = texture->version();
    // The full upload already covers any pending rows, so their range is dropped here; otherwise
    // the next change would send them again.
    texture->TakeChangedRows();
  } else if (entry.version != texture->version()) {
    // Only the rows that changed go up again (new glyphs in the atlas).
    auto [first, end] = texture->TakeChangedRows();
    if (first < end) {
      // Four bytes per pixel: at width 256, changed rows 10 to 12 (end excluded) start at byte
      // 10240 and span 2048 bytes.
      size_t rowBytes = static_cast<size_t>(texture->width()) * 4;
      std::span<const uint8_t> rows(texture->pixels().data() + first * rowBytes, (end - first) * rowBytes);
      entry.texture->Update(0, first, texture->width(), end - first, rows);
    }
    entry.version = texture->version();
  }
  entry.texture->Bind(0);
}

void UiRenderer::SetScissor(const UiBatch& batch, const glm::mat4& viewProjection, glm::vec2 screenSize) {
  if (!batch.clipped) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Starts inside out so that the first corner sets both bounds. Taking min and max per axis keeps
  // the box valid when the projection flips an axis.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 corner : {batch.clip.min(), batch.clip.max()}) {
    glm::vec4 clip = viewProjection * glm::vec4(corner, 0, 1);
    // Perspective divide, then -1..1 to pixels: on an 800 pixel wide screen, -0.5 lands at 200 and
    // 0.5 at 600.
    glm::vec2 pixel = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * screenSize;
    lo = glm::min(lo, pixel), hi = glm::max(hi, pixel);
  }
  glEnable(GL_SCISSOR_TEST);
  // Rounds outwards so that partly covered edge pixels stay: 200.4 to 300.2 becomes 200 with a
  // width of 101.
  glScissor(static_cast<GLint>(std::floor(lo.x)), static_cast<GLint>(std::floor(lo.y)),
            static_cast<GLsizei>(std::max(0.0f, std::ceil(hi.x) - std::floor(lo.x))),
            static_cast<GLsizei>(std::max(0.0f, std::ceil(hi.y) - std::floor(lo.y))));
}

void UiRenderer::ForgetDeadTextures() {
  std::erase_if(textures_, [](const auto& item) { return item.second.source.expired(); });
}

void UiRenderer::BeginInterfaceState(bool worldSpace) {
  program_.Use();
  vertexArray_.Bind();
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // World-space canvases sit among the 3D objects; the others are drawn over everything.
  if (worldSpace) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
}

void UiRenderer::DrawModels(const CanvasBatches& canvas, const UiBatch& batch, glm::vec2 screenSize) {
  Renderer* renderer = Engine::Exists() ? Engine::Get().GetModule<Renderer>() : nullptr;
  // Leaves before any GL state is touched, so nothing needs restoring on this path.
  if (!renderer || !canvas.camera) return;
  SetScissor(batch, canvas.viewProjection, screenSize);
  std::span<RendererComponent* const> models(canvas.models.data() + batch.firstModel, batch.modelCount);
  int before = renderer->lastFrameStats().drawCalls;
  renderer->DrawInterfaceModels(models, *canvas.camera, !canvas.worldSpace);
  drawCalls_ += renderer->lastFrameStats().drawCalls - before;
  // The model pass may leave another program, vertex array and depth state bound. Uniforms belong
  // to the program, so uViewProjection keeps its value and need not be set again.
  BeginInterfaceState(canvas.worldSpace);
}

void UiRenderer::Draw(const UiBatcher& batcher, glm::vec2 screenSize) {
  drawCalls_ = 0;
  ForgetDeadTextures();
  glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  program_.Set("uTexture", 0);
  for (const CanvasBatches& canvas : batcher.canvases()) {
    if (canvas.batches.empty()) continue;
    BeginInterfaceState(canvas.worldSpace);
    program_.Set("uViewProjection", canvas.viewProjection);
    vertices_.Upload(canvas.vertices.data(), canvas.vertices.size() * sizeof(UiVertex), GL_STREAM_DRAW);
    indices_.Upload(canvas.indices.data(), canvas.indices.size() * sizeof(uint32_t), GL_STREAM_DRAW);
    for (const UiBatch& batch : canvas.batches) {
      if (batch.IsModels()) {
        DrawModels(canvas, batch, screenSize);
        continue;
      }
      BindTexture(batch.texture);
      program_.Set("uDistanceField", batch.texture->kind() == UiTexture::Kind::DistanceField ? 1 : 0);
      program_.Set("uGrayscale", canvas.grayscale || batch.material == UiMaterial::Grayscale ? 1 : 0);
      SetScissor(batch, canvas.viewProjection, screenSize);
      // The last argument is a byte offset into the index buffer: firstIndex 6 means byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
      ++drawCalls_;
    }
  }
  // Scissor and depth mask also limit glClear, so leaving them set would spoil the next clear of
  // the frame.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  gl::VertexArray::Unbind();
}

}  // namespace engine
