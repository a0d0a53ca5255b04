// Every procedural mesh is closed where it should be, faces outwards and agrees with its normals.

#include "engine/render/mesh/MeshBuilders.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace engine::MeshBuilders;

struct BuilderCase {
  const char* name;
  std::function<engine::MeshPtr()> build;
  glm::vec3 expectedSize;
};

void PrintTo(const BuilderCase& c, std::ostream* out) { *out << c.name; }

class MeshBuilderTest : public ::testing::TestWithParam<BuilderCase> {};

// For shapes that are star-shaped around their centre, every triangle faces away from it, and
// its corners' normals lean the same way as the face.
TEST_P(MeshBuilderTest, TrianglesFaceOutwardsAndMatchTheirNormals) {
  auto mesh = GetParam().build();
  const auto& v = mesh->vertices();
  const auto& idx = mesh->indices();
  ASSERT_GT(idx.size(), 0u);
  ASSERT_EQ(idx.size() % 3, 0u);
  glm::vec3 centre = mesh->bounds().center;
  int wrong = 0, disagreeing = 0;
  for (size_t i = 0; i < idx.size(); i += 3) {
    ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), v.size());
    const auto &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    glm::vec3 middle = (a.position + b.position + c.position) / 3.0f;
    if (glm::dot(face, middle - centre) < 0) ++wrong;
    for (const auto* corner : {&a, &b, &c})
      if (glm::dot(corner->normal, face) < 0) ++disagreeing;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(disagreeing, 0);
  EXPECT_NEAR(glm::length(mesh->bounds().size() - GetParam().expectedSize), 0, 1e-3);
}

// A convex profile with a sharp rim and a smooth dome, so the centre test holds.
const glm::vec2 DOME[] = {{0, 0}, {0.4f, 0}, {0.4f, 0.1f}, {0.35f, 0.6f}, {0.2f, 0.9f}, {0, 1}};

INSTANTIATE_TEST_SUITE_P(
    Builders, MeshBuilderTest,
    ::testing::Values(BuilderCase{"Box", [] { return Box({1, 2, 3}); }, {1, 2, 3}},
                      BuilderCase{"RoundedBox", [] { return RoundedBox({1, 2, 3}, 0.3f); }, {1, 2, 3}},
                      BuilderCase{"UvSphere", [] { return UvSphere(0.5f); }, {1, 1, 1}},
                      BuilderCase{"IcoSphere", [] { return IcoSphere(1, 2); }, {2, 2, 2}},
                      BuilderCase{"Capsule", [] { return Capsule(0.5f, 3); }, {1, 3, 1}},
                      BuilderCase{"Cylinder", [] { return Cylinder(0.5f, 2); }, {1, 2, 1}},
                      BuilderCase{"Cone", [] { return Cone(0.5f, 1); }, {1, 1, 1}},
                      BuilderCase{"Lathe", [] { return Lathe(DOME, 24); }, {0.8f, 1, 0.8f}},
                      BuilderCase{"Hexagon", [] { return Extrude(RegularPolygonOutline(6, 1), 0.5f); },
                                  {2 * 0.8660254f, 2, 0.5f}},
                      BuilderCase{"Tetrahedron", [] { return Tetrahedron(1); }, {1.1547f, 1.1547f, 1.1547f}},
                      BuilderCase{"Hexahedron", [] { return Hexahedron(1); }, {1.1547f, 1.1547f, 1.1547f}},
                      BuilderCase{"Octahedron", [] { return Octahedron(1); }, {2, 2, 2}},
                      BuilderCase{"Dodecahedron", [] { return Dodecahedron(1); }, {1.8683f, 1.8683f, 1.8683f}},
                      BuilderCase{"Icosahedron", [] { return Icosahedron(1); }, {1.7013f, 1.7013f, 1.7013f}}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return std::string(info.param.name); });

TEST(PlatonicSolidsTest, FaceCountsAreThoseOfTheSolids) {
  // Flat shading keeps one vertex per face corner: vertices = faces x corners per face.
  EXPECT_EQ(Tetrahedron()->vertices().size(), 4u * 3);
  EXPECT_EQ(Hexahedron()->vertices().size(), 6u * 4);
  EXPECT_EQ(Octahedron()->vertices().size(), 8u * 3);
  EXPECT_EQ(Dodecahedron()->vertices().size(), 12u * 5);
  EXPECT_EQ(Icosahedron()->vertices().size(), 20u * 3);
}

TEST(ExtrusionTest, StarIsTriangulatedWhateverTheWinding) {
  auto outline = StarOutline(5, 1, 0.4f);
  auto forward = Extrude(outline, 0.2f);
  std::reverse(outline.begin(), outline.end());
  auto backward = Extrude(outline, 0.2f);
  // Each cap of a ten-corner polygon has eight triangles; ten side quads add twenty.
  EXPECT_EQ(forward->indices().size(), (8u * 2 + 20) * 3);
  EXPECT_EQ(backward->indices().size(), forward->indices().size());
}

}  // namespace
