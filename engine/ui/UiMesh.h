#pragma once
// The triangles a graphic hands to the batcher, in its rect's local space.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct UiVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::u8vec4 color;
};

enum class UiMaterial { Default = 0, Grayscale = 1 };

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;

  static glm::u8vec4 PackColor(const glm::vec4& color);
  void Clear() { vertices.clear(), indices.clear(); }
  uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 color) {
    vertices.push_back({{position, 0}, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // An axis-aligned quad from min to max with the texture rectangle uvMin..uvMax.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color);
};

}  // namespace engine
