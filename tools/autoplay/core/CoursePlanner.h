#pragma once
// Chooses where the ball should be across the track in the next stretch: a grid of rows ahead of
// the ball (one row per step of forward travel) and columns across the track, some cells blocked,
// searched from the far end back for the path that meets a blocked cell latest (none at all when it
// can), and among those the one with the least sideways travel. The grid knows nothing of the game: a caller says which
// cells are blocked.

#include <functional>
#include <vector>

namespace autoplay {

constexpr float SIDE_LIMIT = 4.5f;  // the ball's centre stops there against the walls
constexpr float COLUMN_STEP = 0.25f;
constexpr int COLUMNS = 37;  // -4.5 to 4.5

inline float ColumnX(int column) { return -SIDE_LIMIT + static_cast<float>(column) * COLUMN_STEP; }
int NearestColumn(float x);

struct CoursePlan {
  bool clear = false;          // a path free of blocked cells to the last row exists
  int firstBlockedRow = 0;     // on the chosen path, when not clear
  std::vector<float> xs;       // the chosen x of every row, row 0 being the ball's own
};

struct CourseRules {
  int rows = 25;
  int maxColumnStep = 4;      // how far the ball can go across from one row to the next
  float sideCost = 1;         // per unit of sideways travel
  float preferredX = 0;       // a mild pull towards this line, to vary paths between tries
  float preferredXPull = 0.02f;
};

// `blocked(row, column)` for rows 1..rules.rows, asked once per cell.
CoursePlan PlanCourse(float ballX, const CourseRules& rules, const std::function<bool(int, int)>& blocked);

}  // namespace autoplay
