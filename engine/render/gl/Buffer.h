#pragma once
// A GL buffer (vertices, indices, instance data) and a vertex array object.

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

class Buffer {
 public:
  // `target` is GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER; a buffer keeps its target for life.
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

  void Bind() const { glBindBuffer(target_, handle_.id()); }
  // Replaces the whole content; grows the storage only when the data no longer fits.
  void Upload(const void* data, size_t bytes, GLenum usage = GL_STATIC_DRAW);
  template <class T>
  void Upload(std::span<const T> items, GLenum usage = GL_STATIC_DRAW) {
    Upload(items.data(), items.size_bytes(), usage);
  }
  size_t size() const { return size_; }
  GLuint id() const { return handle_.id(); }

 private:
  GLenum target_;
  GlHandle<detail::DeleteBuffer> handle_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

class VertexArray {
 public:
  VertexArray();
  void Bind() const { glBindVertexArray(handle_.id()); }
  static void Unbind() { glBindVertexArray(0); }
  // Float attribute `index` read from the bound GL_ARRAY_BUFFER; `divisor` 1 makes it per instance.
  static void FloatAttribute(GLuint index, int components, size_t stride, size_t offset, GLuint divisor = 0,
                             GLenum type = GL_FLOAT, bool normalized = false);
  GLuint id() const { return handle_.id(); }

 private:
  GlHandle<detail::DeleteVertexArray> handle_;
};

}  // namespace engine::gl
