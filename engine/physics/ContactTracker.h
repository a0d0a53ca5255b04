#pragma once
// Turns Bullet's contact manifolds into enter and exit events between colliders.
//
// Bullet reports a manifold's first point and the loss of its last through two global callbacks;
// they are installed only while this world steps or removes objects, so another Bullet world in
// the process is never disturbed. A collider pair may own several manifolds (one per compound
// child), so pairs are counted. Some of Bullet's algorithms empty and refill their manifold every
// step, so a manifold that loses its points during a step only counts as ended if it has not got
// new ones by the end of that step. Speculative manifolds of continuous detection are not contacts.
// Events are only collected here; the world delivers them after the step, when Bullet is idle.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collision.h"
#include "engine/scene/Handle.h"

class btPersistentManifold;

namespace engine {

class Collider;

class ContactTracker {
 public:
  enum class EventKind { CollisionEnter, TriggerEnter, TriggerExit };

  struct Event {
    EventKind kind;
    Handle<Collider> a;
    Handle<Collider> b;
    glm::vec3 velocityA{0};  // linear velocities just before the step solved the contact
    glm::vec3 velocityB{0};
    std::array<ContactPoint, Collision::MAX_CONTACTS> points{};  // normals point from b to a
    size_t pointCount = 0;
  };

  ContactTracker() = default;
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  // Brackets a step; EndStep turns the manifolds that got their first point into events.
  void BeginStep();
  void EndStep();
  // Brackets removals and shape changes: manifolds that go away end their pairs without events.
  void BeginQuietRemoval();
  void EndQuietRemoval();
  // Brackets Bullet's speculative contacts, which are ignored.
  void SetSpeculative(bool speculative) { speculative_ = speculative; }

  // Forgets every pair of a collider that is leaving.
  void Forget(const Collider& collider);
  std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }

 private:
  struct Started {
    btPersistentManifold* manifold;
    glm::vec3 velocity0;
    glm::vec3 velocity1;
  };
  using PairKey = std::pair<const Collider*, const Collider*>;
  struct PairHash {
    size_t operator()(const PairKey& key) const {
      return std::hash<const void*>()(key.first) * 31 ^ std::hash<const void*>()(key.second);
    }
  };

  void Install();
  void Uninstall();
  void OnStarted(btPersistentManifold* manifold);
  void OnEnded(btPersistentManifold* manifold);
  bool ResolvePair(btPersistentManifold* manifold, PairKey& key) const;
  void Begin(const Started& started, const PairKey& key);
  void Finish(btPersistentManifold* manifold);
  static void StartedCallback(btPersistentManifold* const& manifold);
  static void EndedCallback(btPersistentManifold* const& manifold);

  static ContactTracker* active_;
  ContactTracker* previousActive_ = nullptr;
  int depth_ = 0;
  int quietDepth_ = 0;
  bool speculative_ = false;
  // In order of arrival, so events come in the same order every run; the sets say which still count.
  std::vector<Started> started_;
  std::unordered_set<btPersistentManifold*> startedLive_;
  std::vector<btPersistentManifold*> ended_;  // lost their points during this step
  std::unordered_set<btPersistentManifold*> endedLive_;
  std::unordered_map<btPersistentManifold*, PairKey> manifoldPairs_;
  std::unordered_map<PairKey, int, PairHash> pairCounts_;
  std::vector<Event> events_;
};

}  // namespace engine
