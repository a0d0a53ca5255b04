/*
 * Turns stored positions and triangle indices into the Bullet shape of a collider at a given
 * scale. SetMesh checks and copies the data and marks the shape dirty; BuildShape later picks an
 * empty shape, a hull or the triangle mesh. Hulls go through SharedShapes at two levels, one entry
 * for the bare points and one for those points at a scale. Triangle meshes bypass it and carry
 * their own scaled vertices.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Scaled copies of the mesh that the Bullet mesh shape reads from; they live as long as the shape.
struct TriangleMeshStorage {
  // Bullet's vertex array stores only pointers into the two vectors, so both are filled completely
  // before the mesh is described and must not be resized afterwards. Six indices give two
  // triangles.
  TriangleMeshStorage(std::span<const glm::vec3> positions, std::span<const uint32_t> indices, const glm::vec3& scale) {
    vertices.reserve(positions.size() * 3);
    for (const glm::vec3& p : positions) {
      glm::vec3 scaled = p * scale;
      vertices.insert(vertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    triangles.assign(indices.begin(), indices.end());
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(triangles.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles.data());
    // Strides are in bytes and both arrays are tightly packed: 12 bytes from one triangle to the
    // next, and 12 from one vertex to the next.
    mesh.m_triangleIndexStride = 3 * sizeof(int32_t);
    mesh.m_numVertices = static_cast<int>(positions.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    array.addIndexedMesh(mesh, PHY_INTEGER);
  }
  std::vector<float> vertices;
  std::vector<int32_t> triangles;
  btTriangleIndexVertexArray array;
};

// The order of the bases matters: the storage is constructed first, because the Bullet base reads
// the vertices in its constructor to build its tree, and it is destroyed last.
class TriangleMeshShape final : private TriangleMeshStorage, public btBvhTriangleMeshShape {
 public:
  TriangleMeshShape(std::span<const glm::vec3> positions, std::span<const uint32_t> indices, const glm::vec3& scale)
      : TriangleMeshStorage(positions, indices, scale), btBvhTriangleMeshShape(&array, true) {}
};

// A hull at one scale: the shared unscaled hull's corners scaled (the hull of scaled points is the
// scaled hull), so each distinct mesh is reduced to its hull only once. Keeps that hull alive.
class ScaledHullShape final : public btConvexHullShape {
 public:
  // The corners are copied with the scale already applied: (1, 1, 1) at scale (2, 1, 1) becomes
  // (2, 1, 1). Passing false skips a bounds update for each point, so recalcLocalAabb has to
  // follow the loop.
  ScaledHullShape(ShapePtr unscaled, const glm::vec3& scale) : unscaled_(std::move(unscaled)) {
    const auto& corners = static_cast<const btConvexHullShape&>(*unscaled_);
    for (int i = 0; i < corners.getNumPoints(); ++i) addPoint(corners.getUnscaledPoints()[i] * ToBullet(scale), false);
    recalcLocalAabb();
  }

 private:
  ShapePtr unscaled_;
};

}  // namespace

// The old data goes first, so a rejected mesh leaves nothing rather than the previous mesh. With 4
// positions the indices 0 to 3 pass, and a single 4 rejects the whole mesh. No indices at all is
// valid and leaves bare points, which become a hull.
void MeshCollider::SetMesh(std::span<const glm::vec3> positions, std::span<const uint32_t> indices) {
  positions_.clear();
  indices_.clear();
  bool valid = indices.size() % 3 == 0;
  for (uint32_t index : indices) valid = valid && index < positions.size();
  if (!valid) {
    Log::Error("Mesh collider data rejected: triangle indices do not fit the positions", ToString());
  } else {
    positions_.assign(positions.begin(), positions.end());
    indices_.assign(indices.begin(), indices.end());
  }
  // Also needed after a rejection, since the shape built from the old data has to be replaced.
  MarkShapeDirty();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex == convex_) return;
  convex_ = convex;
  MarkShapeDirty();
}

void MeshCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Read("convex", convex_);
}

// A trigger keeps its triangles even under a dynamic body, because the world gives it a static
// object of its own instead of making it part of the body's shape. The answer depends on the
// body's kind, so the shape must be rebuilt when that changes.
bool MeshCollider::UsesHull() const {
  if (convex_) return true;
  Rigidbody* body = attachedRigidbody();
  if (!body || body->isKinematic() || isTrigger()) return false;
  Log::Warning("A non-convex mesh collider on a dynamic body is used as its convex hull", ToString());
  return true;
}

// Without positions the result is still a real shape, so the caller has something to attach.
// Points without triangles can only become a hull.
ShapePtr MeshCollider::BuildShape(const glm::vec3& scale) const {
  if (positions_.empty()) return ShapePtr(std::make_unique<btEmptyShape>());
  if (UsesHull() || indices_.empty()) return BuildHull(scale);
  return BuildTriangleMesh(scale);
}

// Triangles are not part of the key, as a hull depends on the points alone. The scaled key must be
// complete before the inner lookup moves the unscaled key away.
ShapePtr MeshCollider::BuildHull(const glm::vec3& scale) const {
  ShapeKey unscaledKey(ShapeKey::Kind::Hull);
  for (const glm::vec3& p : positions_) unscaledKey.Add(&p.x, 3);
  ShapeKey scaledKey = ShapeKey(ShapeKey::Kind::ScaledHull).Add(&scale.x, 3).Append(unscaledKey);
  return SharedShapes::Get(std::move(scaledKey), [&] {
    ShapePtr unscaled = SharedShapes::Get(std::move(unscaledKey), [&] {
      auto hull = std::make_unique<btConvexHullShape>();
      // This hull serves only as a source of corners, so its bounds are not recomputed here;
      // ScaledHullShape computes its own.
      for (const glm::vec3& p : positions_) hull->addPoint(ToBullet(p), false);
      hull->optimizeConvexHull();
      return hull;
    }, SharedShapes::Lifetime::Run);  // a level's obstacles come back at the next level
    return std::make_unique<ScaledHullShape>(std::move(unscaled), scale);
  });
}

// The shape copies positions and indices, so a later SetMesh does not alter a shape Bullet is
// still using.
ShapePtr MeshCollider::BuildTriangleMesh(const glm::vec3& scale) const {
  return ShapePtr(std::make_unique<TriangleMeshShape>(positions_, indices_, scale));
}

}  // namespace engine
