/*
 * Drives the game's input facade with queued platform events and checks that a recorded session
 * can be replayed in place of live input. Recording takes one sample at its start and one per
 * frame; a replay feeds these samples back by elapsed time, and the static queries of Input then
 * answer from them. The event bus ties this to the game: winning ends a recording and Init ends a
 * replay. The current level is fetched through the message manager and decides whether a recording
 * may be replayed. The last tests cover keys and input held back from the game.
 */
#include "kernel/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/messages/MessageManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::TouchPhase;

class InputFacadeTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    Input::SetDevelopmentBuild(true);
    platform_ = &engine::InputSystem::Install(engine());
    auto& managers = engine::GameObject::Create("Managers");
    bus_ = &managers.AddComponent<EventManager>();
    // The level is supplied through this member, so a test can change level_ to make an existing
    // recording belong to another level.
    managers.AddComponent<MessageManager>().Listen("CommonLevel", [this] { return level_; });
    input_ = &managers.AddComponent<Input>();
    bus_->AddListener<Events::Progression::Start>(EventOwner::Plain(this, "test"), [this] { ++starts_; });
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The flag is static, and one test switches it off, so it is put back for the tests that
    // follow.
    Input::SetDevelopmentBuild(true);
    engine::Log::SetStderrEnabled(true);
  }
  // All events given fall into the same frame; called without any, it runs a frame in which the
  // pointer does nothing.
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const auto& e : events) platform_->Queue(e);
    RunFrames(1);
  }
  // A stroke: press at x, move by 10 per frame for `moves` frames, release.
  void Stroke(float x, int moves) {
    // Stroke(10, 2) takes four frames: press at 10, move to 20, move to 30, release at 30.
    Frame({{InputEventType::MouseDown, 0, {x, 100}}});
    for (int i = 1; i <= moves; ++i) Frame({{InputEventType::MouseMove, 0, {x + 10.0f * float(i), 100}}});
    Frame({{InputEventType::MouseUp, 0, {x + 10.0f * float(moves), 100}}});
  }
  void Restart() { bus_->Call<Events::Core::Init>(); }

  engine::InputSystem* platform_ = nullptr;
  EventManager* bus_ = nullptr;
  Input* input_ = nullptr;
  int32_t level_ = 3;
  int starts_ = 0;
};

struct Answer {
  int touchCount;
  bool button;
  glm::vec2 position;
  TouchPhase phase;
  bool operator==(const Answer&) const = default;
};

// Also asked in frames without a pointer, so GetTouch(0) has to return a phase even when
// touchCount is 0.
Answer Ask() {
  return {Input::touchCount(), Input::GetMouseButton(0), Input::mousePosition(), Input::GetTouch(0).phase};
}

TEST_F(InputFacadeTest, ReplayReproducesTheRecordedStrokesFrameByFrame) {
  input_->StartRecording();
  EXPECT_EQ(input_->state, Input::State::RECORD);
  std::vector<Answer> recorded;
  auto recordFrame = [&](std::initializer_list<InputEvent> events) {
    Frame(events);
    recorded.push_back(Ask());
  };
  recordFrame({{InputEventType::MouseDown, 0, {50, 100}}});
  recordFrame({{InputEventType::MouseMove, 0, {60, 110}}});
  recordFrame({{InputEventType::MouseMove, 0, {75, 130}}});
  recordFrame({{InputEventType::MouseUp, 0, {75, 130}}});
  recordFrame({});
  recordFrame({{InputEventType::MouseDown, 0, {20, 40}}});
  recordFrame({{InputEventType::MouseUp, 0, {20, 40}}});
  // Winning the level ends the recording without a call to StopRecording and leaves it loaded for
  // replay.
  bus_->Call(Events::Progression::Win(0, false, 0));
  EXPECT_EQ(input_->state, Input::State::IDLE);
  EXPECT_TRUE(input_->recordingLoaded);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Message, "Recording finished"));

  Restart();
  input_->StartReplaying(false);
  EXPECT_EQ(input_->state, Input::State::REPLAY);
  EXPECT_EQ(starts_, 2);
  // The sample taken when recording started and that of the first frame fall into the first
  // replayed frame together, so replayed frame i answers as recorded frame i did.
  for (size_t i = 0; i < recorded.size(); ++i) {
    platform_->Queue({InputEventType::MouseDown, 0, {999, 999}});  // the platform is not asked
    RunFrames(1);
    Answer replayed = Ask();
    // Live input still reports the phase of a release, but the replay reports no touch at all for
    // such a frame. Recorded frames 3 and 6 are releases and frame 4 is empty, so for these only
    // the absence of touch and button is compared.
    if (recorded[i].phase == TouchPhase::Ended || recorded[i].phase == TouchPhase::Cancelled) {
      EXPECT_EQ(replayed.touchCount, 0) << "frame " << i;
      EXPECT_FALSE(replayed.button) << "frame " << i;
    } else {
      EXPECT_EQ(replayed.touchCount, 1) << "frame " << i;
      EXPECT_EQ(replayed.position, recorded[i].position) << "frame " << i;
      EXPECT_EQ(replayed.phase, recorded[i].phase) << "frame " << i;
    }
  }
  Restart();
  EXPECT_EQ(input_->state, Input::State::IDLE);
}

