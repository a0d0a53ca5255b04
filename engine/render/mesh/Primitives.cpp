/*
 * Generates the basic shapes around the origin, mostly by bending a flat grid from AddGrid through
 * a lambda that maps (s, t) in 0 to 1 to a vertex. AddGrid's winding faces outwards for the
 * sphere, capsule and torus mappings, while the box faces need their triangles flipped. Shapes
 * whose grid can collapse to points or lines drop the empty triangles afterwards. Cylinder and
 * cone hand a profile to Lathe, and quad and disc list their triangles directly. MarkChanged
 * follows the last edit of vertices and indices.
 */
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshGrid.h"

namespace engine::MeshBuilders {

using detail::AddGrid;
using detail::DropDegenerateTriangles;
using detail::PI;

// Each face has its own 4 vertices, so normals stay sharp at the edges. With size (2, 4, 6), the
// +x face at s = t = 0 gives (1, -1, 1) * (1, 2, 3) = (1, -2, 3).
MeshPtr Box(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>("Box");
  glm::vec3 h = size * 0.5f;
  // Each face: normal, and the two in-plane axes so that (u x v) points along the normal.
  const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    glm::vec3 n = f[0], u = f[1], v = f[2];
    AddGrid(*mesh, 1, 1, [&](float s, float t) {
      glm::vec3 p = (n + u * (s * 2 - 1) + v * (t * 2 - 1)) * h;
      return Vertex{p, n, {s, t}, glm::vec4(1)};
    });
  }
  // AddGrid winds (u, v) quads towards -(u x v) for these axes; flip to face outwards.
  auto& idx = mesh->indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
  mesh->MarkChanged();
  return mesh;
}

// Each vertex starts on the sharp outer box, is clamped into an inner box smaller by r on each
// side, and is then pushed out by r. cornerSegments is a divisor and must be at least 1.
MeshPtr RoundedBox(const glm::vec3& size, float radius, int cornerSegments) {
  // Keeping r within half the shortest side keeps inner from going negative, which the clamp to
  // -inner and inner below depends on.
  float r = glm::clamp(radius, 0.0f, glm::min(size.x, glm::min(size.y, size.z)) * 0.5f);
  glm::vec3 inner = size * 0.5f - glm::vec3(r);
  // Grid coordinates along one face axis: a quarter circle, the flat middle, a quarter circle.
  auto axisCoordinates = [&](float innerHalf) {
    std::vector<float> coordinates;
    // For a unit box with r = 0.1 the first loop runs from -0.5 to -0.4 and the second from 0.4 to
    // 0.5; the step between them is the flat part.
    for (int k = 0; k <= cornerSegments; ++k)
      coordinates.push_back(-innerHalf - r * std::cos(float(k) / float(cornerSegments) * 0.5f * PI));
    for (int k = 0; k <= cornerSegments; ++k)
      coordinates.push_back(innerHalf + r * std::sin(float(k) / float(cornerSegments) * 0.5f * PI));
    return coordinates;
  };
  auto mesh = std::make_shared<Mesh>("RoundedBox");
  const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    glm::vec3 n = f[0], u = f[1], v = f[2];
    auto us = axisCoordinates(glm::dot(glm::abs(u), inner));
    auto vs = axisCoordinates(glm::dot(glm::abs(v), inner));
    int columns = static_cast<int>(us.size()) - 1, rows = static_cast<int>(vs.size()) - 1;
    // Earlier faces are already flipped, so the swap below must start at this face's first index
    // or it would turn them back.
    size_t first = mesh->indices().size();
    AddGrid(*mesh, columns, rows, [&](float s, float t) {
      // Recovers the integer column from c / columns; rounding is needed because truncation could
      // land one column short.
      float a = us[static_cast<size_t>(std::lround(s * float(columns)))];
      float b = vs[static_cast<size_t>(std::lround(t * float(rows)))];
      glm::vec3 onCube = n * (glm::dot(glm::abs(n), inner) + r) + u * a + v * b;
      glm::vec3 nearest = glm::clamp(onCube, -inner, inner);
      // With r = 0.1, onCube (0.5, 0.5, 0.4) has nearest (0.4, 0.4, 0.4), so the normal is (0.707,
      // 0.707, 0) and the vertex lies near (0.471, 0.471, 0.4). A radius of 0 leaves no offset,
      // and the face normal is used.
      glm::vec3 out = onCube - nearest;
      glm::vec3 normal = glm::length(out) > 1e-6f ? glm::normalize(out) : n;
      return Vertex{nearest + normal * r, normal, {s, t}, glm::vec4(1)};
    });
    auto& idx = mesh->indices();
    for (size_t i = first; i + 2 < idx.size(); i += 3) std::swap(idx[i + 1], idx[i + 2]);
  }
  DropDegenerateTriangles(*mesh);
  mesh->MarkChanged();
  return mesh;
}

