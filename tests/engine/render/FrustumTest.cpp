// The view volume of a camera and the box-against-volume test used for culling.

#include "engine/render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// One box and whether it should count as visible. The extents are half sizes: a centre at z =
// 100.5 with extent 1 spans 99.5 to 101.5 and so crosses the far plane at 100.
struct VolumeCase {
  const char* name;
  glm::vec3 center;
  glm::vec3 extents;
  bool visible;
};

// GoogleTest finds this by its name and signature and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

// A camera at the origin looking along +z, 90 degrees of vertical view, square, near 1, far 100.
class ViewVolumeTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(ViewVolumeTest, BoxAgainstTheCameraVolume) {
  auto& object = engine::GameObject::Create("Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.nearClipPlane = 1;
  camera.farClipPlane = 100;
  camera.targetTexture = nullptr;
  // Built here with an aspect of 1 rather than taken from the camera, so the result does not
  // depend on the shape of the screen. The camera supplies the view matrix.
  glm::mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
  // Planes taken from projection times view are in world space, so the boxes can be tested where
  // they stand, without transforming them.
  auto planes = engine::Frustum::FromMatrix(projection * camera.viewMatrix());
  const VolumeCase& c = GetParam();
  EXPECT_EQ(engine::Frustum::TestBox(planes, {c.center, c.extents}), c.visible);
}

// With 90 degrees of view the volume is as wide to each side as it is deep: at z = 10 it reaches x
// = 10. A box from 9.5 to 11.5 therefore overlaps the edge, while one from -21 to -19 stays
// outside even at its far side, z = 11. The box around the camera has no corner inside the volume
// and must still be visible, so testing corners alone would not do.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ViewVolumeTest,
    ::testing::Values(VolumeCase{"AheadInside", {0, 0, 10}, {1, 1, 1}, true},
                      VolumeCase{"BehindTheCamera", {0, 0, -10}, {1, 1, 1}, false},
                      VolumeCase{"BeyondTheFarPlane", {0, 0, 150}, {1, 1, 1}, false},
                      VolumeCase{"CrossingTheFarPlane", {0, 0, 100.5f}, {0, 0, 1}, true},
                      VolumeCase{"BeforeTheNearPlane", {0, 0, 0.25f}, {0.2f, 0.2f, 0.2f}, false},
                      VolumeCase{"CrossingTheNearPlane", {0, 0, 1}, {0.2f, 0.2f, 0.2f}, true},
                      VolumeCase{"LeftOutside", {-20, 0, 10}, {1, 1, 1}, false},
                      VolumeCase{"RightEdgeOverlap", {10.5f, 0, 10}, {1, 1, 1}, true},
                      VolumeCase{"AboveOutside", {0, 15, 10}, {1, 1, 1}, false},
                      VolumeCase{"SurroundingTheCamera", {0, 0, 0}, {500, 500, 500}, true}),
    [](const ::testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

TEST(FrustumPlanesTest, PlanesPointInwardsAndAreNormalised) {
  glm::mat4 projection = glm::perspective(glm::radians(60.0f), 0.5f, 0.3f, 50.0f);
  // No view matrix is included, so these planes are in the camera's own space.
  for (const auto& plane : engine::Frustum::FromMatrix(projection)) {
    // Unit normals make SignedDistance a true distance rather than a scaled one.
    EXPECT_NEAR(glm::length(plane.normal), 1, 1e-5);
    // A point on the view axis (GL looks along -z) between near and far is inside every plane.
    EXPECT_GT(plane.SignedDistance({0, 0, -10}), 0);
  }
}

class CameraProjectionTest : public testing_support::EngineFixture {};

TEST_F(CameraProjectionTest, ViewportPointAndRayAgree) {
  auto& object = engine::GameObject::Create("Camera");
  object.transform().SetPosition({1, 2, -5});
  object.transform().LookAt({1, 2, 10});
  auto& camera = object.AddComponent<engine::Camera>();
  glm::vec3 world(2, 3, 5);
  glm::vec3 viewport = camera.WorldToViewportPoint(world);
  // The viewport's z is the distance ahead of the camera in world units: from z = -5 to z = 5 is
  // 10. ViewportToWorldPoint needs it to find the way back.
  EXPECT_NEAR(viewport.z, 10, 1e-4);
  // The point is one unit right of and above the view axis, so it lands past the middle, 0.5, both
  // ways.
  EXPECT_GT(viewport.x, 0.5f);
  EXPECT_GT(viewport.y, 0.5f);
  glm::vec3 back = camera.ViewportToWorldPoint(viewport);
  EXPECT_NEAR(glm::distance(back, world), 0, 1e-3);

  camera.projection = engine::CameraProjection::Orthographic;
  camera.orthographicSize = 4;
  glm::vec3 top = camera.ViewportToWorldPoint({0.5f, 1, 3});
  // The orthographic size is half the height of the view, so its top edge is 4 above the camera's
  // y of 2.
  EXPECT_NEAR(top.y, 2 + 4, 1e-4);
}

// What a tap on the ground picks: a tilted orthographic camera's ray through a screen point, cast
// onto the floor plane, lands where the point was drawn.
TEST_F(CameraProjectionTest, ARayThroughAScreenPointMeetsTheFloorWhereThatPointIsDrawn) {
  auto& object = engine::GameObject::Create("Camera");
  object.transform().SetPosition({3, 2.5f, -1});
  object.transform().SetLocalEulerAngles({70, 0, 0});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.projection = engine::CameraProjection::Orthographic;
  camera.orthographicSize = 0.9f;
  engine::Plane floor = engine::Plane::Through({0, 1, 0}, glm::vec3(0));
  for (glm::vec3 point : {glm::vec3(3, 0, 0), glm::vec3(3.2f, 0, 0.4f), glm::vec3(2.7f, 0, -0.3f)}) {
    // Cutting the screen point down to two components drops its depth, so the ray knows just the
    // position on the screen and the floor has to give the distance.
    engine::Ray ray = camera.ScreenPointToRay(glm::vec2(camera.WorldToScreenPoint(point)));
    std::optional<float> enter = floor.Raycast(ray);
    ASSERT_TRUE(enter);
    EXPECT_NEAR(glm::distance(ray.PointAt(*enter), point), 0, 1e-4f);
  }
}

TEST(PlaneRaycastTest, MissesWhenParallelOrBehindTheOrigin) {
  // The arguments are the normal and a point on the plane, so this floor lies at y = 1 and is 2
  // away from a ray starting at y = 3.
  engine::Plane floor = engine::Plane::Through({0, 1, 0}, {0, 1, 0});
  EXPECT_FLOAT_EQ(*floor.Raycast({{0, 3, 0}, {0, -1, 0}}), 2);
  EXPECT_FALSE(floor.Raycast({{0, 3, 0}, {1, 0, 0}}));
  EXPECT_FALSE(floor.Raycast({{0, 3, 0}, {0, 1, 0}}));
  // From below, facing up, it is met all the same.
  EXPECT_FLOAT_EQ(*floor.Raycast({{0, -1, 0}, {0, 1, 0}}), 2);
}

}  // namespace
