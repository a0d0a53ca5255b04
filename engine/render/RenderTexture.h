#pragma once
// An off-screen picture that a camera draws into and a material can show.

#include <memory>

#include "engine/render/gl/Framebuffer.h"

namespace engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height) : framebuffer_(width, height) {}
  int width() const { return framebuffer_.width(); }
  int height() const { return framebuffer_.height(); }
  const gl::Framebuffer& framebuffer() const { return framebuffer_; }
  // The picture as a texture; shares this render texture's lifetime.
  static std::shared_ptr<const gl::Texture> TextureOf(const std::shared_ptr<RenderTexture>& target) {
    return {target, &target->framebuffer_.colour()};
  }

 private:
  gl::Framebuffer framebuffer_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
