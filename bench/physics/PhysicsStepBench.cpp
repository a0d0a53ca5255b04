// The same scenes stepped through our physics layer and through plain Bullet calls, side by side:
// 1,000 sleeping boxes with 50 awake ones, and 500 tumbling boxes. Each run builds a scene
// (untimed) and times 100 fixed steps; "step" is the time of one step.

#include <benchmark/benchmark.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/host/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr int STEPS = 100;
constexpr float STEP = engine::Clock::FIXED_STEP;
constexpr float SLEEP_SPEED = 0.1f;  // what the layer derives from its default sleep threshold
constexpr int SOLVER_ITERATIONS = 10;

struct BoxSpec {
  glm::vec3 position;
  glm::vec3 spin;  // angular velocity, radians per second
  bool asleep;
  bool neverSleeps;
};

// Boxes resting in a grid on the ground and put to sleep, plus awake ones resting in a pile.
std::vector<BoxSpec> RestingScene() {
  std::vector<BoxSpec> boxes;
  for (int i = 0; i < 1000; ++i) boxes.push_back({{(i % 40) * 1.5f - 30, 0.5f, (i / 40) * 1.5f - 20}, {}, true, false});
  for (int i = 0; i < 50; ++i) boxes.push_back({{(i % 5) * 1.1f + 40, 0.5f + (i / 5) * 1.05f, 0}, {}, false, true});
  return boxes;
}

// Boxes dropped in a loose pile with a spin each, so they tumble over one another.
std::vector<BoxSpec> TumblingScene() {
  std::vector<BoxSpec> boxes;
  for (int i = 0; i < 500; ++i) {
    glm::vec3 position{(i % 10) * 1.2f - 6, 1 + (i / 100) * 1.3f, ((i / 10) % 10) * 1.2f - 6};
    glm::vec3 spin{std::sin(i * 1.3f) * 3, std::cos(i * 0.7f) * 3, std::sin(i * 2.1f) * 3};
    boxes.push_back({position, spin, false, false});
  }
  return boxes;
}

// ---- Through our layer ----

class LayerScene {
 public:
  explicit LayerScene(const std::vector<BoxSpec>& boxes) {
    engine::EngineOptions options;
    options.headless = true;
    options.virtualFrameTime = 1.0 / 60.0;
    engine_ = std::make_unique<engine::Engine>(options);
    world_ = &engine::PhysicsWorld::Install(*engine_, {});
    auto& ground = engine::GameObject::Create("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
    for (const BoxSpec& spec : boxes) {
      auto& box = engine::GameObject::Create("box");
      box.transform().SetPosition(spec.position);
      box.AddComponent<engine::BoxCollider>();
      auto& body = box.AddComponent<engine::Rigidbody>();
      if (spec.neverSleeps) body.SetSleepThreshold(0);
      body.SetAngularVelocity(spec.spin);
      if (spec.asleep) body.Sleep();
    }
    world_->SyncTransforms();
  }
  void Step() { world_->Step(STEP); }

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::PhysicsWorld* world_ = nullptr;
};

// ---- Through plain Bullet, set up as the layer sets Bullet up ----

class PlainScene {
 public:
  explicit PlainScene(const std::vector<BoxSpec>& boxes)
      : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
        groundShape_(btVector3(100, 0.5f, 100)), boxShape_(btVector3(0.5f, 0.5f, 0.5f)) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    world_.setForceUpdateAllAabbs(false);
    world_.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    AddBody(0, btVector3(0, -0.5f, 0), groundShape_);
    // The layer's default angular drag of 0.05, as Bullet damping at the fixed step.
    float angularDamping = 1.0f - std::pow(1.0f + STEP * 0.05f, -1.0f / STEP);
    for (const BoxSpec& spec : boxes) {
      btRigidBody& body = AddBody(1, btVector3(spec.position.x, spec.position.y, spec.position.z), boxShape_);
      body.setDamping(0, angularDamping);
      body.setSleepingThresholds(spec.neverSleeps ? 0 : SLEEP_SPEED, spec.neverSleeps ? 0 : SLEEP_SPEED);
      body.setAngularVelocity(btVector3(spec.spin.x, spec.spin.y, spec.spin.z));
      if (spec.asleep) body.forceActivationState(ISLAND_SLEEPING);
    }
  }
  ~PlainScene() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }
  void Step() { world_.stepSimulation(STEP, 0, STEP); }

 private:
  btRigidBody& AddBody(float mass, const btVector3& position, btCollisionShape& shape) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(position);
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(bodies_.back().get());
    return *bodies_.back();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btBoxShape groundShape_;
  btBoxShape boxShape_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

template <class Scene>
void RunSteps(benchmark::State& state, std::vector<BoxSpec> (*makeScene)()) {
  std::vector<BoxSpec> boxes = makeScene();
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>(boxes);
    state.ResumeTiming();
    for (int i = 0; i < STEPS; ++i) scene->Step();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  // Seconds per step, printed with an SI prefix (u for microseconds).
  state.counters["step"] = benchmark::Counter(static_cast<double>(STEPS), benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
}

void BM_Resting_Layer(benchmark::State& state) { RunSteps<LayerScene>(state, RestingScene); }
void BM_Resting_PlainBullet(benchmark::State& state) { RunSteps<PlainScene>(state, RestingScene); }
void BM_Tumbling_Layer(benchmark::State& state) { RunSteps<LayerScene>(state, TumblingScene); }
void BM_Tumbling_PlainBullet(benchmark::State& state) { RunSteps<PlainScene>(state, TumblingScene); }

}  // namespace

BENCHMARK(BM_Resting_PlainBullet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Resting_Layer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Tumbling_PlainBullet)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Tumbling_Layer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
