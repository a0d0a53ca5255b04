/*
 * Checks overlap and ray queries against the physics world: what they find for a given layer mask,
 * trigger choice, world state and body setting. Names turns an overlap result into sorted object
 * names, so tests compare what was found and not the order it was found in. The masked overlap
 * cases put one small scene through a sphere query and a box query with the same expected names.
 * Only the test about the last step advances the world, since plain queries see new and moved
 * colliders at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

using engine::Collider;
using engine::GameObject;
using physics_test::PhysicsFixture;

namespace {

constexpr int TRACK = 8;
constexpr int OBSTACLE_A = 11;
constexpr int OBSTACLE_B = 12;

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->gameObject().name());
  // Expected lists must therefore be in alphabetical order. Duplicates are kept, so a collider
  // returned twice fails the comparison.
  std::sort(names.begin(), names.end());
  return names;
}

struct MaskCase {
  const char* name;
  uint32_t mask;
  std::vector<std::string> expected;
};
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class LayerMaskedOverlap : public PhysicsFixture, public ::testing::WithParamInterface<MaskCase> {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    // The top face lies at y = 0, the centre at -0.5 plus half the height of 1, so the other
    // objects stand on or above it and the queries have to dip below 0 to find it.
    Box("track", {0, -0.5f, 0}, {10, 1, 10}, TRACK);
    Box("first", {0.5f, 0.5f, 0}, {1, 1, 1}, OBSTACLE_A);
    Sphere("second", {-0.5f, 0.5f, 0}, 0.5f, OBSTACLE_B);
    auto& dynamic = Box("dynamic", {0, 0.5f, 0.6f}, {0.5f, 0.5f, 0.5f}, OBSTACLE_B);
    // The one object here with a body, so the cases cover bodies as well as colliders without one.
    Body(dynamic);
  }
};

TEST_P(LayerMaskedOverlap, SphereSeesOnlyTheMaskedLayers) {
  EXPECT_EQ(Names(world().OverlapSphere({0, 0.5f, 0}, 1.0f, GetParam().mask)), GetParam().expected);
}

TEST_P(LayerMaskedOverlap, BoxSeesOnlyTheMaskedLayers) {
  // The second argument holds half sizes: 0.6 reaches from y = 0.5 down to -0.1, just into the
  // track. Taken as a full height it would end at 0.2 and miss it.
  EXPECT_EQ(Names(world().OverlapBox({0, 0.5f, 0}, {1, 0.6f, 1}, glm::quat(1, 0, 0, 0), GetParam().mask)),
            GetParam().expected);
}

// 0x3800 sets bits 11, 12 and 13. Nothing in the scene is on layer 13, so the result equals that
// of the two obstacle layers.
INSTANTIATE_TEST_SUITE_P(
    Masks, LayerMaskedOverlap,
    ::testing::Values(MaskCase{"Everything", engine::PhysicsWorld::ALL_LAYERS, {"dynamic", "first", "second", "track"}},
                      MaskCase{"FirstObstacles", 1u << OBSTACLE_A, {"first"}},
                      MaskCase{"BothObstacles", (1u << OBSTACLE_A) | (1u << OBSTACLE_B), {"dynamic", "first", "second"}},
                      MaskCase{"GemTestLayers", 0x3800, {"dynamic", "first", "second"}},
                      MaskCase{"Nothing", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class QueryTest : public PhysicsFixture {};

TEST_F(QueryTest, QuerySeesAColliderPlacedInTheSameFrame) {
  auto& gem = Sphere("gem", {0, 0, 0}, 0.5f);
  EXPECT_EQ(Names(world().OverlapBox({0, 1, 0}, {1, 1, 1})), std::vector<std::string>{"gem"});
  gem.transform().SetPosition({20, 0, 0});
  // No step lies between the move and this query, so the query itself has to pick up the new
  // position.
  EXPECT_TRUE(world().OverlapBox({0, 1, 0}, {1, 1, 1}).empty());
  EXPECT_EQ(Names(world().OverlapSphere({20, 0, 0}, 0.1f)), std::vector<std::string>{"gem"});
}

// An observer between steps (the autoplayer) must leave the simulation as it would have been.
TEST_F(QueryTest, ALastStepQuerySeesTheWorldAsSteppedAndPushesNothing) {
  auto& gem = Sphere("gem", {0, 0, 0}, 0.5f);
  Steps(1);
  // Moved after the step, so the transform and the stepped world now disagree.
  gem.transform().SetPosition({20, 0, 0});
  auto lastStep = [&](glm::vec3 at) {
    return Names(world().OverlapSphere(at, 0.1f, engine::PhysicsWorld::ALL_LAYERS, engine::QueryTriggers::Include,
                                       engine::QueryState::LastStep));
  };
  EXPECT_EQ(lastStep({0, 0, 0}), std::vector<std::string>{"gem"});
  // This would find the gem if the query before it had pushed the move into the world.
  EXPECT_TRUE(lastStep({20, 0, 0}).empty());
  // A default query does push the move, so it has to come last.
  EXPECT_EQ(Names(world().OverlapSphere({20, 0, 0}, 0.1f)), std::vector<std::string>{"gem"});
}

TEST_F(QueryTest, TriggersCanBeLeftOutOfQueries) {
  Sphere("pull", {0, 0, 0}, 2.0f).GetComponent<Collider>()->SetTrigger(true);
  Sphere("solid", {1, 0, 0}, 0.5f);
  // The solid sphere spans x from 0.5 to 1.5 and reaches into the query sphere, so only the
  // trigger choice separates the two results.
  EXPECT_EQ(Names(world().OverlapSphere({0, 0, 0}, 1.0f)), (std::vector<std::string>{"pull", "solid"}));
  EXPECT_EQ(Names(world().OverlapSphere({0, 0, 0}, 1.0f, engine::PhysicsWorld::ALL_LAYERS, engine::QueryTriggers::Ignore)),
            std::vector<std::string>{"solid"});
}

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
  Box("near", {0, 0, 3}, {1, 1, 1}, OBSTACLE_A);
  Box("far", {0, 0, 6}, {1, 1, 1}, OBSTACLE_B);
  auto hit = world().Raycast({0, 0, 0}, {0, 0, 2}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "near");
  // The near face is at z = 3 - 0.5 = 2.5. The direction passed in has length 2, so this also
  // shows that distance is in world units and not in multiples of the direction, which would give
  // 1.25.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

  auto masked = world().Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << OBSTACLE_B);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider->gameObject().name(), "far");
  // A reach of 2.0 ends before the near face at 2.5.
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, 2.0f));
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 0}, 100));  // no direction
}

TEST_F(QueryTest, ABodyThatDetectsNoCollisionsIsNotFound) {
  auto& ghost = Sphere("ghost", {0, 0, 0}, 0.5f);
  Body(ghost).SetDetectCollisions(false);
  EXPECT_TRUE(world().OverlapSphere({0, 0, 0}, 1.0f).empty());
}

}  // namespace
