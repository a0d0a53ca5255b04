// Cost of building the largest level into sleeping bodies: decoding, reading, making every
// obstacle from the level pool and settling the physics world, against liblzma decoding alone
// (DecodeLargestLevel in LevelReadBench.cpp) and against a floor: the same bodies made straight in
// Bullet with no scene objects (PlainBulletLevelBodies); the report to read is ours over the floor.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "bench/level/LargestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/host/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/level/LzmaAlone.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/track/RoundedCubeController.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/events/EventManager.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/time/GameTime.h"

namespace {

// A headless engine with physics, tweens, the event bus and the level pool of the real templates.
std::unique_ptr<engine::Engine> MakeGameEngine() {
  engine::EngineOptions options;
  options.headless = true;
  options.virtualFrameTime = 1.0 / 60.0;
  auto host = std::make_unique<engine::Engine>(options);
  engine::Log::SetStderrEnabled(false);
  engine::Paths::SetAssetDir(SOURCE_ASSET_DIR);
  // The component types are registered before the level pool prefab is loaded, because the prefab
  // is put together from them.
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  ReusableObject::RegisterType<ReusableObject>();
  engine::ComponentRegistry::Register<gameplay::RoundedCubeController>();
  gameplay::RegisterObstacleComponents();
  gameplay::RegisterTriggerComponents();
  gameplay::RegisterLevelPoolComponents();
  gameplay::RegisterCollectibleComponents();
  engine::PhysicsWorld::Install(*host, engine::PhysicsSettings::Load());
  engine::TweenManager::Install(*host);
  auto& managers = engine::GameObject::Create("Managers");
  managers.AddComponent<EventManager>();
  managers.AddComponent<GameTime>();
  engine::Prefab::Load("prefabs/obstacles/LevelPool.json")->Instantiate();
  // One frame runs here, so that first-frame work of the managers and the pool falls outside the
  // timed loops.
  host->RunFrames(1);
  return host;
}

// Its own function, so that a profiler can count just this (callgrind --toggle-collect).
[[gnu::noinline]] engine::GameObject* BuildSleepingLevel(const LargestLevel& level, engine::PhysicsWorld& world) {
  std::string error;
  auto decoded = gameplay::DecodeLzmaAlone(level.packed, error);
  engine::GameObject* root = gameplay::LevelUtils::Deserialize(*decoded, "largest level");
  root->SetActive(true);
  // Sleep is asked for before the sync below makes the Bullet bodies, and no step runs in between,
  // so nothing gets a chance to move.
  for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>()) body->Sleep();
  world.SyncTransforms();  // the Bullet bodies and shapes are made here
  return root;
}

