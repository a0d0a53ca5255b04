// Every obstacle template against the sizes the level tool designs with, and its collider against
// what it draws.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/triggers/ColliderTrigger.h"
#include "kernel/utils/QMath.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"
#include "tools/levelgen/core/ShapeCatalogue.h"

using engine::GameObject;
using gameplay::LevelPool;
using gameplay::ObstacleType;

namespace {

// One type per template: the kinds that share a template are the same shape.
std::vector<int> OneTypePerTemplate() {
  std::vector<int> types;
  for (int t = 0; t < gameplay::NAMED_OBSTACLE_TYPE_COUNT; ++t) {
    auto type = static_cast<ObstacleType>(t);
    if (LevelPool::TemplateFieldOf(type) == static_cast<size_t>(t) || type == ObstacleType::TRIGGER ||
        t >= static_cast<int>(ObstacleType::COMPLEX_FAN))
      types.push_back(t);
  }
  return types;
}

class ObstacleTemplate : public gameplay_test::LevelFixture, public ::testing::WithParamInterface<int> {
 protected:
  GameObject& Make() {
    GameObject* obstacle = pool().GetObstacle(static_cast<ObstacleType>(GetParam()), nullptr);
    EXPECT_NE(obstacle, nullptr);
    return *obstacle;
  }

  // How far the collider reaches along `axis` (±1 on one axis): the nearest hit of a grid of rays
  // cast inwards over the face of the drawn box on that side.
  float ColliderReach(const engine::Bounds& drawn, int axis, float side) {
    int u = (axis + 1) % 3, v = (axis + 2) % 3;
    constexpr int GRID = 15;
    float best = -1e9f;
    for (int i = 0; i <= GRID; ++i) {
      for (int j = 0; j <= GRID; ++j) {
        glm::vec3 origin = drawn.center;
        origin[u] = drawn.min()[u] + drawn.size()[u] * float(i) / GRID;
        origin[v] = drawn.min()[v] + drawn.size()[v] * float(j) / GRID;
        origin[axis] = drawn.center[axis] + side * (drawn.extents[axis] + 2);
        glm::vec3 direction(0);
        direction[axis] = -side;
        auto hit = world().Raycast(origin, direction, drawn.size()[axis] + 4);
        if (hit) best = std::max(best, side * (hit->point[axis] - drawn.center[axis]));
      }
    }
    return best;
  }
};

TEST_P(ObstacleTemplate, IsDrawnAtTheSizeTheLevelsAreDesignedWith) {
  GameObject& obstacle = Make();
  const levelgen::ShapeExtent& extent = levelgen::ExtentOf(static_cast<ObstacleType>(GetParam()));
  engine::Bounds drawn = Utils::QMath::GetBounds(obstacle, true);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(drawn.extents[axis], extent.halfExtents[axis], 1e-3f) << "axis " << axis;
    EXPECT_NEAR(drawn.center[axis], extent.center[axis], 1e-3f) << "axis " << axis;
  }
}

TEST_P(ObstacleTemplate, CarriesABodyAndAnObstacleController) {
  GameObject& obstacle = Make();
  EXPECT_NE(obstacle.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_NE(obstacle.GetComponent<gameplay::ObstacleController>(), nullptr);
  bool trigger = GetParam() == static_cast<int>(ObstacleType::TRIGGER);
  EXPECT_EQ(obstacle.GetComponent<gameplay::ColliderTrigger>() != nullptr, trigger);
  bool anySolid = false, anyTrigger = false;
  for (engine::Collider* collider : obstacle.GetComponentsInChildren<engine::Collider>(true))
    (collider->isTrigger() ? anyTrigger : anySolid) = true;
  EXPECT_EQ(anySolid, !trigger);
  EXPECT_EQ(anyTrigger, trigger);
}

TEST_P(ObstacleTemplate, ItsColliderFitsWhatItDraws) {
  GameObject& obstacle = Make();
  engine::Bounds drawn = Utils::QMath::GetBounds(obstacle, true);
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      float reach = ColliderReach(drawn, axis, side);
      // Coarse hulls and boxes standing in for round parts sit a little inside the drawn surface,
      // and rays meet a hull without its collision margin (0.04).
      EXPECT_NEAR(reach, drawn.extents[axis], 0.1f * drawn.extents[axis] + 0.05f)
          << "axis " << axis << " side " << side;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, ObstacleTemplate, ::testing::ValuesIn(OneTypePerTemplate()),
                         [](const auto& info) {
                           return std::string(LevelPool::OBSTACLE_TEMPLATE_FIELDS[LevelPool::TemplateFieldOf(
                               static_cast<ObstacleType>(info.param))]);
                         });

}  // namespace
