#pragma once
// Steers the ball the way a player's finger would: it presses once the level is ready (which
// starts the run), keeps the finger down and moves it each frame towards the course the planner
// chose, never by more than MAX_FINGER_STEP pixels a frame; near the screen's edge it lifts and
// presses again nearer the middle, as a thumb does. Each frame's input is a list of pointer
// events in the headless screen's pixels, ready for the input system and a recording.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"
#include "tools/autoplay/core/CoursePlanner.h"
#include "tools/autoplay/core/HazardMap.h"

namespace autoplay {

// A quick flick: 16 px a frame is 960 px/s at 60 frames a second, the 405 px screen crossed in
// under half a second. It is more than the ball can use: the drag's speed cap binds first.
constexpr float MAX_FINGER_STEP = 16;

// What varies from one try to the next.
struct PilotStyle {
  float margin = 0.2f;       // kept between the ball and what stops it
  float sideSpeed = 11;      // units a second across the track the plan may ask for
  float lookAhead = 10;      // units of track planned ahead
  float preferredX = 0;
  // Forward drag in units a second asked for while the way ahead is clear; a style that pushes
  // holds the ball back where it is not, as far as the camera lets it.
  float forwardPush = 0;
};

class Pilot {
 public:
  explicit Pilot(PilotStyle style) : style_(style) {}

  // The press that starts the run.
  std::vector<engine::InputEvent> Start();
  // This frame's events for the ball as it is.
  std::vector<engine::InputEvent> Steer(const BallState& ball, const HazardMap& hazards);
  // Follows events chosen elsewhere (a replayed start of an earlier try), so steering goes on from them.
  void Follow(const std::vector<engine::InputEvent>& events);
  // A line to head for and a forward push in place of the style's own (a knock seeker moves them
  // each frame); none goes back to the style's.
  struct Aim {
    float x = 0;
    float pull = 0;  // per unit off the line and row planned
    float forwardPush = 0;
  };
  void AimAt(std::optional<Aim> aim) { aim_ = aim; }

 private:
  // The course ahead through what the hazards block.
  CoursePlan PlanAhead(const BallState& ball, const HazardMap& hazards) const;

  PilotStyle style_;
  std::optional<Aim> aim_;
  bool pressed_ = false;
  bool relift_ = false;  // lifted at the edge last frame; pressed again this one
  glm::vec2 finger_{0};
};

}  // namespace autoplay
