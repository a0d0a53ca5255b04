/*
 * Checks how SDL finger events turn into the touch ids the engine uses. Hand-made events go
 * through FromSdlEvent, which remembers pressed fingers between calls, so the order of events
 * matters and both tests lift what they pressed. The second test also feeds a converted finger to
 * InputSystem beside a mouse press.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = finger;
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.5f;
  return event;
}

// An event that converts to nothing gives -1, which is how the tests see an unknown finger.
int32_t IdOf(const SDL_Event& event) {
  auto converted = engine::FromSdlEvent(event, 100, 100);
  return converted ? converted->code : -1;
}

TEST(FingerIds, FingersGetSmallIdsOfTheirOwnAndNeverTheMousesZero) {
  const SDL_FingerID low = 0, high = SDL_FingerID(1) << 32;  // the same 32 low bits
  int32_t a = IdOf(Finger(SDL_FINGERDOWN, 7, low));
  int32_t b = IdOf(Finger(SDL_FINGERDOWN, 7, high));
  int32_t c = IdOf(Finger(SDL_FINGERDOWN, 8, low));  // another touch device
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(IdOf(Finger(SDL_FINGERMOTION, 7, high)), b);
  EXPECT_EQ(IdOf(Finger(SDL_FINGERUP, 7, high)), b);
  EXPECT_EQ(IdOf(Finger(SDL_FINGERMOTION, 7, high)), -1);  // lifted: no longer known
  EXPECT_EQ(IdOf(Finger(SDL_FINGERUP, 9, 5)), -1);         // never pressed
  EXPECT_EQ(IdOf(Finger(SDL_FINGERDOWN, 9, 5)), b);        // the freed id is given again
  // Lifts the three fingers still down, as their ids would otherwise stay taken for later tests.
  for (auto [device, finger] : {std::pair<SDL_TouchID, SDL_FingerID>{7, low}, {8, low}, {9, 5}})
    IdOf(Finger(SDL_FINGERUP, device, finger));
}

class FingerAndMouse : public testing_support::EngineFixture {};

TEST_F(FingerAndMouse, AFingerWithSdlIdZeroDoesNotShareTheMousesTouch) {
  auto& input = engine::InputSystem::Install(engine());
  input.Queue({engine::InputEventType::MouseDown, 0, {10, 10}});
  auto finger = engine::FromSdlEvent(Finger(SDL_FINGERDOWN, 3, 0), 100, 100);
  ASSERT_TRUE(finger);
  input.Queue(*finger);
  RunFrames(1);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_NE(input.touches()[0].fingerId, input.touches()[1].fingerId);
  input.Queue({engine::InputEventType::MouseUp, 0, {10, 10}});
  // The first frame still lists the mouse touch as Ended and the second drops it. The finger is
  // left at 0.5 * 100 = 50 on both axes.
  RunFrames(2);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].position, glm::vec2(50, 50));
  IdOf(Finger(SDL_FINGERUP, 3, 0));
}

}  // namespace