// t runs from the bottom pole to the top. The first and last columns share positions but have s =
// 0 and s = 1, so a texture can wrap. Pole rows collapse to a point, leaving one empty triangle
// per quad there.
MeshPtr UvSphere(float radius, int longitudeSegments, int latitudeSegments) {
  auto mesh = std::make_shared<Mesh>("UvSphere");
  AddGrid(*mesh, longitudeSegments, latitudeSegments, [&](float s, float t) {
    float longitude = s * 2 * PI, latitude = t * PI;
    glm::vec3 n(std::sin(latitude) * std::cos(longitude), -std::cos(latitude), std::sin(latitude) * std::sin(longitude));
    return Vertex{n * radius, n, {s, t}, glm::vec4(1)};
  });
  DropDegenerateTriangles(*mesh);
  mesh->MarkChanged();
  return mesh;
}

MeshPtr Capsule(float radius, float height, int segments, int capRings) {
  auto mesh = std::make_shared<Mesh>("Capsule");
  // A height below twice the radius leaves no straight part, and the shape becomes a sphere of
  // that radius.
  float half = glm::max(height * 0.5f - radius, 0.0f);
  int rows = capRings * 2 + 1;  // the middle row spans the straight part
  AddGrid(*mesh, segments, rows, [&](float s, float t) {
    int row = static_cast<int>(std::lround(t * float(rows)));
    bool upper = row > capRings;
    // The equator is used twice, once per half: with capRings = 4, rows 4 and 5 both get latitude
    // PI / 2, and only the shift by half separates them.
    float latitude = float(upper ? row - 1 : row) / float(capRings * 2) * PI;
    float longitude = s * 2 * PI;
    glm::vec3 n(std::sin(latitude) * std::cos(longitude), -std::cos(latitude), std::sin(latitude) * std::sin(longitude));
    glm::vec3 p = n * radius + glm::vec3(0, upper ? half : -half, 0);
    return Vertex{p, n, {s, (p.y + height * 0.5f) / height}, glm::vec4(1)};
  });
  DropDegenerateTriangles(*mesh);
  mesh->MarkChanged();
  return mesh;
}

MeshPtr Cylinder(float radius, float height, int segments) {
  // Starting and ending at x = 0 makes the bottom and top caps part of the profile.
  const glm::vec2 profile[] = {{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}};
  return Lathe(profile, segments, false, 1);
}

MeshPtr Cone(float radius, float height, int segments) {
  // The last point is the tip, so only the bottom has a cap.
  const glm::vec2 profile[] = {{0, -height / 2}, {radius, -height / 2}, {0, height / 2}};
  return Lathe(profile, segments, false, 1);
}

MeshPtr Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
  auto mesh = std::make_shared<Mesh>("Torus");
  AddGrid(*mesh, majorSegments, minorSegments, [&](float s, float t) {
    float around = s * 2 * PI, tube = t * 2 * PI;
    glm::vec3 ring(std::cos(around), 0, std::sin(around));
    // t = 0 lies on the inner side of the tube: radii 0.5 and 0.2 start at 0.3 from the axis and
    // reach 0.7 at t = 0.5.
    glm::vec3 n = ring * -std::cos(tube) + glm::vec3(0, -std::sin(tube), 0);
    return Vertex{ring * majorRadius + n * minorRadius, n, {s, t}, glm::vec4(1)};
  });
  mesh->MarkChanged();
  return mesh;
}

MeshPtr Quad(const glm::vec2& size) {
  auto mesh = std::make_shared<Mesh>("Quad");
  glm::vec2 h = size * 0.5f;
  glm::vec3 n(0, 0, -1);
  mesh->AddVertex({{-h.x, -h.y, 0}, n, {0, 0}, glm::vec4(1)});
  mesh->AddVertex({{h.x, -h.y, 0}, n, {1, 0}, glm::vec4(1)});
  mesh->AddVertex({{h.x, h.y, 0}, n, {1, 1}, glm::vec4(1)});
  mesh->AddVertex({{-h.x, h.y, 0}, n, {0, 1}, glm::vec4(1)});
  // This order turns the triangles towards -z, matching the normal.
  mesh->AddTriangle(0, 2, 1);
  mesh->AddTriangle(0, 3, 2);
  mesh->MarkChanged();
  return mesh;
}

MeshPtr Disc(float radius, int segments) {
  auto mesh = std::make_shared<Mesh>("Disc");
  glm::vec3 n(0, 0, -1);
  mesh->AddVertex({{0, 0, 0}, n, {0.5f, 0.5f}, glm::vec4(1)});
  for (int i = 0; i < segments; ++i) {
    float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    glm::vec2 corner(std::cos(angle), std::sin(angle));
    mesh->AddVertex({{corner * radius, 0}, n, corner * 0.5f + 0.5f, glm::vec4(1)});
  }
  // Counter-clockwise seen from -z, as the quad's triangles are.
  for (int i = 0; i < segments; ++i) {
    uint32_t a = 1 + static_cast<uint32_t>(i);
    // The remainder closes the ring: with 4 segments the last triangle joins rim vertices 4 and 1.
    // Index 0 is the centre, hence the 1 + offset.
    uint32_t b = 1 + static_cast<uint32_t>((i + 1) % segments);
    mesh->AddTriangle(0, b, a);
  }
  mesh->MarkChanged();
  return mesh;
}

}  // namespace engine::MeshBuilders
