#pragma once
// Procedural meshes. Every builder returns a mesh centred on the origin (unless noted) with
// outward normals, texture coordinates and white vertex colours; y is up. Obstacle shapes are
// made from these: a chess piece or a bowling pin is a `Lathe` of its side profile, a star an
// `Extrude` of `StarOutline`, and pieces combine with `Mesh::Append`.

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::MeshBuilders {

MeshPtr Box(const glm::vec3& size = glm::vec3(1));
// A box whose edges and corners are rounded with `radius` (clamped to half the smallest side).
MeshPtr RoundedBox(const glm::vec3& size, float radius, int cornerSegments = 4);
MeshPtr UvSphere(float radius = 0.5f, int longitudeSegments = 24, int latitudeSegments = 16);
// A subdivided icosahedron; every subdivision quadruples the triangles.
MeshPtr IcoSphere(float radius = 0.5f, int subdivisions = 2);
// Total height includes both caps; the axis is y.
MeshPtr Capsule(float radius = 0.5f, float height = 2, int segments = 24, int capRings = 8);
MeshPtr Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
// Base at y = -height/2, tip at +height/2.
MeshPtr Cone(float radius = 0.5f, float height = 1, int segments = 24);
// Ring in the xz-plane around the y axis.
MeshPtr Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 32, int minorSegments = 16);

// A surface of revolution around the y axis. `profile` holds (radius, height) points from the
// bottom up; a point with radius 0 closes the shape on the axis, and `capEnds` adds flat discs
// where the first or last point is off the axis. Where neighbouring profile segments meet at an
// angle above `smoothAngleDegrees` the corner stays sharp, else the normals are shared.
MeshPtr Lathe(std::span<const glm::vec2> profile, int segments = 32, bool capEnds = true,
              float smoothAngleDegrees = 40);

// A prism from a simple polygon (`outline` in the xy-plane, either winding, convex or not) with
// the given depth along z, centred on z = 0; front and back faces are triangulated.
MeshPtr Extrude(std::span<const glm::vec2> outline, float depth);
// Outline of a star with `points` tips, alternating between outer and inner radius, first tip up.
std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius);
// Outline of a regular polygon, first corner up.
std::vector<glm::vec2> RegularPolygonOutline(int corners, float radius);

// The five Platonic solids, flat shaded, with their corners on a sphere of `radius`.
MeshPtr Tetrahedron(float radius = 0.5f);
MeshPtr Hexahedron(float radius = 0.5f);
MeshPtr Octahedron(float radius = 0.5f);
MeshPtr Dodecahedron(float radius = 0.5f);
MeshPtr Icosahedron(float radius = 0.5f);

// A unit quad in the xy-plane facing -z (towards a camera that looks along +z), for sprites.
MeshPtr Quad(const glm::vec2& size = glm::vec2(1));
// A flat round fan in the xy-plane facing -z, like the quad, for round sprites.
MeshPtr Disc(float radius = 0.5f, int segments = 48);

}  // namespace engine::MeshBuilders
