/*
 * Builds a camera-facing strip from a list of points, anew on each CollectDrawItems call.
 * WorldPoints puts the points in world space, LengthFractions places each along the line for its
 * width and colour, and SideAt gives the direction in which its two vertices part. The result goes
 * into the renderer's own mesh_, and the draw item holds plain pointers to that mesh and the
 * material, so the renderer must outlive the item and the next call replaces the geometry.
 */
#include "engine/render/LineRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

MaterialPtr DefaultLineMaterial() {
  // The weak pointer lets lines share one material without keeping it alive; once the last holder
  // is gone, the next call makes a new one.
  static std::weak_ptr<Material> shared;
  if (MaterialPtr material = shared.lock()) return material;
  auto material = std::make_shared<Material>("Default Line", MaterialShading::VertexColour);
  material->cullBackFaces = false;
  shared = material;
  return material;
}

// Distance along the line at each point, as a fraction of the whole length.
std::vector<float> LengthFractions(const std::vector<glm::vec3>& points) {
  std::vector<float> fractions(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i) fractions[i] = fractions[i - 1] + glm::length(points[i] - points[i - 1]);
  float total = fractions.empty() ? 0 : fractions.back();
  // Points at x = 0, 1 and 4 give 0, 0.25 and 1. When all points coincide the total is 0, and
  // every fraction stays 0 rather than dividing by it.
  for (float& fraction : fractions) fraction = total > 0 ? fraction / total : 0;
  return fractions;
}

// The strip's sideways direction at a point: across the line and across the view.
glm::vec3 SideAt(const std::vector<glm::vec3>& points, size_t i, const Camera& camera) {
  // An inner point takes its direction from both neighbours, which slants the joint between two
  // segments; an end point uses itself in place of the missing neighbour.
  glm::vec3 before = points[i > 0 ? i - 1 : i], after = points[i + 1 < points.size() ? i + 1 : i];
  glm::vec3 along = after - before;
  const Transform& view = camera.transform();
  // An orthographic camera looks the same way at every point, while in perspective the direction
  // depends on the point.
  glm::vec3 toCamera =
      camera.projection == CameraProjection::Orthographic ? -view.forward() : view.position() - points[i];
  glm::vec3 side = glm::cross(along, toCamera);
  float length = glm::length(side);
  // The cross product vanishes when the line runs straight at the camera or the neighbours
  // coincide; the camera's up then stands in.
  return length > 1e-6f ? side / length : view.up();
}

}  // namespace

void LineRenderer::ReadFields(FieldReader& fields) {
  fields.Read("positions", positions);
  fields.Read("useWorldSpace", useWorldSpace);
  fields.Read("loop", loop);
  fields.Read("startWidth", startWidth);
  fields.Read("endWidth", endWidth);
  fields.Read("startColour", startColour);
  fields.Read("endColour", endColour);
  if (fields.Has("material")) material = MaterialField(fields, "material");
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
  std::vector<glm::vec3> points;
  points.reserve(positions.size() + 1);
  for (const glm::vec3& position : positions)
    points.push_back(useWorldSpace ? position : transform().TransformPoint(position));
  // Repeating the first point closes the loop. Two points are left open, since closing them would
  // only retrace the one segment.
  if (loop && points.size() > 2) points.push_back(points.front());
  return points;
}

Bounds LineRenderer::bounds() const {
  std::vector<glm::vec3> points = WorldPoints();
  if (points.empty()) return {transform().position(), glm::vec3(0)};
  Bounds box = Bounds::Around(points);
  // Half the greater width is added on all axes, because the strip may turn any way to face a
  // camera.
  box.extents += glm::vec3(std::max(std::abs(startWidth), std::abs(endWidth)) * 0.5f);
  return box;
}

void LineRenderer::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) {
  std::vector<glm::vec3> points = WorldPoints();
  if (points.size() < 2) return;
  if (!material) material = DefaultLineMaterial();
  if (!mesh_) mesh_ = std::make_shared<Mesh>("Line");
  std::vector<float> fractions = LengthFractions(points);
  // Corners relative to the middle, so transparent sorting sees the line's own depth.
  glm::vec3 origin = Bounds::Around(points).center;
  glm::vec3 normal = -camera.transform().forward();
  auto& vertices = mesh_->vertices();
  auto& indices = mesh_->indices();
  vertices.clear();
  indices.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    float t = fractions[i];
    glm::vec3 offset = SideAt(points, i, camera) * (glm::mix(startWidth, endWidth, t) * 0.5f);
    glm::vec4 colour = glm::mix(startColour, endColour, t);
    glm::vec3 centre = points[i] - origin;
    vertices.push_back({centre - offset, normal, {t, 0}, colour});
    vertices.push_back({centre + offset, normal, {t, 1}, colour});
  }
  for (uint32_t i = 0; i + 1 < points.size(); ++i) {
    // Each point owns two vertices, so segment 1 uses vertices 2 to 5, as triangles 2, 4, 5 and 2,
    // 5, 3.
    uint32_t a = i * 2;  // counter-clockwise as the camera sees it
    indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
  }
  mesh_->MarkChanged();
  // The translation puts back the origin that was subtracted from each vertex.
  items.push_back({mesh_.get(), material.get(), glm::translate(glm::mat4(1), origin)});
}

}  // namespace engine
