#pragma once
// Signed distances (negative inside) to the simple shapes the generated sprites are built of,
// in pixels of the sprite being drawn.

#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

namespace engine::SdfShapes {

float Circle(glm::vec2 p, glm::vec2 centre, float radius);
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius);
// A line from a to b drawn `radius` thick on either side, with round ends.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
// A closed polygon, corners in order.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& corners);
float Star(glm::vec2 p, glm::vec2 centre, float outer, float inner, int points);
float Heart(glm::vec2 p, glm::vec2 centre, float size);

inline float Union(std::initializer_list<float> distances) {
  float d = 1e9f;
  for (float x : distances) d = glm::min(d, x);
  return d;
}
inline float Subtract(float from, float removed) { return glm::max(from, -removed); }

}  // namespace engine::SdfShapes
