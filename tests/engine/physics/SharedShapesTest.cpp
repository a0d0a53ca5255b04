#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SharedShapes.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

// A cube's corners plus its centre: the centre is no corner of the hull.
const std::vector<glm::vec3> CUBE_POINTS = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1},
                                            {1, -1, 1},   {-1, 1, 1},  {1, 1, 1},   {0, 0, 0}};

struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> first;
  std::function<void(GameObject&)> second;
  size_t shapesForBoth;  // distinct live shapes once both are built
  size_t keptForTheRun;  // of those, still alive once both colliders are gone
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

void AddBox(GameObject& o, glm::vec3 size) { o.AddComponent<BoxCollider>().SetSize(size); }
void AddSphere(GameObject& o, float radius) { o.AddComponent<SphereCollider>().SetRadius(radius); }
// Each case shifts the points its own way: an unscaled hull outlives its colliders, so one case's
// hull must not be found already built by the next.
void AddHull(GameObject& o, const glm::vec3& scale, float shift) {
  o.transform().SetLocalScale(scale);
  auto& hull = o.AddComponent<MeshCollider>();
  hull.SetConvex(true);
  std::vector<glm::vec3> points = CUBE_POINTS;
  for (glm::vec3& p : points) p += shift;
  hull.SetMesh(points, {});
}

class SharedShapesTest : public physics_test::PhysicsFixture, public testing::WithParamInterface<ShapeCase> {
 protected:
  GameObject& Build(const std::string& name, float x, const std::function<void(GameObject&)>& make) {
    auto& object = GameObject::Create(name);
    object.transform().SetPosition({x, 0, 0});
    make(object);
    world().SyncTransforms();
    return object;
  }
};

TEST_P(SharedShapesTest, EqualFormsShareOneShapeThatGoesWithItsLastColliderButUnscaledHullsStay) {
  const ShapeCase& c = GetParam();
  size_t before = SharedShapes::LiveCount();
  GameObject& first = Build("First", 0, c.first);
  GameObject& second = Build("Second", 10, c.second);
  EXPECT_EQ(SharedShapes::LiveCount() - before, c.shapesForBoth);
  GameObject::DestroyImmediate(&first);
  EXPECT_GT(SharedShapes::LiveCount(), before);
  GameObject::DestroyImmediate(&second);
  EXPECT_EQ(SharedShapes::LiveCount(), before + c.keptForTheRun);
}

// A hull is its own shape plus the unscaled hull that every scale of those points is made from; the
// unscaled one is kept for the run, since the next level brings the same obstacles back.
INSTANTIATE_TEST_SUITE_P(
    Forms, SharedShapesTest,
    testing::Values(ShapeCase{"EqualBoxes", [](GameObject& o) { AddBox(o, {1, 2, 3}); },
                              [](GameObject& o) { AddBox(o, {1, 2, 3}); }, 1, 0},
                    ShapeCase{"BoxesOfTwoSizes", [](GameObject& o) { AddBox(o, {1, 2, 3}); },
                              [](GameObject& o) { AddBox(o, {1, 2, 4}); }, 2, 0},
                    ShapeCase{"EqualSpheres", [](GameObject& o) { AddSphere(o, 0.5f); },
                              [](GameObject& o) { AddSphere(o, 0.5f); }, 1, 0},
                    ShapeCase{"SpheresOfTwoRadii", [](GameObject& o) { AddSphere(o, 0.5f); },
                              [](GameObject& o) { AddSphere(o, 0.6f); }, 2, 0},
                    ShapeCase{"EqualCapsules", [](GameObject& o) { o.AddComponent<CapsuleCollider>(); },
                              [](GameObject& o) { o.AddComponent<CapsuleCollider>(); }, 1, 0},
                    ShapeCase{"EqualHulls", [](GameObject& o) { AddHull(o, glm::vec3(1), 0.25f); },
                              [](GameObject& o) { AddHull(o, glm::vec3(1), 0.25f); }, 2, 1},
                    ShapeCase{"OneHullAtTwoScales", [](GameObject& o) { AddHull(o, glm::vec3(1), 0.5f); },
                              [](GameObject& o) { AddHull(o, {2, 1, 1}, 0.5f); }, 3, 1}));

using ShapeSharing = physics_test::PhysicsFixture;

TEST_F(ShapeSharing, ResizingOneOfTwoEqualBoxesLeavesTheOtherAsItWas) {
  auto& first = Box("First", {0, 0, 0}, glm::vec3(1));
  Box("Second", {0, 0, 5}, glm::vec3(1));
  world().SyncTransforms();
  first.GetComponent<BoxCollider>()->SetSize(glm::vec3(4));
  world().SyncTransforms();
  auto wide = world().Raycast({1.5f, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(wide);
  EXPECT_EQ(&wide->collider->gameObject(), &first);
  EXPECT_FALSE(world().Raycast({1.5f, 5, 5}, {0, -1, 0}, 10));
  EXPECT_TRUE(world().Raycast({0.4f, 5, 5}, {0, -1, 0}, 10));
}

TEST_F(ShapeSharing, AHullSharedAcrossScalesTakesEachObjectsScale) {
  auto& narrow = GameObject::Create("Narrow");
  AddHull(narrow, glm::vec3(1), 0);
  auto& wide = GameObject::Create("Wide");
  wide.transform().SetPosition({0, 0, 10});
  AddHull(wide, {3, 1, 1}, 0);
  world().SyncTransforms();
  EXPECT_FALSE(world().Raycast({2, 5, 0}, {0, -1, 0}, 10));
  auto hit = world().Raycast({2, 5, 10}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1, 0.05f);
}

}  // namespace
