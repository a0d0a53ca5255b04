/*
 * Checks the camera through the run fixture: a screen size is set, InitLevel builds the level, and
 * the tests then read the pose, lens and clip planes. The first suite pins exact numbers per
 * screen shape, and the last projects points of the track and ball through the same camera to see
 * that they land on screen. Between them, single tests drive frames and bus events to check the
 * follow speed, the place after a revive and the clip planes while the world is hidden. The screen
 * size is set before the InitLevel that should use it.
 */
#include "gameplay/camera/CameraController.h"

#include "engine/data/FieldReader.h"
#include "kernel/events/UiEvents.h"
#include "tests/gameplay/RunFixture.h"

namespace {

struct PoseCase {
  const char* name;
  int width;
  int height;
  float z;
  float fieldOfView;
  float farClip;
};
void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.name; }

class CameraPose : public RunFixture, public testing::WithParamInterface<PoseCase> {};

TEST_P(CameraPose, FitsTheScreenShape) {
  const PoseCase& c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  InitLevel(100);
  // Read straight after InitLevel, so the fit has to be complete by then and may not ease in over
  // later frames.
  EXPECT_NEAR(cameraController_->transform().localPosition().z, c.z, 1e-4f);
  EXPECT_NEAR(cameraController_->transform().localPosition().y, 7, 1e-4f) << "the laid-out height stays";
  EXPECT_NEAR(camera_->fieldOfView, c.fieldOfView, 1e-3f);
  EXPECT_NEAR(backgroundCamera_->fieldOfView, c.fieldOfView, 1e-3f);
  EXPECT_NEAR(camera_->farClipPlane, c.farClip, 1e-3f);
  EXPECT_NEAR(backgroundCamera_->farClipPlane, c.farClip, 1e-3f);
}

