/*
 * Checks how bodies move under fixed steps: falling, sleeping, being pushed by a kinematic body,
 * and stopping at a thin wall. Each test builds its scene with the fixture's helpers, runs a set
 * number of steps and reads the transforms afterwards. The thresholds therefore depend on the step
 * length of 0.02 s as well as on the speeds and sizes chosen here.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using engine::GameObject;
using engine::Rigidbody;
using physics_test::PhysicsFixture;

namespace {

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, MassZeroIsStillADynamicBodyThatFalls) {
  auto& ball = Sphere("ball", {0, 10, 0}, 0.5f);
  Body(ball, true).SetMass(0);
  Steps(25);
  // 25 steps are half a second, a fall of a little over 1.2 units from y = 10. A body treated as
  // static would still be at 10.
  EXPECT_LT(ball.transform().position().y, 9.0f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysPutUntilTouchedThenMoves) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& sleeper = Box("sleeper", {0, 0.5f, 0}, {1, 1, 1});
  auto& sleeperBody = Body(sleeper, true);
  // The box rests exactly on the ground, its underside at y = 0, so no overlap or gap gives it a
  // reason to move.
  sleeperBody.Sleep();
  Steps(50);
  EXPECT_TRUE(sleeperBody.IsSleeping());
  EXPECT_NEAR(sleeper.transform().position().x, 0.0f, 1e-6f);

  auto& hammer = Sphere("hammer", {-3, 0.5f, 0}, 0.5f);
  // The gap is 2 units, from the sphere's edge at -2.5 to the box's face at -0.5. At 10 units a
  // second it closes in about 10 of the 30 steps, and the rest are for the push.
  Body(hammer).SetVelocity({10, 0, 0});
  Steps(30);
  EXPECT_FALSE(sleeperBody.IsSleeping());
  EXPECT_GT(sleeper.transform().position().x, 0.2f);
}

TEST_F(RigidbodyTest, KinematicMovePushesADynamicBody) {
  auto& pusher = Box("pusher", {-2, 0, 0}, {1, 1, 1});
  auto& pusherBody = Body(pusher);
  pusherBody.SetKinematic(true);
  auto& crate = Box("crate", {0, 0, 0}, {1, 1, 1});
  Body(crate);
  for (int i = 1; i <= 50; ++i) {
    // Targets run from -1.95 to 0.5 with one step after each, so the pusher sweeps through the
    // space between instead of arriving in one jump.
    pusherBody.MovePosition({-2 + 0.05f * i, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-4f);
  // The pusher's front face ends at x = 1, so a crate pushed ahead of it has its centre near 1.5
  // or beyond; 0.9 is a loose bound.
  EXPECT_GT(crate.transform().position().x, 0.9f);
}

struct ContinuousCase {
  const char* name;
  engine::CollisionDetectionMode mode;
};
void PrintTo(const ContinuousCase& c, std::ostream* os) { *os << c.name; }

class ContinuousDetection : public PhysicsFixture, public ::testing::WithParamInterface<ContinuousCase> {};

TEST_P(ContinuousDetection, FastSphereDoesNotPassThroughAThinWall) {
  Box("wall", {0, 0, 0}, {4, 4, 0.1f});
  // The sphere covers 0.3 per step and the wall is 0.1 thick. From -1.03 it would be at -0.13
  // after three steps and at 0.17 after four, touching the wall at neither, so checks at step ends
  // alone miss it.
  auto& bullet = Sphere("bullet", {0, 0, -1.03f}, 0.05f);
  auto& body = Body(bullet);
  body.SetCollisionDetectionMode(GetParam().mode);
  body.SetVelocity({0, 0, 15});
  Steps(20);
  EXPECT_LT(bullet.transform().position().z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ContinuousDetection,
                         ::testing::Values(ContinuousCase{"Continuous", engine::CollisionDetectionMode::Continuous},
                                           ContinuousCase{"ContinuousDynamic",
                                                          engine::CollisionDetectionMode::ContinuousDynamic},
                                           ContinuousCase{"ContinuousSpeculative",
                                                          engine::CollisionDetectionMode::ContinuousSpeculative}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, DiscreteDetectionLetsTheSameSpherePassThrough) {
  // The control for the continuous cases: the setting is what stops the sphere.
  Box("wall", {0, 0, 0}, {4, 4, 0.1f});
  auto& bullet = Sphere("bullet", {0, 0, -1.03f}, 0.05f);
  Body(bullet).SetVelocity({0, 0, 15});
  Steps(20);
  // Unhindered, 20 steps cover 6 units and end near z = 4.97, far behind the wall.
  EXPECT_GT(bullet.transform().position().z, 0.0f);
}

}  // namespace
