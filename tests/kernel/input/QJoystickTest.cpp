/*
 * Checks how queued pointer events become the stick's output and which finger the stick follows.
 * Finger queues one event per frame, so a press and the drag after it reach QJoystick in separate
 * frames; the tests then read its static getters. Expected lengths are the drag divided by a
 * radius that follows the screen height: 50 pixels at 1280 and 75 at 1920. The screen size and the
 * interface test are static, so TearDown puts them back.
 */
#include "kernel/input/QJoystick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Screen.h"
#include "kernel/events/EventManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputEventType;

constexpr glm::vec2 ORIGIN{300, 400};

class JoystickTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    input_ = &engine::InputSystem::Install(engine());
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    stick_ = &managers.AddComponent<QJoystick>();
    RunFrames(1);
    stick_->config.enabled = true;
    SetHeight(1280);
  }
  void TearDown() override {
    // The installed test can hold a reference to a local of the test body, so it must be gone
    // before anything calls it again.
    QJoystick::SetPointerOverInterfaceTest({});
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    EngineFixture::TearDown();
  }
  void SetHeight(int height) { engine::Screen::SetSize(720, height); }
  void Finger(InputEventType type, int id, glm::vec2 at) {
    input_->Queue({type, id, at});
    RunFrames(1);
  }
  // Presses at the origin, then drags by `offset`. Finger 0 (the mouse) is the one followed at first.
  void Drag(glm::vec2 offset, int id = 0) {
    Finger(InputEventType::FingerDown, id, ORIGIN);
    Finger(InputEventType::FingerMove, id, ORIGIN + offset);
  }

  engine::InputSystem* input_ = nullptr;
  QJoystick* stick_ = nullptr;
};

struct DragCase {
  int screenHeight;
  float dragX;
  float length;
  bool dragging;
};

// The length does not restart at 0 on the edge of the dead zone. At 1280 a drag of 4.75 gives 0
// and one of 5 gives 5 / 50 = 0.1; at 1920 the edge moves to 7.5, where 7.5 / 75 is 0.1 again. A
// drag of 150 is capped at 1.
TEST_F(JoystickTest, TheOutputGrowsFromTheDeadZoneEdgeToTheScaledRadius) {
  const DragCase cases[] = {
      {1280, 4.75f, 0, false}, {1280, 5, 0.1f, true},   {1280, 15, 0.3f, true}, {1280, 150, 1, true},
      {1920, 5, 0, false},     {1920, 7.25f, 0, false}, {1920, 7.5f, 0.1f, true}, {1920, 15, 0.2f, true},
      {1920, 150, 1, true},
  };
  for (const DragCase& c : cases) {
    SetHeight(c.screenHeight);
    Drag({c.dragX, 0});
    EXPECT_TRUE(QJoystick::Down());
    EXPECT_EQ(QJoystick::Dragging(), c.dragging) << c.screenHeight << " " << c.dragX;
    EXPECT_NEAR(QJoystick::Get().x, c.length, 1e-5f) << c.screenHeight << " " << c.dragX;
    EXPECT_EQ(QJoystick::Get().y, 0);
    Finger(InputEventType::FingerUp, 0, ORIGIN);
    EXPECT_FALSE(QJoystick::Down());
    EXPECT_EQ(QJoystick::Get(), glm::vec2(0));
  }
}

TEST_F(JoystickTest, TheDynamicOriginTrailsTheFingerAndTheStaticKnobStaysOnTheCircle) {
  SetHeight(1920);
  // The finger is 150 away and the radius is 75, so the dynamic origin is pulled 75 along and
  // stays one radius behind.
  Drag({150, 0});
  EXPECT_EQ(QJoystick::StartPosition(), ORIGIN + glm::vec2(75, 0));
  EXPECT_EQ(QJoystick::EndPosition(), ORIGIN + glm::vec2(150, 0));
  Finger(InputEventType::FingerUp, 0, ORIGIN);

  stick_->config.dynamic = false;
  // With a fixed origin the knob is held back instead: it stops at y = 400 - 75 = 325 while the
  // finger is at 250.
  Drag({0, -150});
  EXPECT_EQ(QJoystick::StartPosition(), ORIGIN);
  EXPECT_NEAR(QJoystick::EndPosition().y, ORIGIN.y - 75, 1e-3f);
  EXPECT_NEAR(QJoystick::Get().y, -1, 1e-5f);
  EXPECT_NEAR(QJoystick::Normalized().y, -1, 1e-5f);
}

