#pragma once
// The Bullet objects behind a PhysicsWorld; shared by the world's source files only.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

template <class T>
void EraseOnce(std::vector<T*>& list, T* item) {
  auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

// Bullet's world, with its speculative contacts marked so the tracker can ignore them.
class TrackedDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  TrackedDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                       btCollisionConfiguration* configuration, ContactTracker& tracker)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), tracker_(tracker) {}

 protected:
  void createPredictiveContacts(btScalar timeStep) override {
    tracker_.SetSpeculative(true);
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    tracker_.SetSpeculative(false);
  }

 private:
  ContactTracker& tracker_;
};

// Decides which pairs Bullet looks at: the layer matrix (through the proxies' group and mask),
// never two parts of one body, and for two solid colliders at least one dynamic body.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct PhysicsWorld::Bullet {
  explicit Bullet(ContactTracker& tracker)
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration, tracker) {}

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  TrackedDynamicsWorld world;
  PairFilter filter;
};

}  // namespace engine
