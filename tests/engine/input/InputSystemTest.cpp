/*
 * Drives InputSystem with queued events and checks what a game reads from it after each frame.
 * Events wait in the queue until RunFrames handles them, so edges such as GetMouseButtonDown hold
 * for a single frame while held state lasts. The later tests cover pause notices sent through
 * Application and the recording and replay of input. Every test starts with a newly installed
 * system and a reset Application.
 */
#include "engine/input/InputSystem.h"

#include <filesystem>
#include <fstream>

#include "engine/input/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::TouchPhase;

class InputSystemTest : public testing_support::EngineFixture {
 protected:
  // The base set-up comes first because Install needs its engine. Application keeps state outside
  // the fixture, so it is reset here.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Application::ResetForTests();
    input_ = &engine::InputSystem::Install(engine());
  }
  void Frame(std::initializer_list<InputEvent> events) {
    for (const auto& e : events) input_->Queue(e);
    RunFrames(1);
  }
  engine::InputSystem& input() { return *input_; }

 private:
  engine::InputSystem* input_ = nullptr;
};

TEST_F(InputSystemTest, LeftMouseButtonIsFingerZeroThroughAStroke) {
  Frame({{InputEventType::MouseDown, 0, {10, 20}}});
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input().GetTouch(0).fingerId, 0);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));

  // Both moves fall into one frame and add up: from (10, 20) to (16, 25) the delta is (6, 5), not
  // just the last move's (2, 4).
  Frame({{InputEventType::MouseMove, 0, {14, 21}}, {InputEventType::MouseMove, 0, {16, 25}}});
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, glm::vec2(6, 5));
  EXPECT_FALSE(input().GetMouseButtonDown(0));

  Frame({});
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, glm::vec2(0));
  EXPECT_NEAR(input().GetTouch(0).deltaTime, testing_support::FRAME_TIME, 1e-6);
  // The time since the touch last changed keeps growing while it rests: one frame time after the
  // first quiet frame, two after the second.
  Frame({});
  EXPECT_NEAR(input().GetTouch(0).deltaTime, 2 * testing_support::FRAME_TIME, 1e-6);

  Frame({{InputEventType::MouseUp, 0, {16, 25}}});
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  // An Ended touch is listed for one frame and is gone in the next.
  Frame({});
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputSystemTest, PressAndReleaseInOneFrameStillShowBothEdges) {
  Frame({{InputEventType::MouseDown, 0, {1, 1}}, {InputEventType::MouseUp, 0, {1, 1}}});
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(InputSystemTest, KeysGoDownHeldAndUpAndEscapeIsTheBackKey) {
  Frame({{InputEventType::KeyDown, SDLK_ESCAPE, {}}});
  EXPECT_TRUE(input().GetKeyDown(engine::Key::Back));
  EXPECT_TRUE(input().GetKey(engine::Key::Escape));
  Frame({});
  EXPECT_FALSE(input().GetKeyDown(engine::Key::Back));
  EXPECT_TRUE(input().GetKey(engine::Key::Back));
  Frame({{InputEventType::KeyUp, SDLK_ESCAPE, {}}});
  EXPECT_TRUE(input().GetKeyUp(engine::Key::Back));
  EXPECT_FALSE(input().GetKey(engine::Key::Back));
}

TEST_F(InputSystemTest, UnknownAxisLogsAnErrorAndReadsZero) {
  Frame({{InputEventType::KeyDown, SDLK_LEFT, {}}});
  EXPECT_EQ(input().GetAxis("Horizontal"), -1);
  EXPECT_EQ(input().GetAxis("Jump"), 0);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Input axis Jump is not set up"));
}

TEST_F(InputSystemTest, FocusLossAndMinimisingPauseOnce) {
  std::vector<bool> pauses;
  int id = engine::Application::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
  // Two events lead to the pause and two to the resume, yet the listener must hear one true and
  // one false.
  Frame({{InputEventType::FocusLost, 0, {}}, {InputEventType::Minimised, 0, {}}});
  Frame({{InputEventType::Restored, 0, {}}, {InputEventType::FocusGained, 0, {}}});
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  // The listener holds a reference to the local vector, so it must be removed before the test
  // returns.
  engine::Application::RemoveListener(id);
}

TEST_F(InputSystemTest, ReplayOfARecordingGivesTheSameTouchesFrameByFrame) {
  auto path = std::filesystem::temp_directory_path() / "tumbleball-input-recording.txt";
  auto recorder = engine::InputRecorder::Create(path.string());
  ASSERT_TRUE(recorder);
  input().StartRecording(std::move(*recorder));
  // Positions are later compared exactly, so the fractions must survive the text file unchanged.
  // The empty frame checks that a frame without events keeps its place in the recording.
  const std::vector<std::vector<InputEvent>> frames = {
      {{InputEventType::MouseDown, 0, {100.25f, 200.5f}}},
      {{InputEventType::MouseMove, 0, {101.125f, 210}}},
      {},
      {{InputEventType::MouseMove, 0, {90, 215.75f}}, {InputEventType::KeyDown, SDLK_x, {}}},
      {{InputEventType::MouseUp, 0, {90, 215.75f}}}};
  std::vector<std::vector<engine::Touch>> live;
  for (const auto& events : frames) {
    for (const auto& e : events) input().Queue(e);
    RunFrames(1);
    live.push_back(input().touches());
  }

  // Ends the recording session and builds a new engine and InputSystem, so no touch carries over
  // into the replay. The touches in live are copies and outlast the old system. The test
  // framework's own TearDown later pairs with this second SetUp.
  TearDown();
  SetUp();
  auto replay = engine::InputReplay::Load(path.string());
  ASSERT_TRUE(replay);
  input().StartReplay(std::move(*replay));
  for (size_t i = 0; i < frames.size(); ++i) {
    input().Queue({InputEventType::MouseDown, 0, {1, 1}});  // live input is ignored during a replay
    RunFrames(1);
    ASSERT_EQ(input().touchCount(), static_cast<int>(live[i].size())) << "frame " << i;
    for (size_t t = 0; t < live[i].size(); ++t) {
      EXPECT_EQ(input().touches()[t].phase, live[i][t].phase) << "frame " << i;
      EXPECT_EQ(input().touches()[t].position, live[i][t].position) << "frame " << i;
      EXPECT_EQ(input().touches()[t].deltaPosition, live[i][t].deltaPosition) << "frame " << i;
    }
  }
  std::filesystem::remove(path);
}

TEST_F(InputSystemTest, DamagedRecordingIsRefusedWithTheLine) {
  auto path = std::filesystem::temp_directory_path() / "tumbleball-damaged-recording.txt";
  std::ofstream(path) << "0 0 0 1 2\n3 99 0 1 2\n";
  EXPECT_FALSE(engine::InputReplay::Load(path.string()));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Damaged input recording " + path.string() + " at line 2: 3 99 0 1 2"));
  std::filesystem::remove(path);
}

}  // namespace
