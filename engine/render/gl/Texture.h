#pragma once
// A 2D GL texture in RGBA8 (images, glyph atlases, render targets).

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>

#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

struct TextureOptions {
  bool smooth = true;      // linear filtering, else nearest
  bool repeat = false;     // wrap, else clamp to edge
  bool mipmaps = false;
};

class Texture {
 public:
  // `pixels` is width*height*4 bytes, rows bottom first as GL expects; empty leaves it undefined.
  Texture(int width, int height, std::span<const uint8_t> pixels = {}, TextureOptions options = {});

  void Bind(int unit = 0) const;
  // Replaces a region of the texture with RGBA8 pixels.
  void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint id() const { return handle_.id(); }

 private:
  GlHandle<detail::DeleteTexture> handle_;
  int width_;
  int height_;
  bool mipmaps_;
};

}  // namespace engine::gl
