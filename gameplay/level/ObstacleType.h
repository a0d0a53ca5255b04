#pragma once
// The obstacle kinds and colours of a level file's type byte, with the game's own numeric values.

#include <cstdint>

namespace gameplay {

// The low 7 bits of the type byte. Values 45 to 127 are not named and build a small sphere.
enum class ObstacleType : uint8_t {
  PRIMITIVE_BIG_SPHERE = 0,
  PRIMITIVE_CAPSULE = 1,
  PRIMITIVE_CUBE = 2,
  PRIMITIVE_LARGE_SPHERE = 3,
  PRIMITIVE_MEDIUM_SPHERE = 4,
  PRIMITIVE_SMALL_SPHERE = 5,
  PRIMITIVE_TINY_SPHERE = 6,
  COMPLEX_BARREL = 7,
  COMPLEX_BOWLING_PIN = 8,
  COMPLEX_CONE = 9,
  COMPLEX_CYLINDER = 10,
  COMPLEX_DODECAHEDRON = 11,
  COMPLEX_DUMBBELL0 = 12,
  COMPLEX_DUMBBELL1 = 13,
  COMPLEX_GAME_PIECE0 = 14,
  COMPLEX_ICOSPHERE = 15,
  COMPLEX_INCOMPLETE_CYLINDER_DISABLE_GRAVITY = 16,
  COMPLEX_OCTAHEDRON = 17,
  COMPLEX_PARABOLA = 18,
  COMPLEX_PYRAMID = 19,
  COMPLEX_SPINNING_TOP0 = 20,
  COMPLEX_SPINNING_TOP1 = 21,
  COMPLEX_SPINNING_TOP2 = 22,
  COMPLEX_SPINNING_TOP3 = 23,
  COMPLEX_STAR0 = 24,
  COMPLEX_STAR1 = 25,
  COMPLEX_STAR_SIMPLE = 26,
  COMPLEX_TEARDROP0 = 27,
  COMPLEX_TEARDROP1 = 28,
  COMPLEX_TETRAHEDRON = 29,
  COMPLEX_X = 30,
  CHESS_BISHOP = 31,
  CHESS_KING = 32,
  CHESS_KNIGHT = 33,
  CHESS_PAWN = 34,
  CHESS_QUEEN = 35,
  CHESS_ROOK = 36,
  TRIGGER = 37,
  PRIMITIVE_MEDIUM_SPHERE_START_AWAKE = 38,
  PRIMITIVE_MEDIUM_SPHERE_ENABLE_ON_OUT_OF_VIEW = 39,
  PRIMITIVE_CUBE_FADED = 40,
  COMPLEX_FAN = 41,
  COMPLEX_PENDULUM1 = 42,
  COMPLEX_PENDULUM2 = 43,
  COMPLEX_PENDULUM3 = 44,
};

constexpr int NAMED_OBSTACLE_TYPE_COUNT = 45;

// Bit 7 of the type byte: first-colour obstacles are knocked aside, second-colour ones fail the run.
// The obstacle component's `Type` is this enumeration.
enum class ObstacleColor : int32_t { FIRST = 0, SECOND = 1 };

}  // namespace gameplay