TEST_F(JoystickTest, OnlyThePressedFrameIsPressed) {
  Finger(InputEventType::FingerDown, 0, ORIGIN);
  EXPECT_TRUE(QJoystick::Pressed());
  Finger(InputEventType::FingerMove, 0, ORIGIN + glm::vec2(1, 0));
  EXPECT_FALSE(QJoystick::Pressed());
  EXPECT_TRUE(QJoystick::Down());
}

TEST_F(JoystickTest, ATouchBegunOverTheInterfaceNeverDrags) {
  bool over = true;
  QJoystick::SetPointerOverInterfaceTest([&over] { return over; });
  // The interface counts at the press: a touch refused here stays refused until it is lifted,
  // wherever it moves.
  Finger(InputEventType::FingerDown, 0, ORIGIN);
  over = false;  // the finger has left the interface
  Finger(InputEventType::FingerMove, 0, ORIGIN + glm::vec2(100, 0));
  EXPECT_FALSE(QJoystick::Down());
  EXPECT_EQ(QJoystick::Get(), glm::vec2(0));
  Finger(InputEventType::FingerUp, 0, ORIGIN);
  Finger(InputEventType::FingerDown, 0, ORIGIN);  // a new touch outside it drags
  EXPECT_TRUE(QJoystick::Down());
}

TEST_F(JoystickTest, ASecondFingerIsIgnoredUntilTheFirstIsLifted) {
  Drag({30, 0});
  Finger(InputEventType::FingerDown, 2, {100, 100});
  Finger(InputEventType::FingerMove, 2, {100, 300});
  EXPECT_NEAR(QJoystick::Get().x, 0.6f, 1e-5f);
  EXPECT_EQ(QJoystick::StartPosition(), ORIGIN);
  Finger(InputEventType::FingerUp, 0, ORIGIN);  // the second finger is followed from this frame
  EXPECT_TRUE(QJoystick::Down());
  EXPECT_TRUE(QJoystick::Pressed());
  // The start is where finger 2 is now, not where it went down at (100, 100), so the takeover
  // begins without an offset.
  EXPECT_EQ(QJoystick::StartPosition(), glm::vec2(100, 300));
  EXPECT_EQ(stick_->pointerId, 2);
}

TEST_F(JoystickTest, DisabledItKeepsItsLastOutputs) {
  Drag({30, 0});
  stick_->config.enabled = false;
  // The lift comes while the stick is disabled and changes nothing, so the drag's 30 / 50 = 0.6
  // stays readable.
  Finger(InputEventType::FingerUp, 0, ORIGIN);
  EXPECT_TRUE(QJoystick::Down());
  EXPECT_NEAR(QJoystick::Get().x, 0.6f, 1e-5f);
  EXPECT_FALSE(QJoystick::Enabled());
}

TEST_F(JoystickTest, AZeroRadiusReadsNoMovement) {
  stick_->config.radius = 0;
  // With no radius to divide by, the output has to be zero, and the dynamic origin moves all the
  // way to the finger.
  Drag({40, 10});
  EXPECT_EQ(QJoystick::Get(), glm::vec2(0));
  EXPECT_EQ(QJoystick::StartPosition(), ORIGIN + glm::vec2(40, 10));
}

TEST_F(JoystickTest, TheMouseIsFingerZeroAndDrivesTheStick) {
  input_->Queue({InputEventType::MouseDown, 0, ORIGIN});
  RunFrames(1);
  input_->Queue({InputEventType::MouseMove, 0, ORIGIN + glm::vec2(0, 25)});
  RunFrames(1);
  EXPECT_NEAR(QJoystick::Get().y, 0.5f, 1e-5f);
}

}  // namespace
