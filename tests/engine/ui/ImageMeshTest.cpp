/*
 * Checks the triangles that Image::PopulateMesh builds for filled, sliced and aspect-preserving
 * images, and the atlas their sprites come from. The image tests set up an Image on the fixture's
 * canvas, fill a UiMesh directly and measure it with MeshArea, Covers or Columns, so no frame has
 * to be rendered. Positions are local to the rect's pivot, which puts a 200 x 100 box at -100..100
 * by -50..50. The sprite tests read the shared texture's pixels and the log instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/GeneratedSprites.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using engine::FillMethod;
using engine::Image;
using engine::UiMesh;

namespace {

// Adds up half the absolute cross product of each index triple, so winding does not matter but
// overlapping triangles count twice. A 200 x 100 quad gives 10000 + 10000 = 20000, and an empty
// mesh gives 0.
float MeshArea(const UiMesh& mesh) {
  float area = 0;
  // Adding 2 to i, rather than taking 2 from the unsigned size, keeps the condition from wrapping
  // round on an empty mesh.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    glm::vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
        c(mesh.vertices[mesh.indices[i + 2]].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  glm::vec2 inside;   // a local point (rect is -100..100 x -50..50) covered by the fill
  glm::vec2 outside;  // one it leaves out
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// A point is inside a triangle when its three edge cross products do not have opposite signs. This
// works for either winding, and a point exactly on an edge counts as covered, so test points
// should stay clear of the fill's boundary.
bool Covers(const UiMesh& mesh, glm::vec2 p) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    glm::vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
        c(mesh.vertices[mesh.indices[i + 2]].position);
    auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) { return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y); };
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

class FilledImage : public testing_support::UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, CoversTheAmountFromItsOrigin) {
  const FillCase& c = GetParam();
  Image& image = AddBox(canvasObject(), "Fill", {0, 0}, {200, 100});
  image.type = engine::ImageType::Filled;
  image.fillMethod = c.method;
  image.fillOrigin = c.origin;
  image.fillClockwise = c.clockwise;
  image.fillAmount = c.amount;
  UiMesh mesh;
  image.PopulateMesh(mesh);
  // Only for these methods is the area known to be the amount's share of the rect: a quarter turn
  // from the top covers one quadrant, 20000 x 0.25 = 5000. Partial Radial90 and Radial180 fills
  // are checked by their two points alone.
  if (c.method == FillMethod::Horizontal || c.method == FillMethod::Vertical || c.method == FillMethod::Radial360 ||
      c.amount == 1) {
    EXPECT_NEAR(MeshArea(mesh), 200 * 100 * c.amount, 1);
  }
  EXPECT_TRUE(Covers(mesh, c.inside));
  EXPECT_FALSE(Covers(mesh, c.outside));
}

// The points lie on either side of the fill's edge. Horizontal 0.3 covers 60 of 200, so from the
// left it ends at x = -40, with -90 inside and -30 outside; vertical 0.25 ends at y = -25. A full
// fill leaves nothing out, so its outside point, x = 101, is beyond the rect itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilledImage,
    ::testing::Values(
        FillCase{"HorizontalFromTheLeft", FillMethod::Horizontal, 0, true, 0.3f, {-90, 0}, {-30, 0}},
        FillCase{"HorizontalFromTheRight", FillMethod::Horizontal, 1, true, 0.3f, {90, 0}, {30, 0}},
        FillCase{"VerticalFromTheBottom", FillMethod::Vertical, 0, true, 0.25f, {0, -40}, {0, -20}},
        FillCase{"RadialFromTheTopClockwise", FillMethod::Radial360, 2, true, 0.25f, {50, 40}, {-50, 40}},
        FillCase{"RadialFromTheTopAnticlockwise", FillMethod::Radial360, 2, false, 0.25f, {-50, 40}, {50, 40}},
        // A second-chance circle running down: three quarters left, the last quarter gone.
        FillCase{"RadialThreeQuartersFromTheBottom", FillMethod::Radial360, 0, true, 0.75f, {-50, 30}, {50, -30}},
        FillCase{"RadialFull", FillMethod::Radial360, 0, true, 1, {99, 49}, {101, 0}},
        // Clockwise from the corner: from the left edge over towards the bottom edge.
        FillCase{"Radial90FromTheLowerLeftCorner", FillMethod::Radial90, 0, true, 0.5f, {-90, 40}, {90, -40}},
        FillCase{"Radial180FromTheBottomEdge", FillMethod::Radial180, 0, true, 0.5f, {-90, -10}, {90, -10}}));

// A plain TEST_F on the parameterised fixture has no FillCase, so it must not call GetParam.
TEST_F(FilledImage, EmptyFillDrawsNothing) {
  Image& image = AddBox(canvasObject(), "Fill", {0, 0}, {200, 100});
  image.type = engine::ImageType::Filled;
  image.fillAmount = 0;
  UiMesh mesh;
  image.PopulateMesh(mesh);
  EXPECT_TRUE(mesh.indices.empty());
}

class SlicedImage : public testing_support::UiFixture {
 protected:
  Image& Sliced(glm::vec2 size) {
    Image& image = AddBox(canvasObject(), "Box", {0, 0}, size);
    image.sprite = engine::GeneratedSprites::Find("rounded-box");
    image.type = engine::ImageType::Sliced;
    return image;
  }
  // Distinct x positions of the mesh, left to right.
  static std::vector<float> Columns(const UiMesh& mesh) {
    // Values are compared exactly, so vertices of one column must share the same x to the bit; the
    // slightest difference would show up as an extra column.
    std::vector<float> xs;
    for (const auto& v : mesh.vertices)
      if (std::find(xs.begin(), xs.end(), v.position.x) == xs.end()) xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
};

TEST_F(SlicedImage, BordersKeepTheirSizeAndScaleWithTheMultiplier) {
  Image& image = Sliced({300, 120});
  float border = image.sprite->border.x;
  UiMesh mesh;
  image.PopulateMesh(mesh);
  EXPECT_EQ(Columns(mesh), (std::vector<float>{-150, -150 + border, 150 - border, 150}));
  // Three columns by three rows make nine quads of two triangles, 54 indices. Without the centre,
  // eight quads and 48 indices remain.
  EXPECT_EQ(mesh.indices.size(), 9u * 6);
  image.pixelsPerUnitMultiplier = 2;  // corners drawn half as large
  // Clearing between builds makes sure the columns and counts come from the latest settings alone.
  mesh.Clear();
  image.PopulateMesh(mesh);
  EXPECT_EQ(Columns(mesh), (std::vector<float>{-150, -150 + border / 2, 150 - border / 2, 150}));
  image.fillCenter = false;
  mesh.Clear();
  image.PopulateMesh(mesh);
  EXPECT_EQ(mesh.indices.size(), 8u * 6);
}

TEST_F(SlicedImage, BordersShrinkToFitASmallRect) {
  Image& image = Sliced({40, 200});  // narrower than both side borders together
  UiMesh mesh;
  image.PopulateMesh(mesh);
  // The two side borders are cut to 20 each and meet at x = 0. The middle column has no width
  // left, so the usual four x positions become three.
  EXPECT_EQ(Columns(mesh), (std::vector<float>{-20, 0, 20}));
}

TEST_F(SlicedImage, PreserveAspectFitsTheSpriteByThePivot) {
  Image& image = AddBox(canvasObject(), "Icon", {0, 0}, {200, 100});
  image.sprite = engine::GeneratedSprites::Find("star");  // square
  image.preserveAspect = true;
  // Local x is measured from the pivot, so the rect now runs 0..200, and the 100 x 100 square that
  // fits its height takes 0..100.
  image.rectTransform().pivot = {0, 0.5f};  // sits at the left end
  UiMesh mesh;
  image.PopulateMesh(mesh);
  EXPECT_EQ(Columns(mesh), (std::vector<float>{0, 100}));
  EXPECT_NEAR(MeshArea(mesh), 100 * 100, 1e-3);
}

TEST(GeneratedSprite, SpritesAndGlyphsShareOneTexture) {
  auto star = engine::GeneratedSprites::Find("star");
  auto box = engine::GeneratedSprites::Find("rounded-box");
  EXPECT_EQ(star->texture, box->texture);
  // The overlap is tested as an area, so rects that only share an edge pass.
  EXPECT_FALSE(star->rect.Intersect(box->rect).width * star->rect.Intersect(box->rect).height > 0);
  if (engine::Font::Default()) {
    EXPECT_EQ(engine::Font::Default()->atlas(), star->texture);
  }
}

TEST(GeneratedSprite, EveryNameMakesASprite) {
  for (auto name : engine::GeneratedSprites::Names()) {
    auto sprite = engine::GeneratedSprites::Find(name);
    // ASSERT rather than EXPECT, because the sprite is dereferenced just below.
    ASSERT_NE(sprite, nullptr) << name;
    // Clear at the corners of its own rect, where filtering may reach its neighbours.
    const auto& texture = *sprite->texture;
    auto alphaAt = [&](float x, float y) {
      // Pixels are rows of four bytes with alpha last. In a texture 256 wide, a sprite at (10, 2)
      // has its first alpha at (2 x 256 + 10) x 4 + 3 = 2091.
      return texture.pixels()[(static_cast<size_t>(sprite->rect.y + y) * texture.width() + static_cast<size_t>(sprite->rect.x + x)) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(0, 0), 0) << name;
    EXPECT_EQ(alphaAt(sprite->rect.width - 1, sprite->rect.height - 1), 0) << name;
  }
  engine::LogCapture log;
  // Keeps the expected error out of the test output while the capture still receives it. The
  // switch is static, so it has to be turned back on for later tests.
  engine::Log::SetStderrEnabled(false);
  EXPECT_EQ(engine::GeneratedSprites::Find("dragon"), nullptr);
  engine::Log::SetStderrEnabled(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No generated sprite named \"dragon\""));
}

}  // namespace
