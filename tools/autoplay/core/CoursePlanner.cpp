/*
 * Finds the course by dynamic programming over the grid. The caller's predicate is first read into
 * a table, then a sweep from the last row back gives each cell its best continuation, and a walk
 * forward from the ball's column turns the remembered steps into x positions. The walk relies on
 * the sweep having filled the step table for every row before the last.
 */
#include "tools/autoplay/core/CoursePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace autoplay {
// Rounds to the closest column and clamps, so an x beyond the walls lands on an edge column. For
// example 0.1 gives 4.6 / 0.25 = 18.4, hence column 18, whose x is 0.
int NearestColumn(float x) {
  return std::clamp(static_cast<int>(std::lround((x + SIDE_LIMIT) / COLUMN_STEP)), 0, COLUMNS - 1);
}

CoursePlan PlanCourse(float ballX, const CourseRules& rules, const std::function<bool(int, int)>& blocked) {
  const int rows = std::max(rules.rows, 1);
  const int reach = std::max(rules.maxColumnStep, 0);
  // For every cell, the best way on to the last row: first the one that meets a blocked cell
  // latest (rows + 1: never), then the one with the least cost; next[] remembers the step.
  struct Way {
    int blockedRow = 0;
    double cost = 0;
  };
  auto better = [](const Way& a, const Way& b) {
    return a.blockedRow != b.blockedRow ? a.blockedRow > b.blockedRow : a.cost < b.cost;
  };
  std::vector<std::vector<Way>> ways(rows + 1, std::vector<Way>(COLUMNS));
  std::vector<std::vector<int>> next(rows + 1, std::vector<int>(COLUMNS, -1));
  std::vector<std::vector<char>> isBlocked(rows + 1, std::vector<char>(COLUMNS, 0));
  for (int row = 1; row <= rows; ++row)
    for (int column = 0; column < COLUMNS; ++column) isBlocked[row][column] = blocked(row, column);
  auto pull = [&](int column) { return rules.preferredXPull * std::abs(ColumnX(column) - rules.preferredX); };
  for (int column = 0; column < COLUMNS; ++column)
    ways[rows][column] = {isBlocked[rows][column] ? rows : rows + 1, pull(column)};
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < COLUMNS; ++column) {
      // -1 means no candidate yet, as real values start at 1. Equal candidates keep the first one
      // found, the lowest column.
      Way best{-1, 0};
      for (int to = std::max(0, column - reach); to <= std::min(COLUMNS - 1, column + reach); ++to) {
        Way way{ways[row + 1][to].blockedRow, ways[row + 1][to].cost + rules.sideCost * COLUMN_STEP * std::abs(to - column)};
        if (best.blockedRow < 0 || better(way, best)) {
          best = way;
          next[row][column] = to;
        }
      }
      if (row > 0) {
        best.cost += pull(column);
        // A block here replaces any further on, because it is met first. Row 0 is exempt: the ball
        // is already there.
        if (isBlocked[row][column]) best.blockedRow = row;
      }
      ways[row][column] = best;
    }
  }
  CoursePlan plan;
  int column = NearestColumn(ballX);
  plan.xs.push_back(ballX);
  plan.clear = ways[0][column].blockedRow > rows;
  plan.firstBlockedRow = plan.clear ? 0 : ways[0][column].blockedRow;
  for (int row = 1; row <= rows; ++row) {
    column = next[row - 1][column];
    plan.xs.push_back(ColumnX(column));
  }
  return plan;
}

}  // namespace autoplay
