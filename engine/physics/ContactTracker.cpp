/*
 * Turns Bullet's contact callbacks into enter and exit events per pair of colliders. During a step
 * the callbacks only collect manifolds; EndStep then resolves them to colliders, counts the
 * manifolds of each pair and queues events. BeginStep and EndStep must bracket the step, and
 * BeginQuietRemoval and EndQuietRemoval bracket removals that should end contacts without events.
 */
#include "engine/physics/ContactTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Collision objects that are not rigid bodies count as standing still.
glm::vec3 LinearVelocity(const btCollisionObject* object) {
  const btRigidBody* body = btRigidBody::upcast(object);
  return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0);
}

}  // namespace

ContactTracker* ContactTracker::active_ = nullptr;

ContactTracker::~ContactTracker() {
  if (active_ == this) Uninstall();
}

// Bullet's callbacks are plain global pointers, so `active_` tells them which tracker to serve.
// Calls nest: a quiet removal inside a step raises the depth to 2, and only the outermost
// Uninstall restores the previous tracker.
void ContactTracker::Install() {
  if (depth_++ > 0) return;
  previousActive_ = active_;
  active_ = this;
  gContactStartedCallback = &StartedCallback;
  gContactEndedCallback = &EndedCallback;
}

void ContactTracker::Uninstall() {
  if (depth_ == 0 || --depth_ > 0) return;
  active_ = previousActive_;
  if (!active_) {
    gContactStartedCallback = nullptr;
    gContactEndedCallback = nullptr;
  }
}

void ContactTracker::BeginStep() { Install(); }

// Starts are handled before ends, so that a manifold emptied and refilled within one step can be
// taken off the ended set before it is finished.
void ContactTracker::EndStep() {
  for (const Started& started : started_) {
    if (startedLive_.erase(started.manifold) == 0) continue;  // lost its points again, or seen
    PairKey key;
    if (!ResolvePair(started.manifold, key)) continue;
    auto known = manifoldPairs_.find(started.manifold);
    if (known != manifoldPairs_.end()) {
      endedLive_.erase(started.manifold);
      if (known->second == key) continue;  // emptied and refilled: the contact goes on
      Finish(started.manifold);            // the address now serves another pair
    }
    Begin(started, key);
  }
  started_.clear();
  // The set decides, not the list: entries dropped from endedLive_ above or by Forget are skipped
  // here.
  for (btPersistentManifold* manifold : std::exchange(ended_, {}))
    if (endedLive_.erase(manifold) > 0) Finish(manifold);
  Uninstall();
}

void ContactTracker::BeginQuietRemoval() {
  Install();
  ++quietDepth_;
}

void ContactTracker::EndQuietRemoval() {
  --quietDepth_;
  Uninstall();
}

void ContactTracker::StartedCallback(btPersistentManifold* const& manifold) {
  if (active_) active_->OnStarted(manifold);
}

void ContactTracker::EndedCallback(btPersistentManifold* const& manifold) {
  if (active_) active_->OnEnded(manifold);
}

void ContactTracker::OnStarted(btPersistentManifold* manifold) {
  // Contacts Bullet merely predicts, during createPredictiveContacts, are no touches.
  if (speculative_) return;
  // The points may not be stored yet: the colliders are read once the step is over.
  if (startedLive_.insert(manifold).second)
    started_.push_back({manifold, LinearVelocity(manifold->getBody0()), LinearVelocity(manifold->getBody1())});
}

void ContactTracker::OnEnded(btPersistentManifold* manifold) {
  if (speculative_) return;
  // A contact that starts and ends within one step is dropped here and causes no event.
  startedLive_.erase(manifold);
  if (!manifoldPairs_.contains(manifold)) return;
  // Out of a step the manifold is going away for good; in a step it may be refilled.
  if (quietDepth_ > 0 || depth_ == 0) Finish(manifold);
  else if (endedLive_.insert(manifold).second) ended_.push_back(manifold);
}

