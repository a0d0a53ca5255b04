#include "gameplay/obstacles/ObstacleShape.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/FieldReader.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/obstacles/shapes/ObstacleMeshes.h"

namespace gameplay {
namespace {

// Scales each axis of `natural`'s bounds onto `size` and moves their centre onto `center`.
glm::mat4 FitMatrix(const engine::Bounds& natural, const glm::vec3& size, const glm::vec3& center) {
  glm::vec3 from = natural.size();
  glm::vec3 scale(1);
  for (int axis = 0; axis < 3; ++axis)
    if (from[axis] > 1e-6f) scale[axis] = size[axis] / from[axis];
  return glm::translate(glm::mat4(1), center) * glm::scale(glm::mat4(1), scale) *
         glm::translate(glm::mat4(1), -natural.center);
}

// The distinct positions of a mesh: lathes and flat-shaded solids repeat corners for their normals.
std::vector<glm::vec3> DistinctPoints(const engine::Mesh& mesh, const glm::mat4& placement) {
  std::vector<glm::vec3> points;
  points.reserve(mesh.vertices().size());
  for (const engine::Vertex& vertex : mesh.vertices()) points.push_back(glm::vec3(placement * glm::vec4(vertex.position, 1)));
  auto quantised = [](const glm::vec3& p) {
    return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
  };
  std::sort(points.begin(), points.end(), [&](const glm::vec3& a, const glm::vec3& b) { return quantised(a) < quantised(b); });
  points.erase(std::unique(points.begin(), points.end(),
                           [&](const glm::vec3& a, const glm::vec3& b) { return quantised(a) == quantised(b); }),
               points.end());
  return points;
}

}  // namespace

std::shared_ptr<const ObstacleShape::Fitted> ObstacleShape::Fit(const std::string& shape, const glm::vec3& size,
                                                                const glm::vec3& center) {
  // Kept for the whole run: the templates ask for a few dozen distinct shapes, each built once
  // however many copies a level makes.
  using Key = std::tuple<std::string, float, float, float, float, float, float>;
  static std::map<Key, std::shared_ptr<const Fitted>> cache;
  Key key{shape, size.x, size.y, size.z, center.x, center.y, center.z};
  if (auto found = cache.find(key); found != cache.end()) return found->second;

  engine::MeshPtr natural = ObstacleMeshes::Build(shape, RENDER_SEGMENTS);
  if (!natural) return nullptr;
  glm::mat4 placement = FitMatrix(natural->bounds(), size, center);
  auto fitted = std::make_shared<Fitted>();
  fitted->mesh = std::make_shared<engine::Mesh>(shape);
  fitted->mesh->Append(*natural, placement);
  fitted->mesh->MarkChanged();
  // The coarse hull shares the fine mesh's placement, so it lies within the drawn shape.
  fitted->hullPoints = DistinctPoints(*ObstacleMeshes::Build(shape, HULL_SEGMENTS), placement);
  cache.emplace(std::move(key), fitted);
  return fitted;
}

void ObstacleShape::ReadFields(engine::FieldReader& fields) {
  glm::vec3 size(1), center(0);
  fields.Require("shape", shape_);
  fields.Read("size", size);
  fields.Read("center", center);
  auto fitted = Fit(shape_, size, center);
  if (!fitted) throw engine::DataError(fields.KeyPath("shape") + ": unknown obstacle shape \"" + shape_ + "\"");
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer) throw engine::DataError(fields.path() + ": needs a MeshRenderer listed before it");
  renderer->mesh = fitted->mesh;
  if (auto* collider = gameObject().GetComponent<engine::MeshCollider>()) collider->SetMesh(fitted->hullPoints, {});
}

}  // namespace gameplay
