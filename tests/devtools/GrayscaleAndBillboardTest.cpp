// The grey view's toggle over the cameras, and the billboard's turn towards the line of sight.

#include <gtest/gtest.h>

#include <cmath>

#include "devtools/DebugBillboard.h"
#include "devtools/GrayscaleEffectManager.h"
#include "engine/render/Camera.h"
#include "engine/render/GrayscaleEffect.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class GreyView : public testing_support::EngineFixture {};

TEST_F(GreyView, EachToggleGivesEveryCameraOneEffectOrTakesThemAllAway) {
  auto& first = GameObject::Create("Main Camera");
  first.AddComponent<engine::Camera>();
  auto& second = GameObject::Create("Other Camera");
  second.AddComponent<engine::Camera>();
  // This camera has the effect before the manager sees it. Switching on must not add a second one,
  // and switching off must take this one too, though the manager did not add it.
  second.AddComponent<engine::GrayscaleEffect>();
  auto& manager = GameObject::Create("Grey").AddComponent<GrayscaleEffectManager>();
  RunFrames(1);
  manager.Toggle();
  EXPECT_TRUE(manager.IsGrayscale());
  EXPECT_EQ(first.GetComponents<engine::GrayscaleEffect>().size(), 1u);
  EXPECT_EQ(second.GetComponents<engine::GrayscaleEffect>().size(), 1u) << "one it had already";
  EXPECT_EQ(first.GetComponent<engine::GrayscaleEffect>()->blend, 1);
  manager.Toggle();
  // Components leave at the end of a frame, so the cameras are looked at only after one has run.
  RunFrames(1);
  EXPECT_EQ(first.GetComponent<engine::GrayscaleEffect>(), nullptr);
  EXPECT_EQ(second.GetComponent<engine::GrayscaleEffect>(), nullptr);
}

struct FacingCase {
  const char* name;
  glm::vec3 camera;
  glm::vec3 up;
  glm::vec3 forward;  // expected; zero: the rotation stays as it was
};
// GoogleTest finds this by the argument's namespace and prints the case's name in its messages.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const FacingCase& c, std::ostream* out) { *out << c.name; }

class Billboard : public testing_support::EngineFixture, public testing::WithParamInterface<FacingCase> {};

TEST_P(Billboard, FacesAwayFromTheCameraAndStaysFiniteWhereNoTurnIsDefined) {
  const FacingCase& c = GetParam();
  auto& camera = GameObject::Create("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.transform().SetPosition(c.camera);
  auto& object = GameObject::Create("Label");
  object.transform().SetPosition({1, 2, 3});
  // The 30 degrees make the starting forward about (0.5, 0, 0.87), which no case expects. A
  // rotation left alone can so be told from one reset to none.
  object.transform().SetLocalEulerAngles({0, 30, 0});
  glm::vec3 before = object.transform().forward();
  object.AddComponent<DebugBillboard>().SetUpVector(c.up);
  RunFrames(2);
  glm::quat rotation = object.transform().rotation();
  // Normalising a vector of zero length gives NaN, and one such part would spoil the whole
  // rotation.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(rotation[i]));
  glm::vec3 expected = c.forward == glm::vec3(0) ? before : c.forward;
  EXPECT_NEAR(glm::distance(object.transform().forward(), expected), 0, 1e-4f);
}

// Forward is the label's place minus the camera's: (1, 2, 3) - (1, 2, -7) = (0, 0, 10), so (0, 0,
// 1), and from the side (5, 0, 0) gives (1, 0, 0). From straight below, the line (0, 8, 0) runs
// along the up vector. With the camera at the label the line has no length, and in the last case
// there is no up at all. None of these three defines a turn. The names become test names, so they
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DevTools, Billboard,
                         testing::Values(FacingCase{"CameraInFront", {1, 2, -7}, {0, 1, 0}, {0, 0, 1}},
                                         FacingCase{"CameraAside", {-4, 2, 3}, {0, 1, 0}, {1, 0, 0}},
                                         FacingCase{"CameraStraightBelow", {1, -5, 3}, {0, 1, 0}, {0, 0, 0}},
                                         FacingCase{"CameraAtTheObject", {1, 2, 3}, {0, 1, 0}, {0, 0, 0}},
                                         FacingCase{"ZeroUp", {1, 2, -7}, {0, 0, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
