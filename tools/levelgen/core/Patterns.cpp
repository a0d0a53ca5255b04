#include "tools/levelgen/core/Patterns.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/levelgen/core/CorridorCheck.h"
#include "tools/levelgen/core/ShapeCatalogue.h"

namespace levelgen {
namespace {

using gameplay::ObstacleColor;
using gameplay::ObstacleType;

constexpr float HALF_TRACK = 5.0f;
// The most a level asks the ball to go across per unit it rolls forward: a finger steers that
// surely; asked for much more, the drag's lag and speed cap leave it to luck.
constexpr float MAX_SIDE_PER_FORWARD = 1.5f;
// The longest crossing a slalom asks for, from beside one barrier's tip to beside the next one's.
// Longer ones fail a finger even at MAX_SIDE_PER_FORWARD: the ball sets off from a standing start
// beside one tip and the drag's lag eats the stretch before the next.
constexpr float MAX_SLALOM_CROSSING = 3;
// A slalom's barrier cubes weigh this much: pieces knocked loose before the slalom and pushed into
// it bounce off them instead of shoving them into the lanes the ball weaves through.
constexpr uint8_t SLALOM_BARRIER_WEIGHT = 20;
constexpr ObstacleColor FIRST = ObstacleColor::FIRST;
constexpr ObstacleColor SECOND = ObstacleColor::SECOND;

// Ease codes of the rotation records.
constexpr uint8_t EASE_LINEAR = 1;
constexpr uint8_t EASE_IN_OUT_SINE = 4;
constexpr uint8_t EASE_IN_OUT_QUAD = 7;
constexpr int8_t ONCE = -2;
constexpr int8_t ENDLESS = -1;
constexpr int8_t LOOP_BACK_AND_FORTH = 1;
constexpr int8_t LOOP_INCREMENTAL = 2;

// Heavier shapes take a harder knock to move.
uint8_t WeightOf(ObstacleType type, float scale) {
  float base = 1;
  switch (type) {
    case ObstacleType::PRIMITIVE_BIG_SPHERE:
    case ObstacleType::COMPLEX_BARREL:
    case ObstacleType::CHESS_KING:
    case ObstacleType::CHESS_QUEEN: base = 3; break;
    case ObstacleType::PRIMITIVE_LARGE_SPHERE:
    case ObstacleType::COMPLEX_CYLINDER:
    case ObstacleType::CHESS_ROOK:
    case ObstacleType::CHESS_BISHOP:
    case ObstacleType::CHESS_KNIGHT: base = 2; break;
    default: break;
  }
  return static_cast<uint8_t>(std::clamp(std::lround(base * scale * scale * scale), 1L, 255L));
}

PieceStyle Style(ObstacleType type, ObstacleColor color, float scale = 1, glm::vec3 rotation = glm::vec3(0)) {
  return {type, color, rotation, glm::vec3(scale), WeightOf(type, scale)};
}

ObstacleColor SecondWith(Random& random, float probability) { return random.Chance(probability) ? SECOND : FIRST; }

// Positions across the track, `spacing` apart, centred.
std::vector<glm::vec2> Row(float z, int count, float spacing, float xOffset = 0) {
  std::vector<glm::vec2> positions;
  float start = xOffset - spacing * (count - 1) / 2;
  for (int i = 0; i < count; ++i) positions.push_back({start + i * spacing, z});
  return positions;
}

// A trigger volume across the whole track that starts the pieces whose centres lie from `firstZ`
// to `lastZ`; the ball enters it at the pattern's start, `lead` before the first piece. On a level
// played from its far end the ball comes the other way, so the volume reaches as far past the last
// piece: one volume over the whole stretch fires once, whichever end the ball comes from.
uint16_t TriggerOver(LevelSketch& sketch, float firstZ, float lastZ, float lead) {
  float depth = lastZ - firstZ + 2 * lead;
  PieceStyle style{ObstacleType::TRIGGER, FIRST, glm::vec3(0), glm::vec3(2 * HALF_TRACK, 2, depth), 1};
  return sketch.Add(style, {{0, (firstZ + lastZ) / 2}}, 1.0f);
}
// Where the ball meets a pattern's trigger: half a unit before the pattern starts.
float LeadFrom(const PatternContext& c, float firstZ) { return firstZ - (c.z - 0.5f); }

constexpr std::array<ObstacleType, 22> SCATTER_SHAPES = {
    ObstacleType::PRIMITIVE_SMALL_SPHERE, ObstacleType::PRIMITIVE_MEDIUM_SPHERE, ObstacleType::PRIMITIVE_CUBE,
    ObstacleType::PRIMITIVE_CAPSULE,      ObstacleType::PRIMITIVE_LARGE_SPHERE,  ObstacleType::COMPLEX_CYLINDER,
    ObstacleType::COMPLEX_CONE,           ObstacleType::COMPLEX_BARREL,          ObstacleType::COMPLEX_PYRAMID,
    ObstacleType::COMPLEX_TEARDROP0,      ObstacleType::COMPLEX_SPINNING_TOP0,   ObstacleType::COMPLEX_GAME_PIECE0,
    ObstacleType::COMPLEX_ICOSPHERE,      ObstacleType::COMPLEX_DODECAHEDRON,    ObstacleType::COMPLEX_OCTAHEDRON,
    ObstacleType::COMPLEX_TETRAHEDRON,    ObstacleType::COMPLEX_STAR0,           ObstacleType::COMPLEX_X,
    ObstacleType::COMPLEX_DUMBBELL0,      ObstacleType::COMPLEX_TEARDROP1,       ObstacleType::COMPLEX_SPINNING_TOP2,
    ObstacleType::PRIMITIVE_BIG_SPHERE};

constexpr std::array<ObstacleType, 12> LATE_SHAPES = {
    ObstacleType::COMPLEX_STAR1,         ObstacleType::COMPLEX_STAR_SIMPLE,
    ObstacleType::COMPLEX_DUMBBELL1,     ObstacleType::COMPLEX_SPINNING_TOP1,
    ObstacleType::COMPLEX_SPINNING_TOP3, ObstacleType::COMPLEX_PARABOLA,
    ObstacleType::COMPLEX_INCOMPLETE_CYLINDER_DISABLE_GRAVITY,
    ObstacleType::PRIMITIVE_TINY_SPHERE, ObstacleType::PRIMITIVE_MEDIUM_SPHERE_START_AWAKE,
    ObstacleType::PRIMITIVE_MEDIUM_SPHERE_ENABLE_ON_OUT_OF_VIEW,
    ObstacleType::COMPLEX_BOWLING_PIN,   ObstacleType::COMPLEX_CONE};

}  // namespace

float CubeWall(PatternContext& c) {
  float size = c.random.Range(0.8f, 1.0f);
  int columns = static_cast<int>(2 * HALF_TRACK / size);
  int layers = 1 + (c.difficulty > 0.3f) + (c.difficulty > 0.6f);
  PieceStyle style = Style(ObstacleType::PRIMITIVE_CUBE, FIRST, size);
  for (int layer = 0; layer < layers; ++layer)
    c.sketch.Add(style, Row(c.z + size / 2, columns - layer % 2, size), size / 2 + layer * size);
  return size;
}

float Pyramid(PatternContext& c) {
  float size = 0.5f;
  int base = 5 + static_cast<int>(c.difficulty * 4);
  float xOffset = c.random.Range(-1.5f, 1.5f);
  PieceStyle style = Style(ObstacleType::PRIMITIVE_CUBE, FIRST, size);
  for (int layer = 0; layer < base; ++layer) {
    int side = base - layer;
    std::vector<glm::vec2> positions;
    for (int row = 0; row < side; ++row)
      for (glm::vec2 p : Row(c.z + size * (layer / 2.0f + row + 0.5f), side, size, xOffset)) positions.push_back(p);
    c.sketch.Add(style, std::move(positions), size / 2 + layer * size);
  }
  return base * size;
}

float ShapeScatter(PatternContext& c) {
  float length = 6 + 6 * c.difficulty;
  int count = 6 + static_cast<int>(c.difficulty * 22);
  float secondShare = 0.1f + 0.3f * c.difficulty;
  size_t unlocked = std::min(SCATTER_SHAPES.size(), static_cast<size_t>(4 + c.difficulty * 30));
  for (int i = 0; i < count; ++i) {
    bool late = c.difficulty > 0.5f && c.random.Chance(0.2f);
    ObstacleType type = late ? LATE_SHAPES[c.random.Int(0, LATE_SHAPES.size() - 1)]
                             : SCATTER_SHAPES[c.random.Int(0, static_cast<int>(unlocked) - 1)];
    float scale = c.random.Range(0.8f, 1.2f);
    glm::vec3 turn(0, c.random.Range(0, 360), 0);
    c.sketch.Add(Style(type, SecondWith(c.random, secondShare), scale, turn),
                 {{c.random.Range(-4.3f, 4.3f), c.z + c.random.Range(0, length)}});
  }
  return length;
}

float Gate(PatternContext& c) {
  float gap = std::max(1.7f, 3.2f - 1.4f * c.difficulty);
  float gapCentre = c.random.Range(-HALF_TRACK + gap / 2 + 0.2f, HALF_TRACK - gap / 2 - 0.2f);
  constexpr std::array<ObstacleType, 4> POSTS = {ObstacleType::COMPLEX_CYLINDER, ObstacleType::COMPLEX_CONE,
                                                 ObstacleType::PRIMITIVE_CAPSULE, ObstacleType::COMPLEX_BARREL};
  ObstacleType post = POSTS[c.random.Int(0, POSTS.size() - 1)];
  float width = 2 * ExtentOf(post).halfExtents.x;
  std::vector<glm::vec2> posts, fillers;
  for (float x = -HALF_TRACK + width / 2; x <= HALF_TRACK - width / 2; x += width) {
    bool inGap = std::abs(x - gapCentre) < gap / 2 + width / 2;
    (inGap ? fillers : posts).push_back({x, c.z + 0.5f});
  }
  c.sketch.Add(Style(post, SECOND), std::move(posts));
  // First-colour pieces in the gap are knocked through.
  if (c.difficulty > 0.2f && !fillers.empty()) c.sketch.Add(Style(ObstacleType::PRIMITIVE_SMALL_SPHERE, FIRST), fillers);
  return 1;
}

float Slalom(PatternContext& c) {
  int turns = 2 + static_cast<int>(c.difficulty * 3);
  // How far a barrier reaches in from its wall: deeper with the difficulty, but its tip stays close
  // enough to the middle that the crossing is at most MAX_SLALOM_CROSSING.
  float reach = std::min(5.0f + 2.0f * c.difficulty, HALF_TRACK + MAX_SLALOM_CROSSING / 2 - BALL_RADIUS);
  std::vector<float> covered;                // the unit cubes' centres, counted from the wall
  for (float at = 0.5f; at < reach; at += 1.0f) covered.push_back(at);
  // The ball goes from beside one barrier's tip to beside the next one's in the free stretch between
  // them: the barriers stand far enough apart that this never asks more than MAX_SIDE_PER_FORWARD
  // units across per unit forward.
  float tip = covered.back() + 0.5f - HALF_TRACK;
  float crossing = 2 * (tip + BALL_RADIUS);
  float spacing = std::max(4.5f - c.difficulty, 1 + 2 * BALL_RADIUS + crossing / MAX_SIDE_PER_FORWARD);
  PieceStyle barrier = Style(ObstacleType::PRIMITIVE_CUBE, SECOND);
  barrier.weight = SLALOM_BARRIER_WEIGHT;
  bool left = c.random.Chance(0.5f);
  for (int i = 0; i < turns; ++i) {
    std::vector<glm::vec2> positions;
    for (float at : covered) positions.push_back({left ? -HALF_TRACK + at : HALF_TRACK - at, c.z + i * spacing});
    c.sketch.Add(barrier, std::move(positions));
    left = !left;
  }
  return (turns - 1) * spacing + 1;
}

float ChessRanks(PatternContext& c) {
  constexpr std::array<ObstacleType, 8> BACK_RANK = {ObstacleType::CHESS_ROOK,   ObstacleType::CHESS_KNIGHT,
                                                     ObstacleType::CHESS_BISHOP, ObstacleType::CHESS_QUEEN,
                                                     ObstacleType::CHESS_KING,   ObstacleType::CHESS_BISHOP,
                                                     ObstacleType::CHESS_KNIGHT, ObstacleType::CHESS_ROOK};
  float square = 1.1f;
  c.sketch.Add(Style(ObstacleType::CHESS_PAWN, FIRST), Row(c.z, 8, square));
  // The back rank: a few pieces of the second colour stand apart, with a free file beside them.
  int dark = c.difficulty > 0.3f ? c.random.Int(0, 7) : -1;
  for (int file = 0; file < 8; ++file) {
    float x = -square * 3.5f + file * square;
    ObstacleColor color = (file == dark || (c.difficulty > 0.7f && file == (dark + 4) % 8)) ? SECOND : FIRST;
    glm::vec3 turn(0, BACK_RANK[file] == ObstacleType::CHESS_KNIGHT ? (file < 4 ? 90 : -90) : 0, 0);
    c.sketch.Add(Style(BACK_RANK[file], color, 1, turn), {{x, c.z + square}});
  }
  return square + 1;
}

float BowlingPins(PatternContext& c) {
  float xOffset = c.random.Range(-2.5f, 2.5f);
  std::vector<glm::vec2> pins;
  for (int row = 0; row < 4; ++row)
    for (glm::vec2 p : Row(c.z + row * 0.6f, row + 1, 0.6f, xOffset)) pins.push_back(p);
  c.sketch.Add(Style(ObstacleType::COMPLEX_BOWLING_PIN, FIRST), std::move(pins));
  return 2.2f;
}

float MovingBlocks(PatternContext& c) {
  int count = 1 + static_cast<int>(c.difficulty * 2);
  auto blockZ = [&](int i) { return c.z + 4 + i * 3.5f; };
  uint16_t trigger =
      c.difficulty > 0.5f ? TriggerOver(c.sketch, blockZ(0), blockZ(count - 1), LeadFrom(c, blockZ(0))) : LevelSketch::NO_TRIGGER;
  for (int i = 0; i < count; ++i) {
    bool fromLeft = i % 2 == 0;
    float x = fromLeft ? -3.6f : 3.6f;
    uint16_t block = c.sketch.Add(Style(ObstacleType::PRIMITIVE_CUBE, SECOND, 1.2f), {{x, blockZ(i)}});
    float duration = 2.2f - c.difficulty;
    c.sketch.Move(block, trigger, {fromLeft ? 7.2f : -7.2f, 0, 0}, duration, ENDLESS, 0.3f * i);
  }
  return 4 + count * 3.5f;
}

float Fans(PatternContext& c) {
  bool left = c.random.Chance(0.5f);
  float fanZ = c.z + 3;
  uint16_t trigger = c.difficulty > 0.6f ? TriggerOver(c.sketch, fanZ, fanZ, LeadFrom(c, fanZ)) : LevelSketch::NO_TRIGGER;
  uint16_t fan = c.sketch.Add(Style(ObstacleType::COMPLEX_FAN, SECOND, 1, {0, 45, 0}), {{left ? -2.7f : 2.7f, fanZ}});
  c.sketch.Rotate(fan, trigger, {0, 360, 0}, 2.5f - c.difficulty, EASE_LINEAR, LOOP_INCREMENTAL);
  return 5;
}

float Pendulums(PatternContext& c) {
  constexpr std::array<ObstacleType, 3> KINDS = {ObstacleType::COMPLEX_PENDULUM1, ObstacleType::COMPLEX_PENDULUM2,
                                                 ObstacleType::COMPLEX_PENDULUM3};
  int count = 1 + static_cast<int>(c.difficulty * 2);
  for (int i = 0; i < count; ++i) {
    ObstacleType kind = KINDS[i % KINDS.size()];
    const ShapeExtent& extent = ExtentOf(kind);
    float pivotY = 2 * extent.halfExtents.y + 0.3f;
    // At rest it hangs out to one side; the swing takes it across the track and back.
    uint16_t pendulum = c.sketch.Add(Style(kind, SECOND, 1, {0, 0, i % 2 ? 60.0f : -60.0f}), {{0, c.z + i * 3.0f}},
                                     pivotY);
    c.sketch.Rotate(pendulum, LevelSketch::NO_TRIGGER, {0, 0, i % 2 ? -120.0f : 120.0f}, 1.6f, EASE_IN_OUT_SINE,
                    LOOP_BACK_AND_FORTH);
  }
  return count * 3.0f;
}

float VanishingWall(PatternContext& c) {
  float wallZ = c.z + 3, guardZ = c.z + 5;
  bool guarded = c.difficulty > 0.4f;
  uint16_t trigger = TriggerOver(c.sketch, wallZ, guarded ? guardZ : wallZ, LeadFrom(c, wallZ));
  float size = 1.0f;
  uint16_t first = c.sketch.Add(Style(ObstacleType::PRIMITIVE_CUBE, FIRST, size), Row(wallZ, 10, size));
  for (uint16_t i = 0; i < 10; ++i) c.sketch.Vanish(first + i, trigger);
  // Second-colour pieces that slide out of the way once the wall is gone.
  if (guarded) {
    uint16_t guard = c.sketch.Add(Style(ObstacleType::COMPLEX_DODECAHEDRON, SECOND), {{-3.5f, guardZ}});
    c.sketch.Move(guard, trigger, {-0.8f, 0, 0}, 0.6f, ONCE, 0);
  }
  return 6;
}

float TurnedTowers(PatternContext& c) {
  // Little towers turned a quarter-eighth; they keep that turn when the level is played mirrored.
  int towers = 2 + static_cast<int>(c.difficulty * 2);
  PieceStyle style = Style(ObstacleType::PRIMITIVE_CUBE, FIRST, 0.6f, {0, 45, 0});
  for (int t = 0; t < towers; ++t) {
    float x = -3 + t * (6.0f / std::max(1, towers - 1));
    std::vector<uint16_t> members;
    for (int level = 0; level < 3; ++level) {
      uint16_t index = c.sketch.Add(style, {{x, c.z + 1}}, 0.3f + level * 0.6f);
      members.push_back(index);
    }
    c.sketch.AddRetainGroup(std::move(members));
  }
  return 2;
}

float GemRow(PatternContext& c) {
  float x = c.random.Range(-3.5f, 3.5f);
  int count = c.random.Int(4, 8);
  std::vector<glm::vec2> gems;
  for (int i = 0; i < count; ++i) gems.push_back({x, c.z + i * 1.0f});
  c.sketch.AddGemRow(0.5f, std::move(gems));
  return count * 1.0f;
}

float SideRails(PatternContext& c) {
  // Invisible walls that narrow the track for a while; they never close it.
  float length = 8;
  PieceStyle style{ObstacleType::PRIMITIVE_CUBE_FADED, FIRST, glm::vec3(0), glm::vec3(1, 1, length), 1};
  c.sketch.Add(style, {{-4.5f, c.z + length / 2}, {4.5f, c.z + length / 2}});
  return length;
}

}  // namespace levelgen
