/*
 * Sweeps a side profile around the y axis into a closed or open surface. Each profile segment
 * becomes its own strip of quads, with a normal chosen at either end by how sharply it meets its
 * neighbour. Flat caps follow where the profile ends off the axis, and triangles that collapsed on
 * the axis are removed last, once all geometry is in place.
 */
#include <cmath>

#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshGrid.h"

namespace engine::MeshBuilders {

namespace {
struct ProfileSegment {
  glm::vec2 from, to;
  glm::vec2 normal;  // outward, in (radius, height)
};

std::vector<ProfileSegment> Segments(std::span<const glm::vec2> profile) {
  std::vector<ProfileSegment> segments;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    glm::vec2 tangent = profile[i + 1] - profile[i];
    if (glm::length(tangent) < 1e-7f) continue;  // repeated point
    // A segment going straight up, (0,1), gets the normal (1,0), away from the axis. This depends
    // on the profile running from bottom to top; the opposite order turns the normals inward.
    glm::vec2 normal = glm::normalize(glm::vec2(tangent.y, -tangent.x));
    segments.push_back({profile[i], profile[i + 1], normal});
  }
  return segments;
}

// Normal at the joint with a neighbour: shared when the turn is gentle, the segment's own when sharp.
glm::vec2 JointNormal(const ProfileSegment& self, const ProfileSegment* neighbour, float cosSmooth) {
  // A smaller cosine means a larger angle. At 40 degrees the limit is about 0.766: a right-angled
  // corner has a dot product of 0 and stays sharp, while a 20 degree bend, about 0.94, gets the
  // direction halfway between both normals. Both segments compute the same sum, so their shading
  // meets without a seam.
  if (!neighbour || glm::dot(self.normal, neighbour->normal) < cosSmooth) return self.normal;
  return glm::normalize(self.normal + neighbour->normal);
}

void AddCap(Mesh& mesh, glm::vec2 rim, int segments, bool facingUp) {
  glm::vec3 n(0, facingUp ? 1 : -1, 0);
  auto centre = mesh.AddVertex({{0, rim.y, 0}, n, {0.5f, 0.5f}, glm::vec4(1)});
  // One rim vertex more than there are segments: the last repeats the first, so the loop below can
  // use k + 1 without wrapping round.
  for (int k = 0; k <= segments; ++k) {
    float angle = float(k) / float(segments) * 2 * detail::PI;
    glm::vec2 c(std::cos(angle), std::sin(angle));
    mesh.AddVertex({{rim.x * c.x, rim.y, rim.x * c.y}, n, c * 0.5f + 0.5f, glm::vec4(1)});
  }
  for (int k = 0; k < segments; ++k) {
    uint32_t a = centre + 1 + static_cast<uint32_t>(k), b = a + 1;
    // Angles run from x towards z, so centre, a, b faces down; the upper cap swaps the last two.
    if (facingUp)
      mesh.AddTriangle(centre, b, a);
    else
      mesh.AddTriangle(centre, a, b);
  }
}
}  // namespace

MeshPtr Lathe(std::span<const glm::vec2> profile, int segments, bool capEnds, float smoothAngleDegrees) {
  auto mesh = std::make_shared<Mesh>("Lathe");
  auto parts = Segments(profile);
  // Without a usable segment, or with fewer than three steps around, the mesh stays empty. Past
  // this point totalLength is above zero and can be divided by.
  if (parts.empty() || segments < 3) return mesh;
  float cosSmooth = std::cos(glm::radians(smoothAngleDegrees));
  float totalLength = 0;
  for (const auto& p : parts) totalLength += glm::length(p.to - p.from);
  float travelled = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& part = parts[i];
    glm::vec2 normalFrom = JointNormal(part, i > 0 ? &parts[i - 1] : nullptr, cosSmooth);
    glm::vec2 normalTo = JointNormal(part, i + 1 < parts.size() ? &parts[i + 1] : nullptr, cosSmooth);
    float length = glm::length(part.to - part.from);
    // Strips share no vertices, which lets a sharp joint carry two different normals at the same
    // place.
    detail::AddGrid(*mesh, segments, 1, [&](float s, float t) {
      float angle = s * 2 * detail::PI;
      glm::vec2 point = glm::mix(part.from, part.to, t);
      // The strip is one step high, so this picks the normal belonging to the nearer end.
      glm::vec2 normal = t < 0.5f ? normalFrom : normalTo;
      glm::vec3 around(std::cos(angle), 0, std::sin(angle));
      // The v coordinate follows the distance along the profile: with segments of length 1 and 3,
      // the second runs from 0.25 to 1.
      return Vertex{around * point.x + glm::vec3(0, point.y, 0),
                    glm::normalize(around * normal.x + glm::vec3(0, normal.y, 0)),
                    {s, (travelled + t * length) / totalLength}, glm::vec4(1)};
    });
    travelled += length;
  }
  // An end on the axis is closed already and gets no cap. The first point is the bottom, so its
  // cap faces down, and the last one's faces up.
  if (capEnds && profile.front().x > 1e-6f) AddCap(*mesh, profile.front(), segments, false);
  if (capEnds && profile.back().x > 1e-6f) AddCap(*mesh, profile.back(), segments, true);
  // Where a profile point lies on the axis, its whole ring shrinks to one spot and half of that
  // strip's triangles have no area.
  detail::DropDegenerateTriangles(*mesh);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace engine::MeshBuilders