// Ends one manifold's share of its pair. With two manifolds the count goes from 2 to 1 silently,
// and the second call reaches 0 and queues the exit. Solid pairs get no exit event, nor does
// anything during a quiet removal.
void ContactTracker::Finish(btPersistentManifold* manifold) {
  auto found = manifoldPairs_.find(manifold);
  if (found == manifoldPairs_.end()) return;
  PairKey key = found->second;
  manifoldPairs_.erase(found);
  auto count = pairCounts_.find(key);
  if (count == pairCounts_.end() || --count->second > 0) return;
  pairCounts_.erase(count);
  if (quietDepth_ > 0) return;
  auto* a = const_cast<Collider*>(key.first);
  auto* b = const_cast<Collider*>(key.second);
  if (a->isTrigger() || b->isTrigger()) events_.push_back({EventKind::TriggerExit, a, b});
}

// The first contact point's indices tell which part of a body was touched; -1 stands in when there
// are no points. `key` is written only on success.
bool ContactTracker::ResolvePair(btPersistentManifold* manifold, PairKey& key) const {
  int points = manifold->getNumContacts();
  int index0 = points > 0 ? manifold->getContactPoint(0).m_index0 : -1;
  int index1 = points > 0 ? manifold->getContactPoint(0).m_index1 : -1;
  const Collider* a = PhysicsWorld::ColliderOf(manifold->getBody0(), index0);
  const Collider* b = PhysicsWorld::ColliderOf(manifold->getBody1(), index1);
  if (!a || !b || a == b) return false;
  // One order per pair, so that all manifolds of a pair meet in the same count.
  key = std::less<const Collider*>()(b, a) ? PairKey{b, a} : PairKey{a, b};
  return true;
}

void ContactTracker::Begin(const Started& started, const PairKey& key) {
  btPersistentManifold* manifold = started.manifold;
  manifoldPairs_[manifold] = key;
  // Further manifolds of a pair already touching only raise the count.
  if (pairCounts_[key]++ > 0) return;

  Collider* first = const_cast<Collider*>(key.first);
  Collider* second = const_cast<Collider*>(key.second);
  // Keep Bullet's order (body 0 first) so velocities and normals line up.
  int index0 = manifold->getNumContacts() > 0 ? manifold->getContactPoint(0).m_index0 : -1;
  Collider* side0 = PhysicsWorld::ColliderOf(manifold->getBody0(), index0);
  Collider* side1 = side0 == first ? second : first;
  Event event{side0->isTrigger() || side1->isTrigger() ? EventKind::TriggerEnter : EventKind::CollisionEnter, side0,
              side1, started.velocity0, started.velocity1};
  if (event.kind == EventKind::CollisionEnter) {
    int points = manifold->getNumContacts();
    event.pointCount = std::min<size_t>(points, Collision::MAX_CONTACTS);
    for (size_t i = 0; i < event.pointCount; ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(static_cast<int>(i));
      // Halfway between the two surfaces, which differ by the separation.
      event.points[i].point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      event.points[i].normal = ToGlm(point.m_normalWorldOnB);
      event.points[i].separation = point.getDistance();
    }
  }
  events_.push_back(event);
}

void ContactTracker::Forget(const Collider& collider) {
  auto involves = [&](const PairKey& key) { return key.first == &collider || key.second == &collider; };
  // Must run before manifoldPairs_ is pruned, since it looks up each manifold's pair there.
  std::erase_if(endedLive_, [&](btPersistentManifold* manifold) {
    auto found = manifoldPairs_.find(manifold);
    return found != manifoldPairs_.end() && involves(found->second);
  });
  std::erase_if(manifoldPairs_, [&](const auto& entry) { return involves(entry.second); });
  std::erase_if(pairCounts_, [&](const auto& entry) { return involves(entry.first); });
  // Queued events naming the collider go too, so none is delivered for it later.
  std::erase_if(events_, [&](const Event& event) { return event.a.Get() == &collider || event.b.Get() == &collider; });
}

}  // namespace engine