TEST_F(InputFacadeTest, FrameWithoutPointerActivityReplaysAsNoTouch) {
  input_->StartRecording();
  Frame({{InputEventType::MouseDown, 0, {10, 10}}});
  Frame({{InputEventType::MouseUp, 0, {10, 10}}});
  Frame();
  input_->StartRecording();  // X again: stops and keeps the recording
  EXPECT_TRUE(input_->recordingLoaded);
  // One sample from the start, then the press, the release and the empty frame make four. The
  // second StartRecording call adds none, so index 3 is the empty frame.
  ASSERT_EQ(input_->recordEvents.size(), 4u);
  EXPECT_EQ(input_->recordEvents[3].touch.phase, TouchPhase::Cancelled);
  input_->StartReplaying(true);
  RunFrames(3);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputFacadeTest, SeveralMovedSamplesInOneReplayedFrameAddTheirDeltas) {
  // The press and an idle frame come before the recording, so its first sample finds a pointer
  // that is held but neither new nor moving.
  Frame({{InputEventType::MouseDown, 0, {0, 0}}});
  Frame();
  input_->StartRecording();  // held already: the first sample is moved, without delta
  ASSERT_EQ(input_->recordEvents.size(), 1u);
  EXPECT_EQ(input_->recordEvents[0].touch.phase, TouchPhase::Moved);
  EXPECT_EQ(input_->recordEvents[0].touch.deltaPosition, glm::vec2(0));
  for (int i = 1; i <= 3; ++i) Frame({{InputEventType::MouseMove, 0, {10.0f * float(i), 0}}});
  input_->StopRecording(false);

  input_->StartReplaying(false);
  // The four samples lie at 0, 1, 2 and 3 frame times, so a step of 3.5 passes them all with half
  // a frame to spare against rounding. Their deltas 0, 10, 10 and 10 must add up to 30; taking
  // just the last one would lose most of the movement.
  engine().clock().SetVirtualFrameTime(testing_support::FRAME_TIME * 3.5);  // one replayed frame spans all four
  RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, 0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 0));
}

TEST_F(InputFacadeTest, OutsideDevelopmentBuildsAReplayChangesNoAnswer) {
  input_->StartRecording();
  Stroke(10, 2);
  input_->StopRecording(true);
  // Switched off after recording, so a recording is loaded and only the replay runs under the
  // changed flag. Start is still raised once, but the queries keep following the platform: the
  // mouse is at (300, 400) and, with no button pressed, there is no touch.
  Input::SetDevelopmentBuild(false);
  int startsBefore = starts_;
  input_->StartReplaying(false);
  EXPECT_EQ(starts_, startsBefore + 1);
  Frame({{InputEventType::MouseMove, 0, {300, 400}}});
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(300, 400));
}

TEST_F(InputFacadeTest, ReplayWithoutRecordingDoesNothingAndAtAnotherLevelOnlySwitchesLevel) {
  input_->StartReplaying(false);
  EXPECT_EQ(input_->state, Input::State::IDLE);
  EXPECT_EQ(starts_, 0);

  input_->StartRecording();
  Stroke(10, 1);
  input_->StopRecording(true);
  // The recording was made at level 3, so at level 4 the replay must not begin: the state stays
  // IDLE and no further Start is raised.
  level_ = 4;
  int startsBefore = starts_;
  input_->StartReplaying(false);
  EXPECT_EQ(input_->state, Input::State::IDLE);
  EXPECT_EQ(starts_, startsBefore);
}

TEST_F(InputFacadeTest, KeysAreAlwaysForwarded) {
  // The Escape key code is what the facade answers for as Key::Back.
  Frame({{InputEventType::KeyDown, SDLK_ESCAPE, {}}});
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Back));
  EXPECT_TRUE(Input::GetKey(engine::Key::Back));
}

TEST_F(InputFacadeTest, WhileAPanelOverEverythingHoldsInputTheGameReadsNoneOfIt) {
  // The hold applies to the facade alone, so the same press counts as one touch on the platform
  // and as none for the game.
  platform_->HoldGameInput();
  Frame({{InputEventType::MouseDown, 0, {50, 100}}, {InputEventType::KeyDown, SDLK_ESCAPE, {}}});
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::Back));
  EXPECT_EQ(platform_->touchCount(), 1);  // the interface still sees the pointer

  // No frame runs between the release and the next queries. The pointer and key are still down on
  // the platform, so the game sees them at once.
  platform_->ReleaseGameInput();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetKey(engine::Key::Back));
}

}  // namespace
