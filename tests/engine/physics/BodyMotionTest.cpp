/*
 * Checks how a Rigidbody moves and how its settings reach the Bullet world. Two clocks matter:
 * RunFrames advances frames of 1/60 s scaled by the time scale, while physics moves in fixed steps
 * of 0.02 s, which Steps runs directly. Time left over between steps is what interpolation shows.
 * The tests build objects with the fixture's Sphere, Box and Body helpers, set a state, run time
 * and compare the pose or velocity with a value worked out by hand.
 */
#include <gtest/gtest.h>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <cmath>

#include "engine/data/FieldReader.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::GameObject;
using engine::Rigidbody;
using physics_test::PhysicsFixture;

namespace {

class BodyMotionTest : public PhysicsFixture {};

TEST_F(BodyMotionTest, SlowMotionSlowsPhysics) {
  auto& ball = Sphere("ball", {0, 0, 0}, 0.5f);
  Body(ball).SetVelocity({1, 0, 0});
  RunFrames(60);  // one second of game time: 50 steps
  EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-3f);
  engine().clock().SetTimeScale(0.25f);
  RunFrames(60);  // a quarter second of game time
  // A quarter second is 12.5 steps, so whole steps cannot land on 1.25 exactly. The tolerance
  // allows for one step's travel of 0.02.
  EXPECT_NEAR(ball.transform().position().x, 1.25f, 0.021f);
}

TEST_F(BodyMotionTest, InterpolatedTransformTrailsThePhysicsPose) {
  auto& smooth = Sphere("smooth", {0, 0, 0}, 0.5f);
  auto& smoothBody = Body(smooth);
  smoothBody.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  smoothBody.SetVelocity({1, 0, 0});
  auto& plain = Sphere("plain", {0, 0, 5}, 0.5f);
  Body(plain).SetVelocity({1, 0, 0});
  engine().clock().SetTimeScale(0.5f);  // frames of 1/120 s of game time
  RunFrames(3);  // 0.025 s: one step, a quarter of the next one left over
  EXPECT_NEAR(plain.transform().position().x, 0.02f, 1e-5f);
  EXPECT_NEAR(smoothBody.position().x, 0.02f, 1e-5f);
  // The shown pose lies between the last two physics poses, 0 and 0.02. With a quarter of a step
  // left over it stands at 0.25 * 0.02 = 0.005.
  EXPECT_NEAR(smooth.transform().position().x, 0.005f, 1e-4f);
  RunFrames(1);  // 0.0333 s: no step in this frame, yet the shown pose moves on
  EXPECT_NEAR(smoothBody.position().x, 0.02f, 1e-5f);
  // 0.0333 s less the one step of 0.02 leaves 0.0133 s, two thirds of a step, and two thirds of
  // 0.02 is 0.0133.
  EXPECT_NEAR(smooth.transform().position().x, 0.01333f, 1e-4f);
}

// A transform set while an interpolated body moves is a teleport, whether or not the next frame steps.
struct TeleportCase {
  const char* name;
  int framesBefore;  // at half speed, frame 4 has no step and frame 5 has one
  bool nextFrameSteps;
};
// GoogleTest finds this by its name and argument types and prints the case by name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TeleportCase& c, std::ostream* os) { *os << c.name; }

