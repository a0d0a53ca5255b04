#pragma once
// Triangle geometry shared by renderers: positions, normals, texture coordinates and vertex
// colours with 32-bit indices. The GPU copy is made on first draw and again after a change.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec2 uv{0};
  glm::vec4 colour{1};
};

namespace gl {
class Buffer;
class VertexArray;
}  // namespace gl

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }
  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::vector<uint32_t>& indices() { return indices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  // Call after editing vertices or indices: refreshes the bounds and the GPU copy.
  void MarkChanged();
  const Bounds& bounds() const { return bounds_; }

  // Adds a triangle of existing vertices, counter-clockwise seen from the front.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  uint32_t AddVertex(const Vertex& vertex);
  // Appends another mesh's geometry moved by `matrix` (normals follow).
  void Append(const Mesh& other, const glm::mat4& matrix = glm::mat4(1));
  // Smooth normals from the triangles around each vertex.
  void RecalculateNormals();
  void SetColour(const glm::vec4& colour);

  // GPU side, used by the renderer; binds the vertex array with its index buffer.
  void BindForDraw();
  const gl::VertexArray& vertexArray() const { return *vertexArray_; }

 private:
  void Upload();

  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
  bool gpuStale_ = true;
  std::unique_ptr<gl::VertexArray> vertexArray_;
  std::unique_ptr<gl::Buffer> vertexBuffer_;
  std::unique_ptr<gl::Buffer> indexBuffer_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