void BuildLargestLevelIntoSleepingBodies(benchmark::State& state) {
  // The first call to Largest designs and packs the levels, which takes far longer than a build,
  // so it has to come before the loop.
  const LargestLevel& level = Largest();
  auto host = MakeGameEngine();
  engine::PhysicsWorld& world = *engine::PhysicsWorld::Find();
  size_t bodies = 0;
  for (auto _ : state) {
    engine::GameObject* root = BuildSleepingLevel(level, world);
    state.PauseTiming();
    // The count is read while the level still stands. Destroying it is untimed, but must happen in
    // each round, or the next level would be built into a world that still holds this one.
    bodies = world.bodyCount();
    engine::GameObject::DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["obstacles"] = static_cast<double>(level.obstacles);
  state.counters["bodies"] = static_cast<double>(bodies);
}
BENCHMARK(BuildLargestLevelIntoSleepingBodies)->Unit(benchmark::kMillisecond);


// The floor: what the level's bodies cost in Bullet alone. The leaf shapes are copied once from
// the built level and shared, as the game shares them; each round makes the compounds, the bodies
// at their poses, asleep, in the same groups, and adds them to a world of the same make.
class PlainBulletLevel {
 public:
  // Copies what it needs by value or into new shapes, so the built level may be destroyed once
  // this returns. It must still be in its world during the call. Afterwards the keys of leaves_
  // are old addresses that nothing follows.
  explicit PlainBulletLevel(btDiscreteDynamicsWorld& built) {
    const btCollisionObjectArray& objects = built.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      const btRigidBody* body = btRigidBody::upcast(objects[i]);
      // Upcast gives null for a collision object that is not a rigid body; the user index then
      // keeps just the bodies marked as scene bodies.
      if (!body || body->getUserIndex() != engine::PhysicsWorld::BODY_OBJECT) continue;
      Body copy;
      copy.pose = body->getWorldTransform();
      // Bullet keeps the inverse mass, with 0 for a body that forces cannot move: 0.5 gives back a
      // mass of 2, while 0 stays 0 instead of being divided by.
      copy.mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
      copy.inertia = body->getLocalInertia();
      // The filter group and mask sit on the broadphase proxy, which a body has only while it is
      // in a world.
      copy.group = body->getBroadphaseHandle()->m_collisionFilterGroup;
      copy.mask = body->getBroadphaseHandle()->m_collisionFilterMask;
      const btCollisionShape& shape = *body->getCollisionShape();
      if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // One level of nesting is taken apart: each child becomes a shared leaf shape with its
        // place inside the compound. Build puts them together again, so the cost of making
        // compounds is part of the floor.
        for (int c = 0; c < compound.getNumChildShapes(); ++c)
          copy.parts.push_back({Leaf(*compound.getChildShape(c)), compound.getChildTransform(c)});
      } else {
        copy.shape = Leaf(shape);
      }
      bodies_.push_back(std::move(copy));
    }
  }

  size_t bodyCount() const { return bodies_.size(); }

  // Appends to made_ and compounds_, so each call needs a TearDown before the next. Bullet keeps
  // plain pointers to the bodies and shapes; they are allocated one by one, so their addresses
  // hold when the vectors grow.
  void Build() {
    for (const Body& body : bodies_) {
      btCollisionShape* shape = body.shape;
      if (!body.parts.empty()) {
        // The first argument asks for a bounding-box tree over the children, the second reserves
        // room for all of them at once.
        auto& compound = compounds_.emplace_back(std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size())));
        for (const Part& part : body.parts) compound->addChildShape(part.local, part.shape);
        shape = compound.get();
      }
      btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, shape, body.inertia);
      // With no motion state, Bullet takes the starting pose from here; left out, the body would
      // start at the origin.
      info.m_startWorldTransform = body.pose;
      btRigidBody& made = *made_.emplace_back(std::make_unique<btRigidBody>(info));
      made.forceActivationState(ISLAND_SLEEPING);
      // Without the group and mask, Bullet would choose a filter of its own, depending on whether
      // the body is static.
      world_.addRigidBody(&made, body.group, body.mask);
    }
  }

  // The order matters: bodies leave the world before they are freed, and the compounds go last
  // because the bodies point to them. The leaf shapes stay for the next round.
  void TearDown() {
    for (auto& body : made_) world_.removeRigidBody(body.get());
    made_.clear();
    compounds_.clear();
  }

 private:
  // The shape is borrowed from leaves_, which owns it.
  struct Part {
    btCollisionShape* shape;
    btTransform local;
  };
  // The recipe for one body. A single shape is held in shape; for a compound, parts is filled and
  // shape stays null until Build makes a new compound.
  struct Body {
    btTransform pose;
    btScalar mass = 0;
    btVector3 inertia;
    int group = 0;
    int mask = 0;
    btCollisionShape* shape = nullptr;
    std::vector<Part> parts;
  };

  // Our copy of a shape of the built level, one per shape there.
  btCollisionShape* Leaf(const btCollisionShape& shape) {
    // Looking up a new shape adds a null entry, which the next line fills. Ten bodies sharing one
    // box in the built level therefore share one copy here.
    auto& copy = leaves_[&shape];
    if (!copy) copy = CopyShape(shape);
    return copy.get();
  }

  static std::unique_ptr<btCollisionShape> CopyShape(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        // The constructor expects half extents with the margin included and takes the margin off
        // itself, so the full value is passed.
        return std::make_unique<btBoxShape>(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      case SPHERE_SHAPE_PROXYTYPE:
        return std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
      case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // The height runs between the centres of the two caps, so the caps come on top: radius 0.5
        // and half height 0.5 give a height of 1 and a capsule 2 long.
        float radius = capsule.getRadius(), height = 2 * capsule.getHalfHeight();
        if (capsule.getUpAxis() == 0) return std::make_unique<btCapsuleShapeX>(radius, height);
        if (capsule.getUpAxis() == 2) return std::make_unique<btCapsuleShapeZ>(radius, height);
        return std::make_unique<btCapsuleShape>(radius, height);
      }
      case CONVEX_HULL_SHAPE_PROXYTYPE: {
        const auto& hull = static_cast<const btConvexHullShape&>(shape);
        // The constructor steps from point to point by the size of a btVector3, which is how the
        // source array is laid out, so the address of the first x is enough.
        return std::make_unique<btConvexHullShape>(&hull.getUnscaledPoints()[0].x(), hull.getNumPoints());
      }
      // A shape of another kind still gets its body, with an empty shape, so the number of bodies
      // is unchanged.
      default: return std::make_unique<btEmptyShape>();
    }
  }

  // The world points to the four objects above it and so is declared after them and destroyed
  // before them. The bodies in made_ are destroyed before the world, so TearDown has to run before
  // this object goes.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::map<const btCollisionShape*, std::unique_ptr<btCollisionShape>> leaves_;
  std::vector<Body> bodies_;
  std::vector<std::unique_ptr<btCompoundShape>> compounds_;
  std::vector<std::unique_ptr<btRigidBody>> made_;
};

void PlainBulletLevelBodies(benchmark::State& state) {
  auto host = MakeGameEngine();
  engine::PhysicsWorld& world = *engine::PhysicsWorld::Find();
  engine::GameObject* root = BuildSleepingLevel(Largest(), world);
  PlainBulletLevel plain(world.bullet());
  // The game's level served only as the pattern; it is gone before timing starts.
  engine::GameObject::DestroyImmediate(root);
  for (auto _ : state) {
    plain.Build();
    state.PauseTiming();
    plain.TearDown();
    state.ResumeTiming();
  }
  state.counters["bodies"] = static_cast<double>(plain.bodyCount());
}
BENCHMARK(PlainBulletLevelBodies)->Unit(benchmark::kMillisecond);

}  // namespace
