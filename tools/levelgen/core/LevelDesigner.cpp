/*
 * Builds the layout of a level by laying patterns one after another along the track, and keeps the
 * first result that passes the checks. DesignLevel seeds a generator for each attempt, hands it to
 * the designer of that kind and puts the layout through RefusalOf. The designers share one scheme:
 * a PatternContext carries the sketch, the generator, the current position and the difficulty, and
 * a pattern places its pieces there and returns the depth to move on by. Random choices all come
 * from the seeded generator, so the order of the draws is part of the design: adding or moving one
 * changes the levels.
 */
#include "tools/levelgen/core/LevelDesigner.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "tools/levelgen/core/CorridorCheck.h"
#include "tools/levelgen/core/Patterns.h"

namespace levelgen {
namespace {

using gameplay::LevelFileNames;
using Pattern = float (*)(PatternContext&);

constexpr int MAX_ATTEMPTS = 24;

struct Unlock {
  int level;  // first common level that uses it
  Pattern pattern;
  // A share relative to the other unlocked pieces, not a percentage: at level 1 CubeWall has 3 of
  // 7 and ShapeScatter 4 of 7.
  int weight;
};

// The order in which common levels introduce their pieces.
const Unlock COMMON_PATTERNS[] = {
    {1, CubeWall, 3},        {1, ShapeScatter, 4}, {2, BowlingPins, 2},   {4, Gate, 3},
    {8, Pyramid, 2},         {10, ChessRanks, 2},  {12, Slalom, 2},       {16, MovingBlocks, 3},
    {22, TurnedTowers, 2},   {26, Fans, 2},        {32, Pendulums, 2},    {38, VanishingWall, 2},
    {45, SideRails, 1},
};

struct Theme {
  std::vector<Pattern> patterns;
};

// Indexed by challenge number less one. No list may be empty, since DesignChallenge wraps around
// its size; order and repeats count, so the first challenge runs pins, pins, wall and starts over.
const Theme CHALLENGE_THEMES[CHALLENGE_COUNT] = {
    {{BowlingPins, BowlingPins, CubeWall}},
    {{ChessRanks}},
    {{Slalom, GemRow}},
    {{Gate, ShapeScatter}},
    {{Pyramid, CubeWall}},
    {{MovingBlocks, Gate}},
    {{Fans, ShapeScatter}},
    {{Pendulums, BowlingPins}},
    {{VanishingWall, MovingBlocks}},
    {{ShapeScatter}},
    {{TurnedTowers, Gate, ChessRanks}},
    {{SideRails, ShapeScatter, Slalom}},
    {{MovingBlocks, Fans, Pendulums}},
    {{Slalom, Gate, VanishingWall, Pyramid}},
    {{CubeWall, Pyramid, Slalom, MovingBlocks, Fans, Pendulums, VanishingWall, ChessRanks, ShapeScatter}},
};

// Depends on kind, number and attempt alone, which is what makes a rerun give the same levels.
// Changing a factor redraws them.
uint64_t SeedOf(const LevelId& id, int attempt) {
  return 0x5EEDull * 1000003ull + static_cast<uint64_t>(id.kind) * 7919ull + static_cast<uint64_t>(id.number) * 104729ull +
         static_cast<uint64_t>(attempt) * 15485863ull;
}

// Free track between patterns: 4.5 to 6 units at difficulty 0, shrinking to 2.5 to 4 at difficulty
// 1.
float Gap(Random& random, float difficulty) { return std::max(2.5f, 4.5f - 2.0f * difficulty) + random.Range(0, 1.5f); }

// Weighted draw over the unlocked pieces. At level 2 the weights 3, 4 and 2 total 9; a pick of 8
// passes CubeWall (5 left) and ShapeScatter (1 left) and lands on BowlingPins.
Pattern PickCommonPattern(Random& random, int level) {
  int total = 0;
  for (const Unlock& u : COMMON_PATTERNS)
    if (u.level <= level) total += u.weight;
  int pick = random.Int(0, total - 1);
  for (const Unlock& u : COMMON_PATTERNS) {
    if (u.level > level) continue;
    if (pick < u.weight) return u.pattern;
    pick -= u.weight;
  }
  return CubeWall;
}

// Lays patterns until the level reaches its length; `next` chooses each pattern.
void Lay(LevelSketch& sketch, Random& random, float difficulty, float length, const std::function<Pattern(int)>& next) {
  PatternContext context{sketch, random, 0, difficulty};
  // The length is tested before a pattern is laid, so the last one may run past it.
  for (int i = 0; context.z < length; ++i) {
    context.z += next(i)(context);
    if (random.Chance(0.25f)) context.z += GemRow(context);
    context.z += Gap(random, difficulty);
  }
}

gameplay::LevelLayout DesignCommon(int number, Random& random) {
  // Runs from 0 at the first level to 1 at the last, which takes the length from 24 to 204 units.
  float difficulty = static_cast<float>(number - 1) / (COMMON_LEVEL_COUNT - 1);
  float length = 24 + 180 * difficulty;
  LevelSketch sketch;
  Lay(sketch, random, difficulty, length, [&](int i) -> Pattern {
    // A level that introduces a piece opens with it; every tenth level is a pyramid stage.
    if (i == 0)
      for (const Unlock& u : COMMON_PATTERNS)
        if (u.level == number) return u.pattern;
    // The opening slot is left to the piece being introduced: level 10 starts with ChessRanks and
    // has its first pyramid second.
    if (number % 10 == 0 && (i == 1 || i == 4 || i == 7)) return Pyramid;
    return PickCommonPattern(random, number);
  });
  return sketch.Finish();
}

gameplay::LevelLayout DesignBonus(int number, Random& random) {
  float difficulty = 0.2f + 0.6f * static_cast<float>(number - 1) / (BONUS_LEVEL_COUNT - 1);
  const Pattern patterns[] = {CubeWall, BowlingPins, Pyramid, ChessRanks, ShapeScatter};
  LevelSketch sketch;
  PatternContext context{sketch, random, 0, difficulty};
  // The target grows from 54 units for the first bonus level to 90 for the tenth.
  while (context.z < 50 + 4 * number) {
    context.z += patterns[random.Int(0, 4)](context);
    context.z += 1;
    context.z += GemRow(context) + 1;
  }
  // The colour bit is cleared before RefusalOf sees the layout, so pieces that ShapeScatter or
  // ChessRanks drew in the second colour do not block the corridor.
  gameplay::LevelLayout layout = sketch.Finish();
  // Nothing fails a bonus run: every obstacle is of the knockable colour.
  for (auto& group : layout.groups) group.typeByte &= 0x7F;
  return layout;
}

gameplay::LevelLayout DesignChallenge(int number, Random& random) {
  float difficulty = 0.4f + 0.6f * static_cast<float>(number - 1) / (CHALLENGE_COUNT - 1);
  const Theme& theme = CHALLENGE_THEMES[number - 1];
  LevelSketch sketch;
  Lay(sketch, random, difficulty, 70 + 6 * number,
      [&](int i) { return theme.patterns[static_cast<size_t>(i) % theme.patterns.size()]; });
  return sketch.Finish();
}

}  // namespace

std::vector<LevelId> AllLevels() {
  std::vector<LevelId> levels;
  for (int n = 1; n <= COMMON_LEVEL_COUNT; ++n) levels.push_back({LevelFileNames::COMMON, n});
  for (int n = 1; n <= BONUS_LEVEL_COUNT; ++n) levels.push_back({LevelFileNames::BONUS, n});
  for (int n = 1; n <= CHALLENGE_COUNT; ++n) levels.push_back({LevelFileNames::CHALLENGE, n});
  return levels;
}

std::optional<std::string> RefusalOf(const gameplay::LevelLayout& layout) {
  float trackLength = TrackLengthOf(layout);
  // A track of exactly the maximum length still passes.
  if (trackLength > gameplay::TrackExtent::MAX_TRACK_LENGTH)
    return (std::ostringstream() << "its track of " << trackLength << " units is longer than the "
                                 << gameplay::TrackExtent::MAX_TRACK_LENGTH << " the floor carries")
        .str();
  CorridorResult corridor = CheckCorridor(layout);
  if (!corridor.open) return corridor.reason;
  return std::nullopt;
}

std::optional<gameplay::LevelLayout> DesignLevel(const LevelId& id, std::string& error) {
  std::string lastReason;
  for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
    // A fresh generator per attempt keeps a retry independent of how many draws the refused design
    // used.
    Random random(SeedOf(id, attempt));
    gameplay::LevelLayout layout = id.kind == LevelFileNames::BONUS       ? DesignBonus(id.number, random)
                                   : id.kind == LevelFileNames::CHALLENGE ? DesignChallenge(id.number, random)
                                                                          : DesignCommon(id.number, random);
    std::optional<std::string> refusal = RefusalOf(layout);
    if (!refusal) return layout;
    lastReason = *refusal;
  }
  // Only the last attempt's refusal is reported; `error` stays untouched when a design passes.
  error = "no winnable design after " + std::to_string(MAX_ATTEMPTS) + " attempts: " + lastReason;
  return std::nullopt;
}

}  // namespace levelgen
