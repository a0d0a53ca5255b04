/*
 * Holds constant outlines and looks them up by name. Each array runs from a point on the axis at
 * the bottom to one on the axis at the top, and PROFILES ties it to the name that
 * ObstacleMeshes::Turned asks for. A new profile also needs an entry in the builder table of
 * ObstacleMeshes before a template can use it.
 */
#include "gameplay/obstacles/shapes/LatheProfiles.h"

#include <array>

namespace gameplay::LatheProfiles {
namespace {

using P = glm::vec2;

// Mirrored about half height: radius 0.92 at 0.15 and again at 0.85, bulging to 1 in between.
constexpr P BARREL[] = {{0, 0}, {0.8f, 0}, {0.92f, 0.15f}, {1, 0.5f}, {0.92f, 0.85f}, {0.8f, 1}, {0, 1}};
constexpr P BOWLING_PIN[] = {{0, 0},        {0.55f, 0},     {0.85f, 0.1f}, {1, 0.25f},     {0.85f, 0.45f},
                             {0.45f, 0.62f}, {0.4f, 0.72f}, {0.55f, 0.85f}, {0.5f, 0.95f}, {0.3f, 0.99f},
                             {0, 1}};
// A board-game pawn: a flat foot, a slim cone and a ball on a collar.
constexpr P GAME_PIECE[] = {{0, 0},        {1, 0},         {1, 0.1f},     {0.7f, 0.18f},  {0.35f, 0.55f},
                            {0.5f, 0.6f},  {0.3f, 0.64f},  {0.55f, 0.72f}, {0.62f, 0.82f}, {0.55f, 0.92f},
                            {0.3f, 0.985f}, {0, 1}};
// Height is 1 minus the radius squared: radius 0.6 gives 1 - 0.36 = 0.64. A point changed on its
// own breaks the curve.
constexpr P PARABOLA[] = {{0, 0},         {1, 0},         {0.9f, 0.19f}, {0.8f, 0.36f},  {0.7f, 0.51f}, {0.6f, 0.64f},
                          {0.5f, 0.75f},  {0.4f, 0.84f},  {0.3f, 0.91f}, {0.2f, 0.96f},  {0.1f, 0.99f}, {0, 1}};
constexpr P SPINNING_TOP0[] = {{0, 0},       {0.15f, 0.05f}, {0.6f, 0.35f}, {1, 0.55f},   {0.9f, 0.65f},
                               {0.2f, 0.75f}, {0.12f, 0.78f}, {0.12f, 1},    {0, 1}};
// Two points of radius 1, at 0.45 and 0.55, make an upright rim where the top before it has a
// single sharp edge.
constexpr P SPINNING_TOP1[] = {{0, 0},        {0.5f, 0.2f}, {1, 0.45f}, {1, 0.55f},
                               {0.5f, 0.7f}, {0.1f, 0.75f}, {0.1f, 1}, {0, 1}};
constexpr P SPINNING_TOP2[] = {{0, 0},       {0.3f, 0.1f},  {0.9f, 0.4f},  {1, 0.5f}, {0.7f, 0.62f},
                               {0.7f, 0.7f}, {0.15f, 0.8f}, {0.15f, 1},    {0, 1}};
constexpr P SPINNING_TOP3[] = {{0, 0}, {1, 0.5f}, {0.3f, 0.8f}, {0.1f, 0.85f}, {0.1f, 1}, {0, 1}};
constexpr P TEARDROP_UP[] = {{0, 0},        {0.6f, 0.03f}, {0.95f, 0.18f}, {1, 0.32f},
                             {0.85f, 0.55f}, {0.5f, 0.78f}, {0, 1}};
// The drop above turned upside down: its points in reverse order with each height h as 1 - h, so
// (0.85, 0.55) becomes (0.85, 0.45).
constexpr P TEARDROP_DOWN[] = {{0, 0},        {0.5f, 0.22f}, {0.85f, 0.45f}, {1, 0.68f},
                               {0.95f, 0.82f}, {0.6f, 0.97f}, {0, 1}};
constexpr P PAWN[] = {{0, 0},        {1, 0},       {1, 0.1f},      {0.8f, 0.16f},  {0.45f, 0.3f},
                      {0.35f, 0.6f}, {0.6f, 0.66f}, {0.35f, 0.7f}, {0.55f, 0.78f}, {0.6f, 0.87f},
                      {0.5f, 0.96f}, {0.3f, 0.995f}, {0, 1}};
// The last two outer points share radius 0.85, which gives the head straight sides, and the step
// in to radius 0 at the same height closes it with a flat top.
constexpr P ROOK[] = {{0, 0},       {1, 0},        {1, 0.1f},     {0.75f, 0.18f}, {0.6f, 0.3f},
                      {0.6f, 0.75f}, {0.85f, 0.8f}, {0.85f, 1},    {0, 1}};
constexpr P BISHOP[] = {{0, 0},        {1, 0},        {1, 0.08f},    {0.7f, 0.15f},  {0.4f, 0.3f},
                        {0.3f, 0.6f},  {0.55f, 0.64f}, {0.3f, 0.68f}, {0.45f, 0.8f}, {0.38f, 0.9f},
                        {0.15f, 0.96f}, {0.12f, 0.98f}, {0, 1}};
constexpr P QUEEN[] = {{0, 0},        {1, 0},        {1, 0.08f},    {0.7f, 0.15f},  {0.4f, 0.3f},
                       {0.3f, 0.65f}, {0.6f, 0.7f},  {0.35f, 0.74f}, {0.55f, 0.88f}, {0.45f, 0.92f},
                       {0.2f, 0.95f}, {0.15f, 0.98f}, {0, 1}};
// The king's body; its cross is added on top of it.
constexpr P KING[] = {{0, 0},        {1, 0},        {1, 0.08f},    {0.7f, 0.15f}, {0.4f, 0.3f},  {0.3f, 0.62f},
                      {0.6f, 0.67f}, {0.35f, 0.71f}, {0.5f, 0.82f}, {0.3f, 0.86f}, {0.3f, 0.88f}, {0, 0.88f}};
// The knight's foot; its head is added on top of it.
constexpr P KNIGHT_FOOT[] = {{0, 0}, {1, 0}, {1, 0.1f}, {0.75f, 0.16f}, {0.65f, 0.3f}, {0, 0.3f}};

struct Entry {
  std::string_view name;
  // Views an array with static storage, so the span Find returns stays valid for the whole
  // program.
  std::span<const glm::vec2> profile;
};

// The count is kept by hand: a row beyond it does not compile, and a missing one leaves a blank
// entry at the end.
constexpr std::array<Entry, 16> PROFILES = {{
    {"barrel", BARREL},
    {"bowlingPin", BOWLING_PIN},
    {"gamePiece0", GAME_PIECE},
    {"parabola", PARABOLA},
    {"spinningTop0", SPINNING_TOP0},
    {"spinningTop1", SPINNING_TOP1},
    {"spinningTop2", SPINNING_TOP2},
    {"spinningTop3", SPINNING_TOP3},
    {"teardrop0", TEARDROP_UP},
    {"teardrop1", TEARDROP_DOWN},
    {"pawn", PAWN},
    {"rook", ROOK},
    {"bishop", BISHOP},
    {"queen", QUEEN},
    {"king", KING},
    {"knightFoot", KNIGHT_FOOT},
}};

}  // namespace

std::span<const glm::vec2> Find(std::string_view shape) {
  for (const Entry& entry : PROFILES)
    if (entry.name == shape) return entry.profile;
  return {};
}

}  // namespace gameplay::LatheProfiles