// The values run linearly with height / width between 16:9 and 21:9. 1480 / 720 is 2.056, halfway
// between 1.778 and 2.333, so z is (-13 - 11.4) / 2 = -12.2 and the field of view (60 + 75) / 2 =
// 67.5. The tablet's 1.333 lies below the range and gets the 16:9 values.
INSTANTIATE_TEST_SUITE_P(Camera, CameraPose,
                         testing::Values(PoseCase{"Phone16by9", 720, 1280, -13, 60, 27},
                                         PoseCase{"SquatTablet", 1536, 2048, -13, 60, 27},
                                         PoseCase{"Phone18p5by9", 720, 1480, -12.2f, 67.5f, 28.5f},
                                         PoseCase{"Phone21by9", 1080, 2520, -11.4f, 75, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraTest : public RunFixture {};

TEST_F(CameraTest, FollowsAtTheBaseSpeedFromTheStart) {
  InitLevel(1000);
  RunFrames(40);
  EXPECT_NEAR(cameraBody_->position().z, -13, 1e-4f) << "still before the first touch";
  StartRun(1000);
  // Read after StartRun, so movement during the start itself is not measured.
  float startZ = cameraBody_->position().z;
  // 50 frames of 0.02 s make one second, so the distance equals the speed. One frame is 0.074
  // units, more than the 0.05 tolerance, so one missing or extra frame fails the test.
  engine().clock().SetVirtualFrameTime(0.02);
  RunFrames(50);
  EXPECT_NEAR(cameraBody_->position().z - startZ, 3.7f, 0.05f);
  EXPECT_NEAR(cameraBody_->position().x, 0, 1e-4f);
}

TEST_F(CameraTest, ReviveStandsAtMostEightBehindTheBall) {
  StartRun(1000);
  RunFrames(30);
  bus_->Call<Events::Progression::SkipLevel>();  // the ball jumps to 2 units before the end
  RunFrames(1);
  bus_->Call(Events::Progression::Fail(10, true));
  // Proves that the gap at death was beyond 8. With a smaller gap the z check below would say
  // nothing about the limit.
  EXPECT_GT(cameraController_->zOffsetAtDeath, 8);
  bus_->Call<Events::Progression::Revive>();
  EXPECT_NEAR(cameraController_->transform().localPosition().z, ballBody_->position().z - 8, 1e-3f);
}

TEST_F(CameraTest, AHiddenWorldStaysHiddenThroughInit) {
  InitLevel(100);
  bus_->Call<Events::UI::WorldOccluded>();
  EXPECT_EQ(camera_->farClipPlane, 1);
  // The second InitLevel fits another shape while the world is hidden. The far clip has to stay at
  // 1, yet the 30 that belongs to 21:9 must be remembered for the moment the world shows again.
  engine::Screen::SetSize(1080, 2520);
  InitLevel(100);
  EXPECT_EQ(camera_->farClipPlane, 1);
  EXPECT_EQ(backgroundCamera_->farClipPlane, 1);
  bus_->Call<Events::UI::WorldNoLongerOccluded>();
  EXPECT_NEAR(camera_->farClipPlane, 30, 1e-3f);
}

// The shipped camera's height and pitch, on phones from 16:9 to 21:9: at the ball's starting
// distance the whole track with its walls is on screen, and so is a ball at either side limit,
// also when dragged back towards the camera.
struct FramingCase {
  const char* name;
  int width;
  int height;
};
void PrintTo(const FramingCase& c, std::ostream* out) { *out << c.name; }

class CameraFraming : public RunFixture, public testing::WithParamInterface<FramingCase> {
 protected:
  // Runs before InitLevel, which moves z to fit the screen but keeps the height given here. FAIL
  // leaves just this helper, which is why it returns void.
  void PlaceAsShipped() {
    nlohmann::json scene = engine::ReadJsonFile(engine::Paths::Asset("scenes/GameScene.json").string());
    for (const nlohmann::json& object : scene["objects"]) {
      if (object.value("name", "") != "Main Camera") continue;
      auto vec = [](const nlohmann::json& v) { return glm::vec3(v[0], v[1], v[2]); };
      cameraController_->transform().SetLocalPosition(vec(object["position"]));
      cameraController_->transform().SetLocalEulerAngles(vec(object["rotation"]));
      return;
    }
    FAIL() << "no Main Camera in the game scene";
  }
  void ExpectOnScreen(glm::vec3 point) {
    glm::vec3 viewport = camera_->WorldToViewportPoint(point);
    // The depth is checked as well, because a point behind the camera can still project to x and y
    // between 0 and 1.
    EXPECT_GT(viewport.z, camera_->nearClipPlane) << point.x << ", " << point.z;
    EXPECT_GT(viewport.x, 0) << point.x << ", " << point.z;
    EXPECT_LT(viewport.x, 1) << point.x << ", " << point.z;
    EXPECT_GT(viewport.y, 0) << point.x << ", " << point.z;
    EXPECT_LT(viewport.y, 1) << point.x << ", " << point.z;
  }
};

TEST_P(CameraFraming, ShowsTheTrackAndTheBallAtItsSideLimits) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  PlaceAsShipped();
  InitLevel(100);
  constexpr float BALL_START_Z = -9;
  constexpr float WALL_OUTER_X = 5.3f;
  constexpr float WALL_TOP_Y = 0.4f;
  constexpr float RADIUS = 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    ExpectOnScreen({side * WALL_OUTER_X, WALL_TOP_Y, BALL_START_Z});
    ExpectOnScreen({side * WALL_OUTER_X, 0, BALL_START_Z});
    // The ball's centre is tried at z -9 and, dragged back, at z -11.
    for (float back : {0.0f, 2.0f}) {
      float z = BALL_START_Z - back;
      // The ball's outermost point, x 4.5 + 0.5 = 5 at the height of its centre. The next line
      // takes its top, 2 * 0.5 = 1 above the track.
      ExpectOnScreen({side * (4.5f + RADIUS), RADIUS, z});
      ExpectOnScreen({side * 4.5f, 2 * RADIUS, z});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraFraming,
                         testing::Values(FramingCase{"Phone16by9", 720, 1280}, FramingCase{"Phone18p5by9", 720, 1480},
                                         FramingCase{"Phone21by9", 1080, 2520}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
