/*
 * Builds an off-screen target from a colour texture and a depth renderbuffer of equal size, and
 * puts back the framebuffer that was bound before. Binding it for drawing also sets the viewport
 * to its size; the viewport is not restored later, so code returning to another target must set
 * its own.
 */
#include "engine/render/gl/Framebuffer.h"

namespace engine::gl {

namespace {
GLuint NewFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return id;
}
GLuint NewRenderbuffer() {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  return id;
}
}  // namespace

Framebuffer::Framebuffer(int width, int height)
    : colour_(width, height), framebuffer_(NewFramebuffer()), depth_(NewRenderbuffer()) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  // The check concerns the bound framebuffer, so it has to run before the previous one is
  // restored. A failure is only recorded for complete(), not thrown.
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, width(), height());
}

}  // namespace engine::gl
