/*
 * Checks which template the pool picks for an obstacle type, what it hands out, and what it
 * reports when a template is missing. The type table is read through static members and needs no
 * engine. The other tests use the pool that LevelFixture instantiates from the real prefab for
 * each test, so a test may clear a template on it. Obstacles are made new for each request, while
 * gems come from a prewarmed queue to which Recycle returns them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"

using engine::GameObject;
using gameplay::LevelPool;
using gameplay::ObstacleType;

namespace {

struct TemplateCase {
  const char* name;
  // A plain int, so that values without a named enumerator, such as 45 or 127, can be listed too.
  int typeValue;
  const char* field;
};
// GoogleTest finds this by its name and signature and prints the case's name in place of its raw
// bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class TemplateOfType : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateOfType, FollowsTheTypeTable) {
  const TemplateCase& c = GetParam();
  EXPECT_EQ(LevelPool::OBSTACLE_TEMPLATE_FIELDS[LevelPool::TemplateFieldOf(static_cast<ObstacleType>(c.typeValue))],
            c.field);
}

// Types 38 to 40 borrow the template of a plain kind, and those from 45 up to 127 fall back to the
// small sphere; the cases sit on both sides of the step from 44 to 45.
INSTANTIATE_TEST_SUITE_P(
    Types, TemplateOfType,
    ::testing::Values(TemplateCase{"BigSphere", 0, "primitiveBigSphere"}, TemplateCase{"SmallSphere", 5, "primitiveSmallSphere"},
                      TemplateCase{"IncompleteCylinder", 16, "complexIncompleteCylinder"},
                      TemplateCase{"Rook", 36, "chessRook"}, TemplateCase{"Trigger", 37, "trigger"},
                      TemplateCase{"StartAwakeSphere", 38, "primitiveMediumSphere"},
                      TemplateCase{"OutOfViewSphere", 39, "primitiveMediumSphere"},
                      TemplateCase{"FadedCube", 40, "primitiveCube"}, TemplateCase{"Fan", 41, "complexFan"},
                      TemplateCase{"Pendulum3", 44, "complexPendulum3"}, TemplateCase{"FirstUnnamed", 45, "primitiveSmallSphere"},
                      TemplateCase{"Hundred", 100, "primitiveSmallSphere"}, TemplateCase{"Last", 127, "primitiveSmallSphere"}),
    [](const auto& info) { return std::string(info.param.name); });

class LevelPoolTest : public gameplay_test::LevelFixture {};

TEST_F(LevelPoolTest, EveryTemplateAndBothMaterialsAreLoaded) {
  for (size_t i = 0; i < LevelPool::OBSTACLE_TEMPLATE_FIELDS.size(); ++i)
    EXPECT_TRUE(pool().obstacleTemplates[i]) << LevelPool::OBSTACLE_TEMPLATE_FIELDS[i];
  EXPECT_TRUE(pool().gemTemplate);
  ASSERT_TRUE(pool().GetFirstMaterial() && pool().GetSecondMaterial());
  EXPECT_NE(pool().GetFirstMaterial()->colour, pool().GetSecondMaterial()->colour);
}

TEST_F(LevelPoolTest, AnObstacleKeepsTheKindItWasAskedForAndItsLocalPose) {
  auto& parent = GameObject::Create("Parent");
  // Away from the origin, so that a local position of zero proves the cube was placed relative to
  // its parent.
  parent.transform().SetPosition({5, 0, 5});
  GameObject* cube = pool().GetObstacle(ObstacleType::PRIMITIVE_CUBE_FADED, &parent);
  ASSERT_NE(cube, nullptr);
  // The faded cube shares its template with the plain cube, so the kind has to be set for each
  // request.
  EXPECT_EQ(cube->GetComponent<gameplay::ObstacleController>()->obstacleType, ObstacleType::PRIMITIVE_CUBE_FADED);
  EXPECT_NE(cube->Find("RoundedCube"), nullptr);
  EXPECT_EQ(cube->parent(), &parent);
  EXPECT_EQ(cube->transform().localPosition(), glm::vec3(0));
  EXPECT_TRUE(cube->activeSelf());
  EXPECT_NE(pool().GetObstacle(ObstacleType::PRIMITIVE_CUBE, &parent), cube);  // never pooled
}

// The pool is made after loading, as in the game scene, and still prewarms its gems: a recycled
// gem comes back after the ones parked before it.
TEST_F(LevelPoolTest, GemsArePrewarmedAndHandedOutAgainAfterTheyAreRecycled) {
  std::optional<LevelPool::PooledTemplate> gems = pool().GetPooledTemplate(0);
  // With a pool of one the loop below would draw nothing.
  ASSERT_TRUE(gems && gems->poolSize > 1);
  auto& holder = GameObject::Create("Gems");
  GameObject* first = pool().GetGem(&holder);
  ASSERT_NE(first, nullptr);
  // With a pool of three, `first` goes behind the two gems still parked: the loop draws those two,
  // and the next request gets `first`.
  pool().Recycle(*first);
  std::set<GameObject*> prewarmed;
  for (int i = 1; i < gems->poolSize; ++i) prewarmed.insert(pool().GetGem(&holder));
  EXPECT_EQ(prewarmed.size(), static_cast<size_t>(gems->poolSize - 1));
  EXPECT_FALSE(prewarmed.contains(first));
  EXPECT_EQ(pool().GetGem(&holder), first);
}

TEST_F(LevelPoolTest, AMissingTemplateGivesNothingAndSaysWhich) {
  pool().obstacleTemplates[LevelPool::TemplateFieldOf(ObstacleType::CHESS_KING)] = nullptr;
  EXPECT_EQ(pool().GetObstacle(ObstacleType::CHESS_KING, nullptr), nullptr);
  EXPECT_TRUE(LoggedError("chessKing"));
  pool().keyTemplate = nullptr;
  EXPECT_EQ(pool().GetKey(nullptr), nullptr);
  EXPECT_TRUE(LoggedError("key template"));
}

}  // namespace
