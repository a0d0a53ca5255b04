/*
 * Builds obstacle meshes by name. Build looks the name up in a table that Builders fills once and
 * runs the function found there, which calls a mesh builder directly, turns a profile through
 * Turned, or joins placed parts through Assembled. Units differ from shape to shape, since
 * ObstacleShape::Fit rescales and recentres the result; what counts there is how the parts sit
 * relative to each other.
 */
#include "gameplay/obstacles/shapes/ObstacleMeshes.h"

#include <functional>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshBuilders.h"
#include "gameplay/obstacles/shapes/LatheProfiles.h"

namespace gameplay::ObstacleMeshes {
namespace {

namespace mb = engine::MeshBuilders;
using engine::MeshPtr;

// The part is rotated first and moved after, so it turns about its own origin and the offset is
// measured along the unturned axes. The angle goes about the given axis, which is z only by
// default.
glm::mat4 At(const glm::vec3& offset, float degreesAboutZ = 0, const glm::vec3& axis = {0, 0, 1}) {
  glm::mat4 m = glm::translate(glm::mat4(1), offset);
  return degreesAboutZ == 0 ? m : glm::rotate(m, glm::radians(degreesAboutZ), axis);
}

MeshPtr Assembled(const char* name, std::initializer_list<std::pair<MeshPtr, glm::mat4>> parts) {
  auto mesh = std::make_shared<engine::Mesh>(name);
  for (const auto& [part, placement] : parts) mesh->Append(*part, placement);
  mesh->MarkChanged();
  return mesh;
}

// The name must have a row in LatheProfiles; any other hands Lathe an empty profile.
MeshPtr Turned(std::string_view shape, int segments) {
  return mb::Lathe(LatheProfiles::Find(shape), segments, true, 35);
}

// A bar along x with a weight at each end.
MeshPtr Dumbbell0(int segments) {
  MeshPtr bar = mb::Cylinder(0.1f, 1.0f, segments);
  // Each ball reaches from 0.1 to 0.6 out along x, so it covers the bar's end at 0.5. With 32
  // segments the last argument is 18, with 10 it is 7.
  MeshPtr ball = mb::UvSphere(0.25f, segments, segments / 2 + 2);
  return Assembled("Dumbbell0", {{bar, At({0, 0, 0}, 90)}, {ball, At({-0.35f, 0, 0})}, {ball, At({0.35f, 0, 0})}});
}

// A bar along x between two thick plates.
MeshPtr Dumbbell1(int segments) {
  MeshPtr bar = mb::Cylinder(0.08f, 0.8f, segments);
  // Centred at 0.35 and 0.3 thick, a plate covers 0.2 to 0.5, so the bar's end at 0.4 lies inside
  // it.
  MeshPtr plate = mb::Cylinder(0.3f, 0.3f, segments);
  return Assembled("Dumbbell1",
                   {{bar, At({0, 0, 0}, 90)}, {plate, At({-0.35f, 0, 0}, 90)}, {plate, At({0.35f, 0, 0}, 90)}});
}

// Three quarters of a tube standing on its end, open towards +z.
MeshPtr IncompleteCylinder(int segments) {
  constexpr float OUTER = 0.8f, INNER = 0.65f, GAP_DEGREES = 90;
  std::vector<glm::vec2> outline;
  int steps = std::max(4, segments * 3 / 4);
  // The arc runs from 135 to 405 degrees, so the missing quarter is centred on +y, which the final
  // turn about x carries to +z.
  float start = glm::radians(90 + GAP_DEGREES / 2), sweep = glm::radians(360 - GAP_DEGREES);
  for (int i = 0; i <= steps; ++i) {
    float a = start + sweep * float(i) / float(steps);
    outline.push_back({OUTER * std::cos(a), OUTER * std::sin(a)});
  }
  // The inner arc is walked backwards so that both arcs join into one closed loop instead of
  // crossing over.
  for (int i = steps; i >= 0; --i) {
    float a = start + sweep * float(i) / float(steps);
    outline.push_back({INNER * std::cos(a), INNER * std::sin(a)});
  }
  // Extruded along z, then stood up so the depth becomes the height and the gap faces +z.
  return Assembled("IncompleteCylinder", {{mb::Extrude(outline, 1.0f), At({0, 0, 0}, 90, {1, 0, 0})}});
}

// With the table's 1.134 by 0.28 bars the X spans (1.134 + 0.28) x 0.707, about 1, both ways.
MeshPtr Cross(float length, float width, float depth) {
  MeshPtr bar = mb::Box({length, width, depth});
  return Assembled("X", {{bar, At({0, 0, 0}, 45)}, {bar, At({0, 0, 0}, -45)}});
}

// Two crossed blades on a hub, lying flat.
MeshPtr Fan(int segments) {
  MeshPtr blade = mb::Box({3.0f, 0.2f, 0.5f});
  MeshPtr hub = mb::Cylinder(0.35f, 0.3f, segments);
  return Assembled("Fan", {{blade, At({0, 0, 0})}, {blade, At({0, 0, 0}, 90, {0, 1, 0})}, {hub, At({0, 0, 0})}});
}

// An arm hanging from the origin with a bob at its end; arm length 5, bob radius 1.
MeshPtr Pendulum(int segments) {
  // The arm runs from 0 to -5 and the bob from -4 to -6, so the bounds are 6 high. To keep the
  // pivot at the origin a template sets its centre to minus half its height, such as -1.2 for 2.4.
  MeshPtr arm = mb::Box({0.3f, 5.0f, 0.3f});
  MeshPtr bob = mb::UvSphere(1.0f, segments, segments / 2 + 2);
  return Assembled("Pendulum", {{arm, At({0, -2.5f, 0})}, {bob, At({0, -5.0f, 0})}});
}

MeshPtr King(int segments) {
  MeshPtr body = Turned("king", segments);
  // Spans 0.7 to 1, so it is rooted in the body, which ends at 0.88, and brings the king to a
  // height of 1.
  MeshPtr upright = mb::Box({0.16f, 0.3f, 0.16f});
  MeshPtr beam = mb::Box({0.4f, 0.1f, 0.16f});
  return Assembled("King", {{body, At({0, 0, 0})}, {upright, At({0, 1.0f - 0.15f, 0})}, {beam, At({0, 0.97f - 0.1f, 0})}});
}

MeshPtr Knight(int segments) {
  MeshPtr foot = Turned("knightFoot", segments);
  // The head in side view (x forward, y up), extruded across.
  const glm::vec2 head[] = {{-0.55f, 0.3f}, {0.5f, 0.3f},   {0.45f, 0.5f},  {0.15f, 0.62f}, {0.75f, 0.7f},
                            {0.8f, 0.82f},  {0.35f, 0.98f}, {0.1f, 1.0f},   {-0.15f, 0.95f}, {-0.45f, 0.75f},
                            {-0.6f, 0.5f}};
  return Assembled("Knight", {{foot, At({0, 0, 0})}, {mb::Extrude(head, 0.7f), At({0, 0, 0})}});
}

using Builder = std::function<MeshPtr(int segments)>;

const std::map<std::string_view, Builder>& Builders() {
  static const std::map<std::string_view, Builder> builders = [] {
    // Entries that ignore the segment count come out alike for drawing and for the hull; the
    // icosphere passes 2 for 32 segments and 1 for 10.
    std::map<std::string_view, Builder> table = {
        {"cone", [](int s) { return mb::Cone(0.5f, 1.0f, s); }},
        {"cylinder", [](int s) { return mb::Cylinder(0.5f, 1.0f, s); }},
        {"pyramid", [](int) { return mb::Cone(0.5f, 1.0f, 4); }},
        {"dodecahedron", [](int) { return mb::Dodecahedron(0.5f); }},
        {"icosphere", [](int s) { return mb::IcoSphere(0.5f, s >= 16 ? 2 : 1); }},
        {"octahedron", [](int) { return mb::Octahedron(0.5f); }},
        {"tetrahedron", [](int) { return mb::Tetrahedron(0.5f); }},
        {"star0", [](int) { return mb::Extrude(mb::StarOutline(5, 1.0f, 0.45f), 0.3f); }},
        {"star1", [](int) { return mb::Extrude(mb::StarOutline(6, 1.0f, 0.55f), 0.3f); }},
        {"starSimple", [](int) { return mb::Extrude(mb::StarOutline(4, 1.0f, 0.35f), 0.3f); }},
        {"x", [](int) { return Cross(1.134f, 0.28f, 0.3f); }},
        {"dumbbell0", Dumbbell0},
        {"dumbbell1", Dumbbell1},
        {"incompleteCylinder", IncompleteCylinder},
        {"fan", Fan},
        {"pendulum", Pendulum},
        {"king", King},
        {"knight", Knight},
    };
    // The name knightFoot is left out, so Build does not offer it by itself; king has its own
    // entry above because of its cross.
    for (std::string_view turned : {"barrel", "bowlingPin", "gamePiece0", "parabola", "spinningTop0", "spinningTop1",
                                    "spinningTop2", "spinningTop3", "teardrop0", "teardrop1", "pawn", "rook", "bishop",
                                    "queen"})
      table.emplace(turned, [turned](int s) { return Turned(turned, s); });
    return table;
  }();
  return builders;
}

}  // namespace

MeshPtr Build(std::string_view shape, int segments) {
  auto builder = Builders().find(shape);
  if (builder == Builders().end()) return nullptr;
  return builder->second(segments);
}

// The names come out sorted, as they follow the key order of the map.
const std::vector<std::string_view>& Names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const auto& [name, builder] : Builders()) all.push_back(name);
    return all;
  }();
  return names;
}

}  // namespace gameplay::ObstacleMeshes
