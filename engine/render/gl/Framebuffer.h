#pragma once
// An off-screen colour texture with a depth buffer to draw into (render textures, post effects).

#include <GLES3/gl3.h>

#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

class Framebuffer {
 public:
  Framebuffer(int width, int height);

  void Bind() const;
  // Back to the window's own framebuffer.
  static void BindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
  const Texture& colour() const { return colour_; }
  int width() const { return colour_.width(); }
  int height() const { return colour_.height(); }
  bool complete() const { return complete_; }

 private:
  Texture colour_;
  GlHandle<detail::DeleteFramebuffer> framebuffer_;
  GlHandle<detail::DeleteRenderbuffer> depth_;
  bool complete_ = false;
};

}  // namespace engine::gl
