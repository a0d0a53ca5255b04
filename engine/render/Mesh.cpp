/*
 * Keeps triangle geometry in memory and copies it to GL buffers when a draw needs it. Changes are
 * tracked by gpuStale_, which makes BindForDraw call Upload before binding. AddVertex, AddTriangle
 * and edits through the accessors do not set it, so MarkChanged must follow them; it also
 * refreshes the bounds.
 */
#include "engine/render/Mesh.h"

#include <cstddef>

#include "engine/render/MeshAttributes.h"
#include "engine/render/gl/Buffer.h"

namespace engine {

Mesh::Mesh() = default;
Mesh::Mesh(std::string name) : name_(std::move(name)) {}
// Defined here because the header only declares the gl types, and destroying their unique_ptrs
// needs the full definitions.
Mesh::~Mesh() = default;

void Mesh::MarkChanged() {
  gpuStale_ = true;
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  glm::vec3 low = vertices_[0].position, high = low;
  for (const auto& v : vertices_) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  bounds_ = Bounds::FromMinMax(low, high);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }

uint32_t Mesh::AddVertex(const Vertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
  // Taken before any vertex is added, to shift the incoming indices: with 4 vertices present,
  // index 2 becomes 6. `other` must be a different mesh, as these vectors grow during the loops.
  auto base = static_cast<uint32_t>(vertices_.size());
  // The inverse transpose keeps normals square to their surface under uneven scaling; it needs a
  // matrix that can be inverted.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex v : other.vertices_) {
    v.position = glm::vec3(matrix * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices_.push_back(v);
  }
  for (uint32_t index : other.indices_) indices_.push_back(base + index);
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  for (auto& v : vertices_) v.normal = glm::vec3(0);
  // Stops before an incomplete triangle at the end of the indices.
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    Vertex& a = vertices_[indices_[i]];
    Vertex& b = vertices_[indices_[i + 1]];
    Vertex& c = vertices_[indices_[i + 2]];
    glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);  // area-weighted
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (auto& v : vertices_) {
    float length = glm::length(v.normal);
    // A vertex without triangles, or whose normals cancel out, gets +y instead of a division by
    // zero.
    v.normal = length > 0 ? v.normal / length : glm::vec3(0, 1, 0);
  }
  // Positions are untouched, so the bounds still hold and only the GPU copy is out of date.
  gpuStale_ = true;
}

void Mesh::SetColour(const glm::vec4& colour) {
  for (auto& v : vertices_) v.colour = colour;
  gpuStale_ = true;
}

void Mesh::BindForDraw() {
  if (gpuStale_ || !vertexArray_) Upload();
  vertexArray_->Bind();
}

void Mesh::Upload() {
  if (!vertexArray_) {
    vertexArray_ = std::make_unique<gl::VertexArray>();
    vertexBuffer_ = std::make_unique<gl::Buffer>(GL_ARRAY_BUFFER);
    indexBuffer_ = std::make_unique<gl::Buffer>(GL_ELEMENT_ARRAY_BUFFER);
  }
  // Must be bound first, since GL records the attribute layout and the index buffer binding in the
  // current vertex array.
  vertexArray_->Bind();
  vertexBuffer_->Upload(std::span<const Vertex>(vertices_));
  constexpr size_t STRIDE = sizeof(Vertex);
  gl::VertexArray::FloatAttribute(ATTRIBUTE_POSITION, 3, STRIDE, offsetof(Vertex, position));
  gl::VertexArray::FloatAttribute(ATTRIBUTE_NORMAL, 3, STRIDE, offsetof(Vertex, normal));
  gl::VertexArray::FloatAttribute(ATTRIBUTE_UV, 2, STRIDE, offsetof(Vertex, uv));
  gl::VertexArray::FloatAttribute(ATTRIBUTE_COLOUR, 4, STRIDE, offsetof(Vertex, colour));
  indexBuffer_->Upload(std::span<const uint32_t>(indices_));
  gpuStale_ = false;
}

}  // namespace engine
