/*
 * Allocates RGBA8 textures, sets their filtering and wrapping, and replaces regions of them later.
 * Pixel spans are measured before GL reads from them, since GL itself takes only a pointer.
 * Creating or updating a texture binds it on whichever unit is active and leaves it there,
 * replacing that unit's earlier 2D texture.
 */
#include "engine/render/gl/Texture.h"

namespace engine::gl {

namespace {
GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return id;
}
}  // namespace

Texture::Texture(int width, int height, std::span<const uint8_t> pixels, TextureOptions options)
    : handle_(NewTexture()), width_(width), height_(height), mipmaps_(options.mipmaps) {
  glBindTexture(GL_TEXTURE_2D, handle_.id());
  // A 4 by 4 texture needs 64 bytes; a shorter span counts as no pixels, so storage is allocated
  // but GL never reads past the span's end. The casts keep the product from overflowing int.
  const bool complete = pixels.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // Unpack alignment is global GL state, so it is set before each upload rather than relying on
  // what earlier code left.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               complete ? pixels.data() : nullptr);
  GLint magnify = options.smooth ? GL_LINEAR : GL_NEAREST;
  // Only the minifying filter may use mipmaps; GL accepts no mipmap filter for magnification.
  GLint minify = options.mipmaps ? (options.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Without pixels there is nothing to reduce yet; Update rebuilds the levels when it writes some.
  if (mipmaps_ && complete) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  // Binding applies to the active unit, so the unit is selected first, and it stays active
  // afterwards.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, handle_.id());
}

void Texture::Update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  // Too few pixels leave the texture as it was, without any report to the caller.
  if (pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
  glBindTexture(GL_TEXTURE_2D, handle_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::gl
