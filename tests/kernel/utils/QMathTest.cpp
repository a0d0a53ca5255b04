/*
 * Checks the helpers that measure objects and fit one to the size or position of another. The fit
 * multiplier is tested on plain bounds, one table row per case. The other tests build small scenes
 * of box meshes with known sizes, so the expected bounds can be worked out by hand. They cover
 * which renderers count, rotated meshes, and the centring and scaling that build on the measured
 * box.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/mesh/MeshBuilders.h"
#include "engine/scene/GameObject.h"
#include "kernel/utils/QMath.h"
#include "tests/support/EngineFixture.h"

using engine::Bounds;
using engine::GameObject;
using Utils::QMath;

namespace {

struct FitCase {
  const char* name;
  glm::vec3 sourceSize, targetSize;
  float expected;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitScaleMultiplier : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitScaleMultiplier, SmallestTargetSizeOverLargestSourceSize) {
  const FitCase& c = GetParam();
  // Bounds takes a centre and half the size, hence the division by two. The centres differ on
  // purpose: position must not affect the multiplier.
  Bounds source{glm::vec3(5), c.sourceSize / 2.0f}, target{glm::vec3(-1), c.targetSize / 2.0f};
  EXPECT_FLOAT_EQ(QMath::GetFitScaleMultiplier(source, target), c.expected);
}

// Halves takes the smallest target side, 1, over the largest source side, 2, which is 0.5. An
// empty source has a largest side of 0, which is replaced by 1, so the result is 2 / 1 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, FitScaleMultiplier,
                         ::testing::Values(FitCase{"Halves", {2, 1, 1}, {1, 3, 4}, 0.5f},
                                           FitCase{"EmptySourceDividesByOne", {0, 0, 0}, {2, 3, 4}, 2.0f},
                                           FitCase{"Grows", {1, 1, 1}, {3, 3, 3}, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class Bounding : public testing_support::EngineFixture {
 protected:
  // The position is in world space even when a parent is given, so a child's expected box does not
  // depend on where its parent stands.
  GameObject& BoxObject(const std::string& name, glm::vec3 size, glm::vec3 position, GameObject* parent = nullptr) {
    auto& object = GameObject::Create(name, parent);
    object.transform().SetPosition(position);
    object.AddComponent<engine::MeshRenderer>().mesh = engine::MeshBuilders::Box(size);
    return object;
  }
};

TEST_F(Bounding, IgnoresEmptyAndInactiveChildren) {
  auto& root = BoxObject("Root", glm::vec3(1), glm::vec3(0));
  // A zero-sized box still has a position; if it counted, the maximum would stretch to 5. The
  // hidden box would likewise pull the minimum to -5.5.
  BoxObject("Empty", glm::vec3(0), glm::vec3(5), &root);
  BoxObject("Hidden", glm::vec3(1), glm::vec3(-5), &root).SetActive(false);
  Bounds box = QMath::GetBounds(root, false);
  EXPECT_EQ(box.min(), glm::vec3(-0.5f));
  EXPECT_EQ(box.max(), glm::vec3(0.5f));
}

TEST_F(Bounding, AParticleSystemIsNoRendererToMeasure) {
  auto& root = BoxObject("Root", glm::vec3(1), glm::vec3(0));
  auto& sparks = GameObject::Create("Sparks", &root);
  sparks.AddComponent<engine::ParticleSystem>();
  EXPECT_EQ(QMath::GetRenderer(sparks), nullptr);
  EXPECT_NE(QMath::GetRenderer(root), nullptr);
}

TEST_F(Bounding, ObjectWithoutRendererTakesItsChildrensBoxOnly) {
  auto& root = GameObject::Create("Root");
  // The root stands away from its children, so a box that included its position would reach x =
  // 10. The children span y from -1 to 1 and from 3 to 5, which joins to -1 to 5.
  root.transform().SetPosition({10, 0, 0});
  BoxObject("A", glm::vec3(2), glm::vec3(0, 0, 0), &root);
  BoxObject("B", glm::vec3(2), glm::vec3(0, 4, 0), &root);
  Bounds box = QMath::GetBounds(root, false);
  EXPECT_EQ(box.min(), glm::vec3(-1, -1, -1));
  EXPECT_EQ(box.max(), glm::vec3(1, 5, 1));

  // With nothing to measure, the result is a box of zero size at the object's own position, not at
  // the origin.
  auto& lonely = GameObject::Create("Lonely");
  lonely.transform().SetPosition({3, 2, 1});
  Bounds none = QMath::GetBounds(lonely, true);
  EXPECT_EQ(none.center, glm::vec3(3, 2, 1));
  EXPECT_EQ(none.size(), glm::vec3(0));
}

TEST_F(Bounding, SuperAccurateMeasuresTheVerticesOfARotatedMesh) {
  auto& box = BoxObject("Box", glm::vec3(2, 2, 2), glm::vec3(0));
  // A 45 degree turn about y brings a vertical edge of the cube onto the x axis, at sqrt(1 + 1) =
  // 1.414 from the centre. The height is unchanged.
  box.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  float diagonal = std::sqrt(2.0f);
  EXPECT_NEAR(QMath::GetBounds(box, true).max().x, diagonal, 1e-4f);
  EXPECT_NEAR(QMath::GetBounds(box, true).max().y, 1.0f, 1e-4f);
}

TEST_F(Bounding, CentredPositionMovesTheBoxCentreOntoThePoint) {
  auto& root = GameObject::Create("Root");
  BoxObject("Offset", glm::vec3(1), glm::vec3(2, 0, 0), &root);
  // The box centre is at (2, 0, 0) while the root is at the origin. Putting that centre on (0, 1,
  // 0) needs the root at (0, 1, 0) - (2, 0, 0) = (-2, 1, 0).
  EXPECT_EQ(QMath::GetCenteredPosition(root, glm::vec3(0, 1, 0)), glm::vec3(-2, 1, 0));
}

TEST_F(Bounding, FitScaleScalesTheLocalScale) {
  auto& source = BoxObject("Source", glm::vec3(2, 1, 1), glm::vec3(0));
  source.transform().SetLocalScale(glm::vec3(2));  // measures 4 x 2 x 2
  auto& target = BoxObject("Target", glm::vec3(1, 3, 4), glm::vec3(10));
  // The smallest target side over the largest source side is 1 / 4. Multiplied by the current
  // local scale of 2, that gives 0.5, the new local scale itself and not a factor to apply on top.
  EXPECT_EQ(QMath::GetFitScale(source, target), glm::vec3(0.5f));
}

}  // namespace
