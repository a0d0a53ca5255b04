/*
 * Builds the five regular solids and a subdivided sphere from nothing but lists of corner points.
 * HullFaces discovers the faces of a point set and orders their corners, so no index tables are
 * written by hand. FlatSolid turns those faces into a mesh with hard edges, while IcoSphere takes
 * the icosahedron's faces as a start and refines them with shared, smooth vertices. Both rely on
 * point sets that are centred on the origin.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/mesh/MeshBuilders.h"
#include "engine/render/mesh/MeshGrid.h"

namespace engine::MeshBuilders {

namespace {
using Face = std::vector<uint32_t>;  // corners in counter-clockwise order seen from outside

// Faces of the convex hull of a few symmetric points: every plane through three of them with all
// others behind it is a face; its corners are sorted around the face normal.
std::vector<Face> HullFaces(const std::vector<glm::vec3>& points) {
  // Tries each triple of points, which suits small sets: the 20 corners of a dodecahedron make
  // 1140 triples.
  std::vector<Face> faces;
  std::vector<glm::vec3> normals;
  const float eps = 1e-4f;
  for (size_t a = 0; a < points.size(); ++a)
    for (size_t b = a + 1; b < points.size(); ++b)
      for (size_t c = b + 1; c < points.size(); ++c) {
        glm::vec3 n = glm::cross(points[b] - points[a], points[c] - points[a]);
        // Three points in a line span no plane, and normalising their near-zero normal would be
        // meaningless.
        if (glm::length(n) < eps) continue;
        n = glm::normalize(n);
        // Points the normal away from the origin. This is outward only because the origin lies
        // inside the hull.
        if (glm::dot(n, points[a]) < 0) n = -n;
        float d = glm::dot(n, points[a]);
        bool outer = std::all_of(points.begin(), points.end(), [&](const glm::vec3& p) { return glm::dot(n, p) <= d + eps; });
        if (!outer) continue;
        // A face with more than three corners turns up once per triple: a cube's square is met 4
        // times and kept once. On a convex hull, equal outward normals mean the same face.
        if (std::any_of(normals.begin(), normals.end(), [&](const glm::vec3& m) { return glm::dot(m, n) > 1 - eps; }))
          continue;
        normals.push_back(n);
        Face face;
        glm::vec3 centre(0);
        for (uint32_t i = 0; i < points.size(); ++i)
          if (std::abs(glm::dot(n, points[i]) - d) < eps) {
            face.push_back(i);
            centre += points[i];
          }
        centre /= float(face.size());
        // u, v and n form a right-handed frame, so a rising atan2 angle runs counter-clockwise
        // seen from outside.
        glm::vec3 u = glm::normalize(points[face[0]] - centre), v = glm::cross(n, u);
        std::sort(face.begin(), face.end(), [&](uint32_t i, uint32_t j) {
          glm::vec3 pi = points[i] - centre, pj = points[j] - centre;
          return std::atan2(glm::dot(pi, v), glm::dot(pi, u)) < std::atan2(glm::dot(pj, v), glm::dot(pj, u));
        });
        faces.push_back(face);
      }
  return faces;
}

// The radius reaches to the corners, not the face centres: a hexahedron of radius 0.5 has edges of
// about 0.577. Corners are repeated for each face so that each copy carries that face's normal; a
// hexahedron has 24 vertices, not 8.
MeshPtr FlatSolid(const char* name, std::vector<glm::vec3> points, float radius) {
  for (auto& p : points) p = glm::normalize(p) * radius;
  auto mesh = std::make_shared<Mesh>(name);
  for (const Face& face : HullFaces(points)) {
    glm::vec3 n = glm::normalize(glm::cross(points[face[1]] - points[face[0]], points[face[2]] - points[face[0]]));
    auto base = static_cast<uint32_t>(mesh->vertices().size());
    for (size_t k = 0; k < face.size(); ++k) {
      // Texture corners are spread evenly on a circle around (0.5, 0.5), whatever the face's
      // orientation: a square gets (1, 0.5), (0.5, 1), (0, 0.5) and (0.5, 0).
      float angle = float(k) / float(face.size()) * 2 * detail::PI;
      mesh->AddVertex({points[face[k]], n, {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)}, glm::vec4(1)});
    }
    // A fan from the first corner, valid because faces are convex. A pentagon gives (0,1,2),
    // (0,2,3) and (0,3,4).
    for (uint32_t k = 1; k + 1 < face.size(); ++k) mesh->AddTriangle(base, base + k, base + k + 1);
  }
  mesh->MarkChanged();
  return mesh;
}

const float PHI = (1 + std::sqrt(5.0f)) / 2;

// The 12 points (0, ±1, ±PHI) and their cyclic shifts. They are about 1.902 long, so callers
// normalise them.
std::vector<glm::vec3> IcosahedronPoints() {
  std::vector<glm::vec3> points;
  for (float a : {-1.0f, 1.0f})
    for (float b : {-PHI, PHI}) {
      points.emplace_back(0, a, b);
      points.emplace_back(a, b, 0);
      points.emplace_back(b, 0, a);
    }
  return points;
}
}  // namespace

MeshPtr Tetrahedron(float radius) { return FlatSolid("Tetrahedron", {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}, radius); }

MeshPtr Hexahedron(float radius) {
  std::vector<glm::vec3> points;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) points.emplace_back(x, y, z);
  return FlatSolid("Hexahedron", points, radius);
}

MeshPtr Octahedron(float radius) {
  return FlatSolid("Octahedron", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}, radius);
}

MeshPtr Dodecahedron(float radius) {
  std::vector<glm::vec3> points;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) {
      for (float z : {-1.0f, 1.0f}) points.emplace_back(x, y, z);
      // These three stay outside the z loop, or each would be added twice and appear twice in its
      // faces. All 20 points have length sqrt(3), so normalising keeps the shape regular.
      points.emplace_back(0, x / PHI, y * PHI);
      points.emplace_back(x / PHI, y * PHI, 0);
      points.emplace_back(x * PHI, 0, y / PHI);
    }
  return FlatSolid("Dodecahedron", points, radius);
}

MeshPtr Icosahedron(float radius) { return FlatSolid("Icosahedron", IcosahedronPoints(), radius); }

MeshPtr IcoSphere(float radius, int subdivisions) {
  std::vector<glm::vec3> points = IcosahedronPoints();
  for (auto& p : points) p = glm::normalize(p);
  std::vector<uint32_t> triangles;
  // Flattening faces into an index list works only because each icosahedron face has exactly three
  // corners.
  for (const Face& face : HullFaces(points)) triangles.insert(triangles.end(), face.begin(), face.end());
  for (int level = 0; level < subdivisions; ++level) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
    auto midpoint = [&](uint32_t a, uint32_t b) {
      // Ordering the pair makes edge (a, b) and edge (b, a) one key, so the two triangles beside
      // an edge share its midpoint. Vertices go from 12 to 42 to 162 over two levels.
      auto key = std::minmax(a, b);
      auto it = midpoints.find(key);
      if (it != midpoints.end()) return it->second;
      points.push_back(glm::normalize(points[a] + points[b]));
      auto index = static_cast<uint32_t>(points.size() - 1);
      midpoints.emplace(key, index);
      return index;
    };
    std::vector<uint32_t> finer;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
      // Three corner triangles and the middle one, all wound like the parent.
      finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    triangles = std::move(finer);
  }
  auto mesh = std::make_shared<Mesh>("IcoSphere");
  for (const auto& p : points) {
    // Rounding can push y slightly past 1, where asin returns NaN, hence the clamp.
    glm::vec2 uv(0.5f + std::atan2(p.z, p.x) / (2 * detail::PI), 0.5f + std::asin(glm::clamp(p.y, -1.0f, 1.0f)) / detail::PI);
    mesh->AddVertex({p * radius, p, uv, glm::vec4(1)});
  }
  // The indices fit because vertices were added to an empty mesh in the order of points.
  mesh->indices() = std::move(triangles);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace engine::MeshBuilders
