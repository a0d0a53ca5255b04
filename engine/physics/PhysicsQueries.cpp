// Overlap and ray queries, filtered by a layer mask and, if asked, ignoring triggers.

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// A proxy's group holds the single bit of its layer: layer 3 has group 8 and passes masks 8 and
// 12, but not 4. A body that detects no collisions has group 0 and matches no mask.
bool PassesFilter(const btBroadphaseProxy* proxy, uint32_t layerMask, QueryTriggers triggers) {
  if ((static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) == 0) return false;
  if (triggers == QueryTriggers::Include) return true;
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object->hasContactResponse();  // triggers are the objects without one
}

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& query, uint32_t layerMask, QueryTriggers triggers)
      : query_(query), layerMask_(layerMask), triggers_(triggers) {}

  // Replaces Bullet's own group and mask test, so the collision matrix has no say in queries; only
  // the caller's mask and trigger choice count.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject != &query_ && PassesFilter(proxy, layerMask_, triggers_);
  }

  // Bullet may pass the two objects in either order, so the query is identified first and the
  // index is taken from the other side. For a compound body that index is the child, which
  // ColliderOf turns into a collider. The call comes once for each contact point, hence the search
  // for duplicates.
  btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* wrap0, int /*part0*/,
                           int index0, const btCollisionObjectWrapper* wrap1, int /*part1*/, int index1) override {
    bool firstIsQuery = wrap0->getCollisionObject() == &query_;
    const btCollisionObject* other = firstIsQuery ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    Collider* collider = PhysicsWorld::ColliderOf(other, firstIsQuery ? index1 : index0);
    if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }

  std::vector<Collider*> found;

 private:
  const btCollisionObject& query_;
  uint32_t layerMask_;
  QueryTriggers triggers_;
};

class NearestRayHit final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  NearestRayHit(const btVector3& from, const btVector3& to, uint32_t layerMask, QueryTriggers triggers)
      : ClosestRayResultCallback(from, to), layerMask_(layerMask), triggers_(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return PassesFilter(proxy, layerMask_, triggers_); }

  // Bullet reports a hit only if it is no farther than the best so far, so the index of the last
  // call belongs to the hit that is kept. Simple shapes carry no shape info and give -1, for which
  // ColliderOf falls back to a body's first collider.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  int childIndex = -1;

 private:
  uint32_t layerMask_;
  QueryTriggers triggers_;
};

}  // namespace

// With QueryState::Current, pending changes and moved transforms reach Bullet first; otherwise the
// test sees the state of the last sync. The query object lives on the stack and is not added to
// the world. A negative radius counts as zero.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers, QueryState state) {
  if (state == QueryState::Current) SyncTransforms();
  btSphereShape sphere(std::max(0.0f, radius));
  btCollisionObject query;
  query.setCollisionShape(&sphere);
  query.setWorldTransform(ToBullet(center, glm::quat(1, 0, 0, 0)));
  OverlapCollector collector(query, layerMask, triggers);
  bullet_->world.contactTest(&query, collector);
  // A member of a local object is not moved implicitly on return, so the move avoids copying the
  // list.
  return std::move(collector.found);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& rotation, uint32_t layerMask, QueryTriggers triggers) {
  SyncTransforms();
  // Negative half extents are mirrored to positive ones, and the rotation is normalised below, so
  // callers need not do either.
  btBoxShape box(ToBullet(glm::abs(halfExtents)));
  btCollisionObject query;
  query.setCollisionShape(&box);
  query.setWorldTransform(ToBullet(center, glm::normalize(rotation)));
  OverlapCollector collector(query, layerMask, triggers);
  bullet_->world.contactTest(&query, collector);
  return std::move(collector.found);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) {
  constexpr float LONGEST_RAY = 1e6f;  // an endless ray is cut here
  float length = glm::length(direction);
  // The direction may have any length except nearly zero. Writing the distance test as a negation
  // also turns away NaN, which fails every comparison.
  if (length < 1e-8f || !(maxDistance > 0)) return std::nullopt;
  float distance = std::isfinite(maxDistance) ? std::min(maxDistance, LONGEST_RAY) : LONGEST_RAY;
  SyncTransforms();
  btVector3 from = ToBullet(origin);
  // The direction is brought to unit length here. For direction (0, 0, 2) and maxDistance 10 the
  // ray ends 10 units along z, and a hit at fraction 0.25 is reported below at distance 2.5.
  btVector3 to = ToBullet(origin + direction / length * distance);
  NearestRayHit hit(from, to, layerMask, triggers);
  bullet_->world.rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  RaycastHit result;
  result.point = ToGlm(hit.m_hitPointWorld);
  result.normal = glm::normalize(ToGlm(hit.m_hitNormalWorld));
  result.distance = hit.m_closestHitFraction * distance;
  result.collider = ColliderOf(hit.m_collisionObject, hit.childIndex);
  return result;
}

}  // namespace engine
