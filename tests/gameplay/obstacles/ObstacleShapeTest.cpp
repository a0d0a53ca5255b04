// Generated obstacle shapes: fitted into the asked box, and built once per distinct request so that
// copies of a template draw in one batch and a level of a thousand copies does not build a thousand meshes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/obstacles/ObstacleShape.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"

namespace {

using gameplay::ObstacleShape;

// Compares x, y and z one by one within 1e-4, so float rounding in a fitted mesh does not fail a
// test.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << "axis " << axis;
}

TEST(ObstacleShapeFit, EqualRequestsShareOneResultAndOtherBoxesGetTheirOwn) {
  const glm::vec3 size(0.6f, 1.1f, 0.6f);
  auto first = ObstacleShape::Fit("bishop", size, glm::vec3(0));
  ASSERT_NE(first, nullptr);
  // The pointers are compared, so an equal request must give back the very same object, not one
  // with equal geometry.
  EXPECT_EQ(ObstacleShape::Fit("bishop", size, glm::vec3(0)), first);
  // From here each request changes a single argument: the size, then the centre, then the shape.
  // If one of them were left out when requests are told apart, its line would get `first` back.
  EXPECT_NE(ObstacleShape::Fit("bishop", size * 2.0f, glm::vec3(0)), first);
  EXPECT_NE(ObstacleShape::Fit("bishop", size, glm::vec3(0, -1, 0)), first);
  EXPECT_NE(ObstacleShape::Fit("pawn", size, glm::vec3(0)), first);
}

TEST(ObstacleShapeFit, MeshFillsTheBoxAndTheHullStaysInsideIt) {
  // The box hangs below the origin: y runs from -1.2 - 1.2 = -2.4 up to 0, and x and z from -0.4
  // to 0.4.
  const glm::vec3 size(0.8f, 2.4f, 0.8f), center(0, -1.2f, 0);
  auto fitted = ObstacleShape::Fit("pendulum", size, center);
  ASSERT_NE(fitted, nullptr);
  // Size and centre must both match on every axis, so a mesh that fits inside the box but leaves a
  // gap fails.
  ExpectNear(fitted->mesh->bounds().size(), size);
  ExpectNear(fitted->mesh->bounds().center, center);
  // With no points the loop below would pass without checking anything.
  ASSERT_FALSE(fitted->hullPoints.empty());
  for (const glm::vec3& point : fitted->hullPoints)
    for (int axis = 0; axis < 3; ++axis) {
      // The hull may be smaller than the box but not reach outside it; on y a point must lie in
      // -2.4 to 0, give or take 1e-4.
      EXPECT_GE(point[axis], center[axis] - size[axis] / 2 - 1e-4f);
      EXPECT_LE(point[axis], center[axis] + size[axis] / 2 + 1e-4f);
    }
}

TEST(ObstacleShapeFit, UnknownShapeIsNull) { EXPECT_EQ(ObstacleShape::Fit("blob", glm::vec3(1), glm::vec3(0)), nullptr); }

class ObstacleShapeCopies : public gameplay_test::LevelFixture {};

TEST_F(ObstacleShapeCopies, CopiesOfOneTemplateDrawOneMesh) {
  engine::GameObject* first = pool().GetObstacle(gameplay::ObstacleType::CHESS_BISHOP, nullptr);
  engine::GameObject* second = pool().GetObstacle(gameplay::ObstacleType::CHESS_BISHOP, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  const engine::MeshPtr& mesh = first->GetComponent<engine::MeshRenderer>()->mesh;
  // Two missing meshes would compare equal below, so the first must exist.
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(second->GetComponent<engine::MeshRenderer>()->mesh, mesh);
}

TEST_F(ObstacleShapeCopies, ATemplateWithoutAMeshRendererIsALoggedError) {
  auto prefab = engine::Prefab::Parse(nlohmann::json::parse(R"({
    "name": "Bare", "components": [{"type": "ObstacleShape", "shape": "bishop"}]})"),
                                      "bare template");
  // The parsed template is complete JSON; the failure comes when it is instantiated, and the
  // caller gets null.
  EXPECT_EQ(prefab.Instantiate(), nullptr);
  auto errors = log_.Texts(engine::LogLevel::Error);
  // Exactly one message: the failure must not be reported again further up.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("needs a MeshRenderer listed before it"), std::string::npos) << errors[0];
}

}  // namespace
