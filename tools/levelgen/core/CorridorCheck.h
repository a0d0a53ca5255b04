#pragma once
// Whether a level can be won: a corridor wider than the ball must run from the start of the track
// to the finish, clear of every second-colour obstacle as it stands at rest (and of immovable
// invisible walls of either colour). Obstacles of the first colour are knocked aside and never block.

#include <string>

#include "gameplay/level/LevelLayout.h"
#include "gameplay/level/TrackExtent.h"

namespace levelgen {

constexpr float BALL_RADIUS = 0.5f;
constexpr float BALL_X_LIMIT = 4.5f;  // the ball's centre stops there against the walls
constexpr float CORRIDOR_MARGIN = 0.05f;
constexpr float FREE_TRACK_BEFORE_AND_AFTER = 6.0f;
constexpr float GEM_RADIUS = 0.35f;  // the gem model's reach around its spot

struct CorridorResult {
  bool open = false;
  std::string reason;  // where it is blocked when not open
};

// The rest layout is the same whichever end the level is played from, so one corridor serves both.
CorridorResult CheckCorridor(const gameplay::LevelLayout& layout);

struct ObstacleBox {
  glm::vec3 min{0};
  glm::vec3 max{0};
};
// The world box of one obstacle of a group at rest: its shape's box, scaled, turned and placed.
ObstacleBox WorldBoxOf(const gameplay::ObstacleGroupRecord& group, glm::vec2 position);

// The level's extent along z, as the track builder measures it (the obstacles' own boxes and the gems).
float LevelDepth(const gameplay::LevelLayout& layout);
// Where the level's finish lies on the track; the tool refuses a level that passes
// TrackExtent::MAX_TRACK_LENGTH, since the floor ends soon after.
float TrackLengthOf(const gameplay::LevelLayout& layout);

}  // namespace levelgen
