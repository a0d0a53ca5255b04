/*
 * Turns a flat outline into a prism and computes star and regular polygon outlines to feed it. The
 * outline is first made counter-clockwise, because the triangulation, the cap winding and the side
 * normals all rely on that. One triangulation then serves both caps, and each edge adds a separate
 * side quad.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshGrid.h"

namespace engine::MeshBuilders {

namespace {
// Shoelace formula, positive for counter-clockwise corners. For the square (0,0), (1,0), (1,1),
// (0,1) the terms are 0, 1, 1 and 0, so the area is 1; the reverse order gives -1.
float SignedArea(const std::vector<glm::vec2>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const auto& a = polygon[i];
    const auto& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of the triangle: positive when c lies to the left of the line from a to b,
// zero when the three are in line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a counter-clockwise triangle. Points on an edge count as inside, so an ear that merely
// touches another corner is refused.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into index triples.
std::vector<uint32_t> Triangulate(const std::vector<glm::vec2>& polygon) {
  std::vector<uint32_t> remaining(polygon.size()), triangles;
  for (size_t i = 0; i < polygon.size(); ++i) remaining[i] = static_cast<uint32_t>(i);
  size_t guard = polygon.size() * polygon.size();
  while (remaining.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < remaining.size(); ++i) {
      uint32_t ia = remaining[(i + remaining.size() - 1) % remaining.size()], ib = remaining[i],
               ic = remaining[(i + 1) % remaining.size()];
      glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      // Zero is skipped too: a corner on a straight line would give a triangle without area.
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (uint32_t other : remaining)
        if (other != ia && other != ib && other != ic && InTriangle(polygon[other], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      // Cutting off corner ib leaves a smaller polygon with the same winding, and the search
      // starts again from its first corner. A pentagon loses two ears this way and the last three
      // corners form the third triangle.
      triangles.insert(triangles.end(), {ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple (self-crossing): keep what was found
  }
  if (remaining.size() == 3) triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
  return triangles;
}

void AddCapFace(Mesh& mesh, const std::vector<glm::vec2>& polygon, const std::vector<uint32_t>& triangles, float z,
                const glm::vec2& low, const glm::vec2& span) {
  bool back = z > 0;
  glm::vec3 n(0, 0, back ? 1 : -1);
  // Each cap adds its own copy of the corners, as its normal differs from that of the sides and
  // the other cap; the triangle indices are shifted to where that copy begins.
  auto base = static_cast<uint32_t>(mesh.vertices().size());
  for (const auto& p : polygon) mesh.AddVertex({{p.x, p.y, z}, n, (p - low) / span, glm::vec4(1)});
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // The triples run counter-clockwise seen from +z, which suits the +z cap. Swapping the last
    // two indices turns the other cap towards -z.
    if (back)
      mesh.AddTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
    else
      mesh.AddTriangle(base + triangles[i], base + triangles[i + 2], base + triangles[i + 1]);
  }
}
}  // namespace

MeshPtr Extrude(std::span<const glm::vec2> outline, float depth) {
  auto mesh = std::make_shared<Mesh>("Extrusion");
  std::vector<glm::vec2> polygon(outline.begin(), outline.end());
  // Too few corners give an empty mesh, not a null pointer.
  if (polygon.size() < 3) return mesh;
  if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  glm::vec2 low = polygon[0], high = polygon[0];
  for (const auto& p : polygon) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // The floor avoids a division by zero in the texture coordinates when all corners share an x or
  // y.
  glm::vec2 span = glm::max(high - low, glm::vec2(1e-6f));
  float half = depth * 0.5f;
  auto triangles = Triangulate(polygon);
  AddCapFace(*mesh, polygon, triangles, -half, low, span);
  AddCapFace(*mesh, polygon, triangles, half, low, span);
  for (size_t i = 0; i < polygon.size(); ++i) {
    glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    glm::vec2 edge = b - a;
    // A repeated corner, such as a last point equal to the first, has no direction to normalise.
    if (glm::length(edge) < 1e-7f) continue;
    // Outward for counter-clockwise corners: a bottom edge running along (1,0) gets the normal
    // (0,-1).
    glm::vec3 n(glm::normalize(glm::vec2(edge.y, -edge.x)), 0);
    // Every edge gets an equal share of u whatever its length: with 4 corners, edge 1 spans 0.25
    // to 0.5.
    float u0 = float(i) / float(polygon.size()), u1 = float(i + 1) / float(polygon.size());
    // Four vertices of its own per side keep the normals flat and the prism's edges sharp.
    auto base = mesh->AddVertex({{a, -half}, n, {u0, 0}, glm::vec4(1)});
    mesh->AddVertex({{b, -half}, n, {u1, 0}, glm::vec4(1)});
    mesh->AddVertex({{b, half}, n, {u1, 1}, glm::vec4(1)});
    mesh->AddVertex({{a, half}, n, {u0, 1}, glm::vec4(1)});
    mesh->AddTriangle(base, base + 1, base + 2);
    mesh->AddTriangle(base, base + 2, base + 3);
  }
  mesh->MarkChanged();
  return mesh;
}

std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<glm::vec2> outline;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at 90 degrees, straight up. Five tips make ten corners 36 degrees apart, the even
    // ones on the outer radius.
    float angle = detail::PI * 0.5f + float(i) * detail::PI / float(points);
    float radius = i % 2 == 0 ? outerRadius : innerRadius;
    outline.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
  }
  return outline;
}

std::vector<glm::vec2> RegularPolygonOutline(int corners, float radius) {
  std::vector<glm::vec2> outline;
  for (int i = 0; i < corners; ++i) {
    // Four corners land at 90, 180, 270 and 360 degrees, a square standing on its tip.
    float angle = detail::PI * 0.5f + float(i) * 2 * detail::PI / float(corners);
    outline.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
  }
  return outline;
}

}  // namespace engine::MeshBuilders
