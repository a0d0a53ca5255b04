/*
 * Creates GL buffers and vertex arrays and fills or describes them through the current GL
 * bindings. An upload leaves its buffer bound, and an attribute records whichever array buffer is
 * bound into whichever vertex array is bound, so bind the vertex array first, then the buffer,
 * then describe the attributes.
 */
#include "engine/render/gl/Buffer.h"

namespace engine::gl {

namespace {
GLuint NewBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return id;
}
GLuint NewVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return id;
}
}  // namespace

Buffer::Buffer(GLenum target) : target_(target), handle_(NewBuffer()) {}

void Buffer::Upload(const void* data, size_t bytes, GLenum usage) {
  Bind();
  // Static data gets fresh storage of its exact size each time. Other usages reuse it: with a
  // capacity of 100, an upload of 60 bytes keeps the storage and sets size_ to 60, while 120 bytes
  // reallocate.
  if (bytes > capacity_ || usage == GL_STATIC_DRAW) {
    glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, usage);
    capacity_ = bytes;
  } else if (bytes > 0) {
    glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
  }
  size_ = bytes;
}

VertexArray::VertexArray() : handle_(NewVertexArray()) {}

void VertexArray::FloatAttribute(GLuint index, int components, size_t stride, size_t offset, GLuint divisor,
                                 GLenum type, bool normalized) {
  // One call covers at most four components, so a mat4 attribute takes four calls on consecutive
  // indices, one per column.
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, type, normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(index, divisor);
}

}  // namespace engine::gl
