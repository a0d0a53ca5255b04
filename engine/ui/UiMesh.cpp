/*
 * Packs colours into bytes and builds quads from two triangles sharing a diagonal.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace engine {

glm::u8vec4 UiMesh::PackColor(const glm::vec4& color) {
  // The added half rounds instead of truncating: 0.5 gives 128, and 1.0 gives 255.5, cut to 255.
  glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(c);
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color) {
  uint32_t a = AddVertex(min, uvMin, color);
  uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
  uint32_t c = AddVertex(max, uvMax, color);
  uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
  AddTriangle(a, b, c);
  AddTriangle(c, d, a);
}

}  // namespace engine
