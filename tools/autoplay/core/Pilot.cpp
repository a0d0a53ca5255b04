#include "tools/autoplay/core/Pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/window/Screen.h"
#include "gameplay/ball/BallController.h"

namespace autoplay {
namespace {

using engine::InputEvent;
using engine::InputEventType;

constexpr float ROW_STEP = 0.4f;   // units of forward travel between planned rows
constexpr float PRESS_Y = 300;     // below the score and clear of the panels' buttons
constexpr float EDGE = 40;         // a finger this near a side of the screen lifts and comes back
constexpr float FRAME_SECONDS = 1.0f / 60;  // a headless frame
constexpr float CLEAR_STRETCH = 6;  // units free ahead in which a pushing style pushes
constexpr float BRAKE_ROOM = 0.3f;  // braking stops this near the camera's floor
constexpr float BRAKE_SPEED = 2.5f;
constexpr float EARLY_ARRIVAL = 0.6f;

// Pixels of drag per unit a second of ball speed on this screen.
float PixelsPerSpeed() {
  float width = static_cast<float>(std::max(engine::Screen::width(), 1));
  return width / gameplay::BallController::DRAG_REFERENCE_SCREEN_WIDTH / gameplay::BallController::DRAG_FACTOR;
}

InputEvent Event(InputEventType type, glm::vec2 at) { return {type, 0, at}; }

}  // namespace

std::vector<InputEvent> Pilot::Start() {
  finger_ = {std::round(static_cast<float>(engine::Screen::width()) / 2), PRESS_Y};
  pressed_ = true;
  relift_ = false;
  return {Event(InputEventType::MouseDown, finger_)};
}

void Pilot::Follow(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    // Keys move no finger.
    if (event.type == InputEventType::KeyDown || event.type == InputEventType::KeyUp) continue;
    finger_ = event.position;
    if (event.type == InputEventType::MouseDown) pressed_ = true;
    if (event.type == InputEventType::MouseUp) pressed_ = false;
  }
  relift_ = !pressed_;
}

CoursePlan Pilot::PlanAhead(const BallState& ball, const HazardMap& hazards) const {
  CourseRules rules;
  rules.rows = std::max(1, static_cast<int>(style_.lookAhead / ROW_STEP));
  float rowSeconds = ROW_STEP / ball.forwardSpeed;
  rules.maxColumnStep = std::max(1, static_cast<int>(style_.sideSpeed * rowSeconds / COLUMN_STEP));
  rules.preferredX = style_.preferredX;
  if (aim_) {
    rules.preferredX = aim_->x;
    rules.preferredXPull = aim_->pull;
  }
  float radius = 0.5f + style_.margin;
  return PlanCourse(ball.position.x, rules, [&](int row, int column) {
    float z = ball.position.z + row * ROW_STEP;
    if (!hazards.AnyNear(z, 3)) return false;
    // Half a row back too: a ball crossing between rows cuts the corners of what it passes.
    return hazards.Blocked({ColumnX(column), ball.position.y, z}, radius, row * rowSeconds) ||
           hazards.Blocked({ColumnX(column), ball.position.y, z - ROW_STEP / 2}, radius, (row - 0.5f) * rowSeconds);
  });
}

std::vector<InputEvent> Pilot::Steer(const BallState& ball, const HazardMap& hazards) {
  if (relift_) {
    relift_ = false;
    pressed_ = true;
    finger_ = {std::round(static_cast<float>(engine::Screen::width()) / 2), PRESS_Y};
    return {Event(InputEventType::MouseDown, finger_)};
  }
  if (!pressed_) return {};
  CoursePlan plan = PlanAhead(ball, hazards);
  // Head for the course's next row as if it came sooner: the drag lags behind the finger.
  float rowSeconds = ROW_STEP / ball.forwardSpeed;
  float wantedX = (plan.xs[1] - ball.position.x) / std::max(rowSeconds * EARLY_ARRIVAL, FRAME_SECONDS * 4);
  wantedX = std::clamp(wantedX, -style_.sideSpeed, style_.sideSpeed);
  // Ahead of the camera the ball can be held back, which leaves more time to cross: a style that
  // pushes on while the way is clear brakes where it is not.
  float wantedZ = 0;
  float push = aim_ ? aim_->forwardPush : style_.forwardPush;
  if (push > 0) {
    bool clearAhead = plan.clear || plan.firstBlockedRow * ROW_STEP > CLEAR_STRETCH;
    wantedZ = clearAhead ? push : ball.position.z > ball.cameraFloorZ + BRAKE_ROOM ? -BRAKE_SPEED : 0;
  }
  // A held finger loses half its drag every 0.04 s, so each frame asks anew for what will be lost.
  using gameplay::BallController;
  float kept = ball.dragDampenTimer + FRAME_SECONDS >= BallController::DRAG_DAMPEN_INTERVAL
                   ? BallController::DRAG_DAMPEN_FACTOR
                   : 1;
  glm::vec2 step = (glm::vec2(wantedX, wantedZ) - kept * glm::vec2(ball.dragVelocity.x, ball.dragVelocity.z)) *
                       PixelsPerSpeed() -
                   ball.pendingDrag;
  step = glm::clamp(glm::round(step), glm::vec2(-MAX_FINGER_STEP), glm::vec2(MAX_FINGER_STEP));
  glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  glm::vec2 next = finger_ + step;
  if (next.x < EDGE || next.x > screen.x - EDGE || next.y < EDGE * 3 || next.y > screen.y / 2) {
    pressed_ = false;
    relift_ = true;
    return {Event(InputEventType::MouseUp, finger_)};
  }
  if (step == glm::vec2(0)) return {};
  finger_ = next;
  return {Event(InputEventType::MouseMove, finger_)};
}

}  // namespace autoplay