class InterpolatedTeleport : public PhysicsFixture, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(InterpolatedTeleport, TheSetPoseWinsOverTheShownOne) {
  auto& ball = Sphere("ball", {0, 0, 0}, 0.5f);
  auto& body = Body(ball);
  body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  body.SetVelocity({10, 0, 0});
  engine().clock().SetTimeScale(0.5f);
  RunFrames(GetParam().framesBefore);
  // By now one step has moved the body to 10 * 0.02 = 0.2. This makes sure there is an old
  // position that a lost teleport would fall back to.
  ASSERT_GT(body.position().x, 0.1f);
  ball.transform().SetPosition({0, 0, -9});
  RunFrames(1);
  // The set pose has x = 0. If the next frame steps, the body moves on from there to 0.2; if not,
  // it must stay at 0.
  float stepped = GetParam().nextFrameSteps ? 10 * engine::Clock::FIXED_STEP : 0;
  EXPECT_NEAR(body.position().z, -9, 1e-5f);
  EXPECT_NEAR(body.position().x, stepped, 1e-4f);
  EXPECT_NEAR(ball.transform().position().z, -9, 1e-5f);
  // Only an upper bound is checked, as the shown pose may trail the body by part of a step.
  EXPECT_LE(ball.transform().position().x, stepped + 1e-4f);
  EXPECT_NEAR(body.velocity().x, 10, 1e-4f) << "the game, not the teleport, decides the velocity";
  // One more step shows that the teleport lasts: x grows by another 0.2 and z does not return to
  // 0.
  Steps(1);
  EXPECT_NEAR(body.position().x, stepped + 10 * engine::Clock::FIXED_STEP, 1e-4f);
  EXPECT_NEAR(body.position().z, -9, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Frames, InterpolatedTeleport,
                         ::testing::Values(TeleportCase{"BeforeAFrameWithoutAStep", 3, false},
                                           TeleportCase{"BeforeAFrameWithAStep", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
  const char* name;
  float drag;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class Drag : public PhysicsFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drag, ScalesVelocityByOneOverOnePlusDragTimesStepEachStep) {
  auto& ball = Sphere("ball", {0, 0, 0}, 0.5f);
  auto& body = Body(ball);
  body.SetDrag(GetParam().drag);
  body.SetAngularDrag(GetParam().drag);
  body.SetVelocity({10, 0, 0});
  body.SetAngularVelocity({0, 10, 0});
  Steps(50);
  // Drag 5 gives a factor of 1 / 1.1 per step, so 50 steps bring 10 down to about 0.085. Drag 0.5
  // gives 1 / 1.01 and leaves about 6.08. The fixed part of the tolerance keeps it from shrinking
  // too far for small speeds.
  float expected = 10.0f * std::pow(1.0f / (1.0f + 0.02f * GetParam().drag), 50.0f);
  EXPECT_NEAR(body.velocity().x, expected, expected * 0.01f + 1e-4f);
  EXPECT_NEAR(body.angularVelocity().y, expected, expected * 0.01f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Values, Drag,
                         ::testing::Values(DragCase{"None", 0}, DragCase{"Obstacle", 0.5f}, DragCase{"Strong", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyMotionTest, GravityCanBeSwitchedOff) {
  auto& floating = Sphere("floating", {0, 5, 0}, 0.5f);
  auto& body = Body(floating, true);
  Steps(10);
  EXPECT_LT(floating.transform().position().y, 5.0f);
  body.SetUseGravity(false);
  // Switching gravity off does not take away the speed gained so far, so the body would drift on
  // downwards without this.
  body.SetVelocity({0, 0, 0});
  float y = floating.transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(floating.transform().position().y, y);
}

TEST_F(BodyMotionTest, KinematicBodyIgnoresGravityAndRotatesWhereMoved) {
  auto& fan = Box("fan", {0, 2, 0}, {3, 0.2f, 0.2f});
  auto& body = Body(fan, true);
  body.SetKinematic(true);
  glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  body.MoveRotation(turned);
  Steps(5);
  // The body was made with gravity, so an unchanged height shows that being kinematic overrides
  // it.
  EXPECT_FLOAT_EQ(fan.transform().position().y, 2.0f);
  // The dot product of two unit quaternions is 1 when they are the same rotation.
  EXPECT_NEAR(glm::dot(fan.transform().rotation(), turned), 1.0f, 1e-4f);
}

struct ExplosionCase {
  const char* name;
  float distance;
  float expectedSpeed;
};
void PrintTo(const ExplosionCase& c, std::ostream* os) { *os << c.name; }

class Explosion : public PhysicsFixture, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosion, ImpulseFallsOffLinearlyToTheRadius) {
  auto& crate = Box("crate", {GetParam().distance, 0, 0}, {1, 1, 1});
  auto& body = Body(crate);
  body.SetMass(2);
  // At the centre the impulse of 20 would give a mass of 2 a speed of 10. This falls by distance /
  // 3, measured to the crate's centre: at 1.5 half is left, which gives 5. Measured to the near
  // face, the close case would give about 9.2 and not 7.5.
  body.AddExplosionForce(20, {0, 0, 0}, 3, 0, engine::ForceMode::Impulse);
  // No step runs before this, so the impulse must change the velocity at once.
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
  EXPECT_NEAR(glm::length(body.velocity()), GetParam().expectedSpeed, 1e-4f);
}

// The case beyond the radius guards the lower limit: the plain formula gives 1 - 4 / 3, which
// would pull the crate inwards.
INSTANTIATE_TEST_SUITE_P(Distances, Explosion,
                         ::testing::Values(ExplosionCase{"Close", 0.75f, 10 * 0.75f}, ExplosionCase{"Halfway", 1.5f, 5},
                                           ExplosionCase{"AtTheEdge", 3, 0}, ExplosionCase{"Beyond", 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyMotionTest, BodyFallsAsleepOnceSlowForTheSleepTime) {
  auto& ball = Sphere("ball", {0, 0, 0}, 0.5f);
  auto& body = Body(ball);
  body.SetVelocity({0.05f, 0, 0});  // below the speed of the default threshold (0.1)
  // 90 steps are 1.8 s, just short of the two seconds a slow body needs; 30 more make 2.4 s.
  Steps(90);
  EXPECT_FALSE(body.IsSleeping());
  Steps(30);  // past two seconds
  EXPECT_TRUE(body.IsSleeping());
}

TEST_F(BodyMotionTest, IgnoredLayerPairPassesThrough) {
  constexpr int GHOST = 9;
  world().SetLayerCollision(GHOST, 0, false);
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& ghost = Sphere("ghost", {0, 1, 0}, 0.5f, GHOST);
  Body(ghost, true);
  // Stays on the default layer as a control. It comes to rest at its radius above the ground's top
  // at y = 0, which shows that only the ghost's pair is ignored.
  auto& ball = Sphere("ball", {3, 1, 0}, 0.5f);
  Body(ball, true);
  Steps(60);
  EXPECT_LT(ghost.transform().position().y, -2.0f);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(BodyMotionTest, LayerChangedAtRunTimeTakesEffect) {
  constexpr int GHOST = 9;
  world().SetLayerCollision(GHOST, 0, false);
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& ball = Sphere("ball", {0, 0.5f, 0}, 0.5f);
  Body(ball, true);
  // Lets the ball rest on the ground first, so the layer change has to undo a contact that already
  // exists.
  Steps(10);
  ball.SetLayer(GHOST);
  Steps(40);
  EXPECT_LT(ball.transform().position().y, -1.0f);
}

TEST_F(BodyMotionTest, CapsuleStandsOnItsCap) {
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& pin = GameObject::Create("pin");
  pin.transform().SetPosition({0, 1.2f, 0});
  pin.AddComponent<engine::CapsuleCollider>();  // radius 0.5, height 2, upright
  // An upright capsule balances on a single point, and the strong angular drag keeps it from
  // tipping over during the test. Its centre then rests at half the height, 1.0.
  Body(pin, true).SetAngularDrag(100);
  Steps(60);
  EXPECT_NEAR(pin.transform().position().y, 1.0f, 0.05f);
}

TEST_F(BodyMotionTest, ConvexHullRestsOnATriangleMeshFloor) {
  const std::vector<glm::vec3> floor{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that their normals point up by the right-hand rule, towards the
  // falling rock.
  const std::vector<uint32_t> floorTriangles{0, 2, 1, 0, 3, 2};
  auto& ground = GameObject::Create("ground");
  ground.AddComponent<engine::MeshCollider>().SetMesh(floor, floorTriangles);

  std::vector<glm::vec3> corners;
  // The three low bits of i choose the sign on x, y and z: i = 5 gives (0.5, -0.5, 0.5). The eight
  // values make the corners of a unit cube.
  for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  auto& rock = GameObject::Create("rock");
  rock.transform().SetPosition({0, 2, 0});
  auto& hull = rock.AddComponent<engine::MeshCollider>();
  hull.SetConvex(true);
  // A convex hull is built from the points alone, so the triangle list may be empty.
  hull.SetMesh(corners, {});
  Body(rock, true);
  Steps(100);
  EXPECT_NEAR(rock.transform().position().y, 0.5f, 0.06f);
}

TEST_F(BodyMotionTest, MeshWithIndicesOutOfRangeIsRejectedWithAnError) {
  auto& object = GameObject::Create("broken");
  auto& mesh = object.AddComponent<engine::MeshCollider>();
  const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Index 7 lies past the three points. The whole mesh is refused with a single error, and no
  // shape reaches the world.
  mesh.SetMesh(points, std::vector<uint32_t>{0, 1, 7});
  EXPECT_FALSE(mesh.HasMesh());
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(world().OverlapSphere({0, 0, 0}, 2).empty());
}

TEST_F(BodyMotionTest, DestroyingComponentsFreesTheirBulletObjects) {
  auto& ball = Sphere("ball", {0, 0, 0}, 0.5f);
  Body(ball);
  auto& zone = Box("zone", {3, 0, 0}, {1, 1, 1});
  zone.GetComponent<engine::Collider>()->SetTrigger(true);
  world().SyncTransforms();
  EXPECT_EQ(world().bullet().getNumCollisionObjects(), 2);
  GameObject::DestroyImmediate(ball.GetComponent<Rigidbody>());
  world().SyncTransforms();
  EXPECT_EQ(world().bullet().getNumCollisionObjects(), 2);  // the sphere stays, now static
  GameObject::DestroyImmediate(&ball);
  GameObject::DestroyImmediate(&zone);
  // Destroying the objects takes them out of Bullet at once; no SyncTransforms is needed before
  // this count.
  EXPECT_EQ(world().bullet().getNumCollisionObjects(), 0);
  EXPECT_EQ(world().colliderCount(), 0u);
}

TEST_F(BodyMotionTest, BodyReadsItsFieldsFromData) {
  auto& object = Sphere("ball", {0, 0, 0}, 0.5f);
  auto& body = object.AddComponent<Rigidbody>();
  // The two modes are stored as numbers: 3 must read as ContinuousSpeculative and 1 as
  // Interpolate.
  nlohmann::json data = {{"mass", 3.0}, {"drag", 0.5}, {"useGravity", false}, {"isKinematic", true},
                         {"collisionDetectionMode", 3}, {"interpolation", 1}};
  engine::FieldReader fields(data, "ball");
  body.ReadFields(fields);
  EXPECT_EQ(body.mass(), 3.0f);
  EXPECT_EQ(body.drag(), 0.5f);
  EXPECT_FALSE(body.useGravity());
  EXPECT_TRUE(body.isKinematic());
  EXPECT_EQ(body.collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousSpeculative);
  EXPECT_EQ(body.interpolation(), engine::RigidbodyInterpolation::Interpolate);
}

}  // namespace

namespace {

class SolverIterationsTest : public PhysicsFixture {};

// Bullet keeps one iteration count for the whole world, so the most demanding body decides it. The
// count must be worked out again when that body goes, falling from 20 to 4 here.
TEST_F(SolverIterationsTest, WorldSolvesWithTheHighestCountOfItsBodies) {
  auto& light = Sphere("light", {0, 0, 0}, 0.5f);
  Body(light).SetSolverIterations(4);
  auto& detailed = Sphere("detailed", {3, 0, 0}, 0.5f);
  auto& detailedBody = Body(detailed);
  detailedBody.SetSolverIterations(20);
  Steps(1);
  EXPECT_EQ(world().bullet().getSolverInfo().m_numIterations, 20);
  GameObject::DestroyImmediate(&detailed);
  Steps(1);
  EXPECT_EQ(world().bullet().getSolverInfo().m_numIterations, 4);
}

TEST_F(SolverIterationsTest, ForceAtAnOffsetPointAlsoTurnsTheBody) {
  auto& plank = Box("plank", {0, 0, 0}, {4, 0.2f, 1});
  auto& body = Body(plank);
  body.AddForceAtPosition({0, 10, 0}, {2, 0, 0}, engine::ForceMode::Impulse);
  // The offset takes nothing from the straight motion: the centre gains the full 10, as if it had
  // been hit in the middle.
  EXPECT_NEAR(body.velocity().y, 10.0f, 1e-4f);
  EXPECT_GT(body.angularVelocity().z, 1.0f);  // lifting the right end turns it about +z
}

}  // namespace
