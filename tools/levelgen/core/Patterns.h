#pragma once
// The pieces levels are made of. Each pattern lays its obstacles from `z` on and returns the
// length of track it used. `difficulty` runs from 0 (first level) to 1 (hardest).
// Levels past the last one are played from their far end, so a pattern's trigger volume spans
// the pieces it starts with the same lead on both sides; it may reach a little past the length
// the pattern returns.

#include "tools/levelgen/core/LevelSketch.h"
#include "tools/levelgen/core/Random.h"

namespace levelgen {

struct PatternContext {
  LevelSketch& sketch;
  Random& random;
  float z;
  float difficulty;
};

float CubeWall(PatternContext& c);
float Pyramid(PatternContext& c);
float ShapeScatter(PatternContext& c);
float Gate(PatternContext& c);
float Slalom(PatternContext& c);
float ChessRanks(PatternContext& c);
float BowlingPins(PatternContext& c);
float MovingBlocks(PatternContext& c);
float Fans(PatternContext& c);
float Pendulums(PatternContext& c);
float VanishingWall(PatternContext& c);
float TurnedTowers(PatternContext& c);
float GemRow(PatternContext& c);
float SideRails(PatternContext& c);

}  // namespace levelgen
