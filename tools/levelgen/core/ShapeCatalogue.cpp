#include "tools/levelgen/core/ShapeCatalogue.h"

#include <array>

namespace levelgen {
namespace {

using gameplay::NAMED_OBSTACLE_TYPE_COUNT;
using gameplay::ObstacleType;

constexpr ShapeExtent Box(float x, float y, float z) { return {{0, 0, 0}, {x, y, z}}; }
constexpr ShapeExtent Round(float radius, float halfHeight) { return Box(radius, halfHeight, radius); }
constexpr ShapeExtent Ball(float radius) { return Box(radius, radius, radius); }
// Pendulums hang from their pivot: the origin is the top of the arm.
constexpr ShapeExtent Hanging(float armLength, float bobRadius) {
  return {{0, -(armLength + bobRadius) / 2, 0}, {bobRadius, (armLength + bobRadius) / 2, bobRadius}};
}

// Indexed by type value; the entries follow ObstacleType.
constexpr std::array<ShapeExtent, NAMED_OBSTACLE_TYPE_COUNT> EXTENTS = {
    Ball(0.75f),               // PRIMITIVE_BIG_SPHERE
    Round(0.25f, 0.5f),        // PRIMITIVE_CAPSULE
    Box(0.5f, 0.5f, 0.5f),     // PRIMITIVE_CUBE
    Ball(0.5f),                // PRIMITIVE_LARGE_SPHERE
    Ball(0.35f),               // PRIMITIVE_MEDIUM_SPHERE
    Ball(0.25f),               // PRIMITIVE_SMALL_SPHERE
    Ball(0.15f),               // PRIMITIVE_TINY_SPHERE
    Round(0.35f, 0.5f),        // COMPLEX_BARREL
    Round(0.2f, 0.5f),         // COMPLEX_BOWLING_PIN
    Round(0.4f, 0.5f),         // COMPLEX_CONE
    Round(0.4f, 0.5f),         // COMPLEX_CYLINDER
    Ball(0.5f),                // COMPLEX_DODECAHEDRON
    Box(0.6f, 0.25f, 0.25f),   // COMPLEX_DUMBBELL0
    Box(0.5f, 0.3f, 0.3f),     // COMPLEX_DUMBBELL1
    Round(0.3f, 0.5f),         // COMPLEX_GAME_PIECE0
    Ball(0.5f),                // COMPLEX_ICOSPHERE
    Round(0.8f, 0.5f),         // COMPLEX_INCOMPLETE_CYLINDER_DISABLE_GRAVITY
    Ball(0.5f),                // COMPLEX_OCTAHEDRON
    Round(0.5f, 0.5f),         // COMPLEX_PARABOLA
    Round(0.5f, 0.5f),         // COMPLEX_PYRAMID
    Round(0.4f, 0.45f),        // COMPLEX_SPINNING_TOP0
    Round(0.4f, 0.45f),        // COMPLEX_SPINNING_TOP1
    Round(0.4f, 0.45f),        // COMPLEX_SPINNING_TOP2
    Round(0.4f, 0.45f),        // COMPLEX_SPINNING_TOP3
    Box(0.5f, 0.5f, 0.15f),    // COMPLEX_STAR0
    Box(0.5f, 0.5f, 0.15f),    // COMPLEX_STAR1
    Box(0.5f, 0.5f, 0.15f),    // COMPLEX_STAR_SIMPLE
    Round(0.35f, 0.5f),        // COMPLEX_TEARDROP0
    Round(0.35f, 0.5f),        // COMPLEX_TEARDROP1
    Ball(0.5f),                // COMPLEX_TETRAHEDRON
    Box(0.5f, 0.5f, 0.15f),    // COMPLEX_X
    Round(0.3f, 0.55f),        // CHESS_BISHOP
    Round(0.32f, 0.7f),        // CHESS_KING
    Round(0.3f, 0.5f),         // CHESS_KNIGHT
    Round(0.25f, 0.4f),        // CHESS_PAWN
    Round(0.32f, 0.65f),       // CHESS_QUEEN
    Round(0.3f, 0.45f),        // CHESS_ROOK
    Box(0.5f, 0.5f, 0.5f),     // TRIGGER
    Ball(0.35f),               // PRIMITIVE_MEDIUM_SPHERE_START_AWAKE
    Ball(0.35f),               // PRIMITIVE_MEDIUM_SPHERE_ENABLE_ON_OUT_OF_VIEW
    Box(0.5f, 0.5f, 0.5f),     // PRIMITIVE_CUBE_FADED
    Box(1.5f, 0.15f, 1.5f),    // COMPLEX_FAN
    Hanging(2.0f, 0.4f),       // COMPLEX_PENDULUM1
    Hanging(2.5f, 0.5f),       // COMPLEX_PENDULUM2
    Hanging(3.0f, 0.6f),       // COMPLEX_PENDULUM3
};

}  // namespace

const ShapeExtent& ExtentOf(ObstacleType type) {
  auto index = static_cast<size_t>(type);
  return EXTENTS[index < EXTENTS.size() ? index : static_cast<size_t>(ObstacleType::PRIMITIVE_SMALL_SPHERE)];
}

float RestingHeight(ObstacleType type, const glm::vec3& scale) {
  const ShapeExtent& extent = ExtentOf(type);
  return (extent.halfExtents.y - extent.center.y) * scale.y;
}

}  // namespace levelgen
