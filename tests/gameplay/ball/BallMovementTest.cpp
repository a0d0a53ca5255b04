/*
 * Covers how the ball moves and what sets it going. The parameterised test freezes the run, writes
 * the ball's drag state by hand, releases it for exactly one physics step and compares drag and
 * position with values worked out on paper. The remaining tests go through real pointer events and
 * whole seconds of frames: the start delay, touches caught by the interface or the road map, the
 * return to the start, and scoring. The last one checks the base speed as a plain function,
 * without playing a run.
 */
#include "gameplay/ball/BallController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "metagame/roadmap/RoadMap.h"
#include "tests/gameplay/RunFixture.h"

namespace {

using State = gameplay::GameManager::State;

// One physics step of play from a set-up ball.
struct MovementCase {
  const char* name;
  int screenWidth;
  glm::vec3 start;           // ball position
  float cameraZ;             // camera body z before the step
  // A velocity in units per second, whereas the queued entries are finger movements in pixels.
  glm::vec3 dragVelocity;    // before the step
  std::vector<glm::vec2> queued;
  float dampenTimer;
  glm::vec3 expectedDrag;    // after the step
  glm::vec3 expectedPosition;
};
void PrintTo(const MovementCase& c, std::ostream* out) { *out << c.name; }

// The length of one physics step. BASE is the forward speed before any playthrough, so a step
// without drag moves the ball 3.7 * 0.02 = 0.074 units.
constexpr float DT = 0.02f;
constexpr float BASE = 3.7f;

class BallMovement : public RunFixture, public testing::WithParamInterface<MovementCase> {};

TEST_P(BallMovement, OneStepOfPlay) {
  const MovementCase& c = GetParam();
  engine::Screen::SetSize(c.screenWidth, 1280);
  // A track of 1000 units keeps the end of the run far away from every position the cases use.
  StartRun(1000);
  engine().clock().SetVirtualFrameTime(DT);  // one physics step per frame
  // Placed while the run waits, so neither the ball nor the camera moves meanwhile.
  run_->state = State::READY_TO_PLAY;
  ballBody_->SetVelocity(glm::vec3(0));
  cameraBody_->SetVelocity(glm::vec3(0));
  ball_->transform().SetPosition(c.start);
  cameraBody_->transform().SetPosition({0, 7, c.cameraZ});
  // This frame lets the placed positions settle while the ball is still held back.
  RunFrames(1);
  // The drag state is written only after the settling frame, so the single step in PLAYING is the
  // first to work on it.
  ballController_->dragVelocity = c.dragVelocity;
  ballController_->dragQueue.assign(c.queued.begin(), c.queued.end());
  ballController_->dragDampenTimer = c.dampenTimer;
  run_->state = State::PLAYING;
  RunFrames(1);
  glm::vec3 drag = ballController_->GetDragVelocity();
  EXPECT_NEAR(drag.x, c.expectedDrag.x, 1e-3f);
  EXPECT_NEAR(drag.z, c.expectedDrag.z, 1e-3f);
  EXPECT_EQ(drag.y, 0);
  glm::vec3 position = ballBody_->position();
  EXPECT_NEAR(position.x, c.expectedPosition.x, 0.01f);
  EXPECT_NEAR(position.z, c.expectedPosition.z, 0.01f);
  // Confirms that the step was ordinary play and did not end in a win or a fail.
  EXPECT_EQ(run_->state, State::PLAYING);
}

INSTANTIATE_TEST_SUITE_P(
    Ball, BallMovement,
    testing::Values(
        MovementCase{"RollsAtTheBaseSpeed", 720, {0, 0.5f, 0}, -10, {0, 0, 0}, {}, 0, {0, 0, 0}, {0, 0.5f, BASE * DT}},
        MovementCase{"DragAt720PixelsWide", 720, {0, 0.5f, 0}, -10, {0, 0, 0}, {{10, 0}, {0, 10}}, 0,
                     {4.5f, 0, 4.5f}, {4.5f * DT, 0.5f, (BASE + 4.5f) * DT}},
        MovementCase{"DragAt1440PixelsWideIsHalfAsFast", 1440, {0, 0.5f, 0}, -10, {0, 0, 0}, {{10, 0}, {0, 10}}, 0,
                     {2.25f, 0, 2.25f}, {2.25f * DT, 0.5f, (BASE + 2.25f) * DT}},
        MovementCase{"FastSwipeIsCappedAt15", 720, {0, 0.5f, 0}, -10, {0, 0, 0}, {{300, 400}}, 0,
                     {9, 0, 12}, {9 * DT, 0.5f, (BASE + 12) * DT}},
        MovementCase{"HeldFingerHalvesEvery004s", 720, {0, 0.5f, 0}, -10, {8, 0, 4}, {{0, 0}}, 0.09f,
                     {2, 0, 1}, {2 * DT, 0.5f, (BASE + 1) * DT}},
        MovementCase{"ReleasedDragGlidesOut", 720, {0, 0.5f, 0}, -10, {0, 0, 2}, {}, 0,
                     {0, 0, 2 * (1 - 1.2f * DT)}, {0, 0.5f, (BASE + 2 * (1 - 1.2f * DT)) * DT}},
        MovementCase{"SlowGlideSnapsToZero", 720, {0, 0.5f, 0}, -10, {0.3f, 0, 0.3f}, {}, 0, {0, 0, 0},
                     {0, 0.5f, BASE * DT}},
        MovementCase{"WallStopsOnlyThePushIntoIt", 720, {4.45f, 0.5f, 0}, -10, {5, 0, 1}, {}, 0,
                     {0, 0, 1 * (1 - 1.2f * DT)}, {4.5f, 0.5f, (BASE + 1 * (1 - 1.2f * DT)) * DT}},
        MovementCase{"LeftWallKeepsAPullAway", 720, {-4.5f, 0.5f, 0}, -10, {-3, 0, 0}, {}, 0, {0, 0, 0},
                     {-4.5f, 0.5f, BASE * DT}},
        MovementCase{"NeverFallsBackToTheCamera", 720, {0, 0.5f, 0}, -0.4f, {0, 0, -10}, {}, 0,
                     {0, 0, 0}, {0, 0.5f, -0.4f + BASE * DT + 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

class BallTest : public RunFixture {};

TEST_F(BallTest, ATouchWithinTheStartDelayDoesNotStart) {
  InitLevel(100);
  // 10 frames are about 0.17 s, still inside the delay. The early touch is dropped and not saved
  // up: the start needs a new press.
  RunFrames(10);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  Pointer(engine::InputEventType::MouseUp, {360, 300});
  EXPECT_EQ(starts_, 0);
  RunFrames(30);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  // Only the press has been sent so far, so the run starts on touching down and not on letting go.
  EXPECT_EQ(starts_, 1);
  EXPECT_EQ(run_->state, State::PLAYING);
}

TEST_F(BallTest, TheShowingRoadMapHoldsTheStartDelaySoThePressThatClosesItDoesNotStart) {
  auto& map = engine::GameObject::Create("RoadMap");
  engine::GameObject::Create("Chunks", &map);
  engine::GameObject::Create("Camera", &map).AddComponent<engine::Camera>();
  map.AddComponent<RoadMap>();
  InitLevel(100);
  RunFrames(1);
  map.SetActive(true);  // as on a level where it is due
  // A full second, longer than the whole start delay, so a delay that ran on behind the map would
  // be over by now.
  RunFrames(60);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  map.SetActive(false);  // that press closed it
  Pointer(engine::InputEventType::MouseUp, {360, 300});
  EXPECT_EQ(starts_, 0);
  // Too short for a delay that begins when the map closes, and so the next press must be ignored.
  // With the 30 frames that follow, the delay has passed and a press counts.
  RunFrames(10);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  EXPECT_EQ(starts_, 0) << "the delay runs only once the map is closed";
  Pointer(engine::InputEventType::MouseUp, {360, 300});
  RunFrames(30);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  EXPECT_EQ(starts_, 1);
}

TEST_F(BallTest, ATouchOnTheInterfaceNeitherStartsNorDrags) {
  // The interface system is reached through a global accessor, so the override is cleared at the
  // end of the test to keep it from the next one.
  engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(720, 1280));
  auto& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  auto& panel = engine::GameObject::Create("LowerPanel", &canvas);
  auto& rect = engine::RectTransform::Of(panel);
  // Anchors from 0 to 0.5 with no extra size stretch the panel over y from 0 to 640 of the 1280
  // pixels. The taps at 300 land on it, and the press at 1000 is well above it.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0.5f};
  rect.sizeDelta = {0, 0};
  panel.AddComponent<engine::Image>();
  InitLevel(100);
  RunFrames(40);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  Pointer(engine::InputEventType::MouseUp, {360, 300});
  EXPECT_EQ(starts_, 0) << "the lower half is covered by the panel";
  Pointer(engine::InputEventType::MouseDown, {360, 1000});
  EXPECT_EQ(starts_, 1);
  engine::UiSystem::Get().SetScreenSizeOverride(std::nullopt);
}

TEST_F(BallTest, InitPutsTheBallBackAtTheStart) {
  // Frames of 1/60 s against steps of 1/50 s: one frame in six has no step, and the restart must
  // reach the moving, interpolated body whichever frame follows it.
  for (int extraFrames = 0; extraFrames < 6; ++extraFrames) {
    // Names the pass in a failure message, since the same checks run six times.
    SCOPED_TRACE(extraFrames);
    StartRun(100);
    RunFrames(60 + extraFrames);
    // The ball starts at -9, so this proves it has really rolled before the restart; otherwise the
    // checks below would pass without any reset.
    ASSERT_GT(ballBody_->position().z, -8.0f);
    InitLevel(100);
    RunFrames(1);
    // The transform and the body are checked separately: with interpolation the drawn position can
    // lag behind the body's, and both have to be back after one frame.
    glm::vec3 position = ball_->transform().position();
    EXPECT_NEAR(position.z, -9, 0.01f);
    EXPECT_NEAR(position.x, 0, 0.01f);
    EXPECT_NEAR(ballBody_->position().z, -9, 0.01f);
    EXPECT_EQ(ballController_->dragStartPosition, gameplay::BallController::NO_DRAG);
  }
}

TEST_F(BallTest, OnePointPerOneAndAHalfUnits) {
  StartRun(1000);
  // 11.1 / 1.5 = 7.4, and only whole stretches score, which makes 7 points.
  RunFrames(60 * 3);  // 3 s at 3.7 units per second: 11.1 units
  EXPECT_EQ(points_, 7);
}

// Three playthroughs add 1.5, or 0.5 each; at that rate 20 would reach 13.7, but the speed stops
// at 7.7. Passing true multiplies by 1.4 after the cap: 3.7 becomes 5.18 and 7.7 becomes 10.78, so
// the result may exceed 7.7.
TEST_F(BallTest, BaseSpeedGrowsWithPlaythroughsUpToACap) {
  EXPECT_FLOAT_EQ(gameplay::BallController::BaseSpeedFor(0, false).z, 3.7f);
  EXPECT_FLOAT_EQ(gameplay::BallController::BaseSpeedFor(3, false).z, 5.2f);
  EXPECT_FLOAT_EQ(gameplay::BallController::BaseSpeedFor(20, false).z, 7.7f);
  EXPECT_NEAR(gameplay::BallController::BaseSpeedFor(0, true).z, 5.18f, 1e-5f);
  EXPECT_NEAR(gameplay::BallController::BaseSpeedFor(20, true).z, 10.78f, 1e-5f);
}

}  // namespace
