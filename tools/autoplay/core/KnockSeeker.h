#pragma once
// Aims the pilot at what is worth knocking over: each frame it weighs the lanes across the track
// by the praise worth of the resting first-colour obstacles the ball could still reach in the
// stretch ahead, and points the pilot's course at the richest one. The pilot's own planner still
// steers round whatever would stop or fail the ball, so a seeker only chooses among safe courses.
// It rushes at a heap (a pyramid, a wall of cubes) and sweeps across it once there, so the knocks
// come in bursts big enough for the higher praise; the levels lay their heaps with gaps between.

#include <optional>

#include "tools/autoplay/core/HazardMap.h"

namespace autoplay {

class Pilot;

class KnockSeeker {
 public:
  // Points `pilot` at the richest lane ahead of `ball` (across a heap once there), or lets it
  // steer as it likes when nothing ahead is worth a knock.
  void Aim(const BallState& ball, Pilot& pilot);

 private:
  // A lane's centre across the track, and what knocking along it is worth.
  struct Lane {
    float x = 0;
    float worth = 0;
  };
  Lane RichestLane(const BallState& ball) const;
  // The resting pieces just ahead of the ball: how far across they spread and what they are worth.
  struct Heap {
    float minX = 0, maxX = 0;
    float worth = 0;
  };
  Heap HeapAhead(const BallState& ball) const;

  // Inside a heap the ball sweeps from one side of it to the other and back, which knocks far more
  // of it within a second than one straight lane through it.
  std::optional<float> sweepTo_;
};

}  // namespace autoplay
