#pragma once
// Helpers shared by the mesh builders.

#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::MeshBuilders::detail {
constexpr float PI = glm::pi<float>();

// Adds a grid of (columns+1) x (rows+1) vertices from `at(u, v)` and joins neighbours into quads.
template <class VertexAt>
void AddGrid(Mesh& mesh, int columns, int rows, VertexAt at) {
  auto base = static_cast<uint32_t>(mesh.vertices().size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) mesh.AddVertex(at(float(c) / float(columns), float(r) / float(rows)));
  auto index = [&](int c, int r) { return base + static_cast<uint32_t>(r * (columns + 1) + c); };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      mesh.AddTriangle(index(c, r), index(c, r + 1), index(c + 1, r + 1));
      mesh.AddTriangle(index(c, r), index(c + 1, r + 1), index(c + 1, r));
    }
}

// Drops triangles whose corners coincide (the poles of spheres and lathes).
inline void DropDegenerateTriangles(Mesh& mesh) {
  std::vector<uint32_t> kept;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    glm::vec3 n = glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
    if (glm::dot(n, n) > 1e-14f) kept.insert(kept.end(), {idx[i], idx[i + 1], idx[i + 2]});
  }
  mesh.indices() = std::move(kept);
}
}  // namespace engine::MeshBuilders::detail
