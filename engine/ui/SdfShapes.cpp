/*
 * Computes the distance from a point to a shape's outline with plain arithmetic on the arguments,
 * keeping no state between calls. The star and the heart build corner lists and pass them to the
 * polygon test. The heart then joins that body with two circles by taking the smallest distance.
 */
#include "engine/ui/SdfShapes.h"

#include <cmath>

namespace engine::SdfShapes {

namespace {
constexpr float PI = 3.14159265358979f;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 halfSize, float radius) {
  // Shrinks the box by the radius, which the last term adds back as rounding. For half size (10,
  // 5) and radius 2, the centre gives q = (-8, -3) and a distance of -3 - 2 = -5.
  glm::vec2 q = glm::abs(p - centre) - halfSize + radius;
  return glm::length(glm::max(q, 0.0f)) + glm::min(glm::max(q.x, q.y), 0.0f) - radius;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  glm::vec2 pa = p - a, ba = b - a;
  // The lower bound on the divisor covers a equal to b: h becomes 0 and the capsule a circle.
  float h = glm::clamp(glm::dot(pa, ba) / glm::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

// Needs at least one corner, as the first is read before the loop. Distances stay squared until
// the single root at the end.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    glm::vec2 e = v[j] - v[i], w = p - v[i];
    glm::vec2 b = w - e * glm::clamp(glm::dot(w, e) / glm::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
    d = glm::min(d, glm::dot(b, b));
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // Each edge that spans p's height on one side of it flips the sign, so either winding works.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Star(glm::vec2 p, glm::vec2 centre, float outer, float inner, int points) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // The first corner points straight up; five points give ten corners 36 degrees apart.
    float angle = PI / 2 + static_cast<float>(i) * PI / static_cast<float>(points);
    float r = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return Polygon(p, corners);
}

float Heart(glm::vec2 p, glm::vec2 centre, float size) {
  // Two circles on the shoulders and a point below.
  float r = size * 0.3f;
  glm::vec2 left = centre + glm::vec2(-size * 0.26f, size * 0.18f), right = centre + glm::vec2(size * 0.26f, size * 0.18f);
  glm::vec2 tip = centre + glm::vec2(0, -size * 0.5f);
  float lobes = glm::min(Circle(p, left, r), Circle(p, right, r));
  float body = Polygon(p, {left + glm::vec2(-r * 0.97f, -r * 0.25f), tip, right + glm::vec2(r * 0.97f, -r * 0.25f),
                           centre + glm::vec2(0, size * 0.1f)});
  return glm::min(lobes, body);
}

}  // namespace engine::SdfShapes
