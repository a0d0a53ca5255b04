/*
 * Checks the small UI building blocks one by one, mostly with a widget built on the fixture's
 * canvas and read back after a few frames. Rates and size formulas are called as plain functions,
 * and outline meshes are filled by a direct PopulateMesh call, so those tests need no frames. The
 * other tests add a component to a rect, let it start, and compare what it wrote into the Text,
 * Image or RawImage beside it. Setup order matters: sprites, app config and uv rects are in place
 * before the frame or the activation that reads them.
 */
#include <gtest/gtest.h>

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/PanelFixture.h"
#include "ui/framework/graphics/ImagePpuModifier.h"
#include "ui/framework/graphics/RoundedImage.h"
#include "ui/framework/graphics/RoundedOutline.h"
#include "ui/framework/graphics/TiledTextureRawImage.h"
#include "ui/framework/graphics/UiOutline.h"
#include "ui/framework/widgets/AdIcon.h"
#include "ui/framework/widgets/ColoredUiElement.h"
#include "ui/framework/widgets/FpsMeter.h"

namespace {

using testing_support::PanelFixture;

class SmallWidgets : public PanelFixture {
 protected:
  // Makes a child of the canvas and returns it by reference. The size goes into sizeDelta, and the
  // expectations below take that as the rect's width and height.
  engine::GameObject& AddRect(const char* name, glm::vec2 size) {
    auto& object = engine::GameObject::Create(name, &canvasObject());
    engine::RectTransform::Of(object).sizeDelta = size;
    return object;
  }
};

TEST(FpsMeterRate, RoundsAndClampsToTheCachedRange) {
  EXPECT_EQ(FpsMeter::FramesPerSecond(30, 0.5f), 60);
  EXPECT_EQ(FpsMeter::FramesPerSecond(29, 0.51f), 57);  // 56.86 rounds up
  // 500 / 0.5 is 1000, far above the limit, so it is held at 120.
  EXPECT_EQ(FpsMeter::FramesPerSecond(500, 0.5f), 120);
  EXPECT_EQ(FpsMeter::FramesPerSecond(0, 0.5f), 0);
}

TEST_F(SmallWidgets, TheFrameRateMeterNeverShowsMoreThan120) {
  auto& object = AddRect("Fps", {100, 40});
  auto& label = object.AddComponent<engine::Text>();
  object.AddComponent<FpsMeter>();
  // Virtual time makes the measured rate independent of the speed of the machine that runs the
  // test.
  engine().clock().SetVirtualFrameTime(0.001);  // 1000 frames per second
  // 600 frames of 1 ms make 0.6 s of virtual time.
  RunFrames(600);
  EXPECT_EQ(label.text, "120");
  engine().clock().SetVirtualFrameTime(0.05);
  // 25 frames of 0.05 s span 1.25 s, and 1 / 0.05 gives the expected 20.
  RunFrames(25);  // the window that began at the old rate, then a whole one at the new
  EXPECT_EQ(label.text, "20");
}

struct OutlineCase {
  const char* name;
  UiOutline::Type type;
  int segments;
  bool fill;
  // Vertex groups around the outline: 4 corners * (segments + 1) steps, plus the closing group.
  // Four segments give 4 * 5 + 1 = 21; zero segments count as one, so 4 * 2 + 1 = 9.
  size_t groups;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name when a case fails,
// not the raw bytes of the struct.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class OutlineMesh : public SmallWidgets, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(OutlineMesh, GoesRoundOnceWithOneGroupPerCornerStepAndAClosingGroup) {
  const OutlineCase& c = GetParam();
  auto& outline = AddRect("Outline", {300, 200}).AddComponent<UiOutline>();
  outline.outlineType = c.type;
  outline._cornerSegments = c.segments;
  outline._fillCenter = c.fill;
  outline._outlineWidth = 10;
  engine::UiMesh mesh;
  outline.PopulateMesh(mesh);
  // A filled centre adds a third vertex to each group.
  size_t perGroup = c.fill ? 3 : 2;
  ASSERT_EQ(mesh.vertices.size(), c.groups * perGroup);
  // Each step from one group to the next takes one quad of 6 indices, or 12 when filled. With 9
  // unfilled groups that is 8 * 6 = 48.
  EXPECT_EQ(mesh.indices.size(), (c.groups - 1) * (c.fill ? 12u : 6u));
  EXPECT_EQ(mesh.vertices.front().uv.x, 0);
  EXPECT_EQ(mesh.vertices.back().uv.x, 1);
  float rounded = c.type == UiOutline::Type::OUTER ? 0.0f : 1.0f;  // v of the band's edge vertices
  EXPECT_EQ(mesh.vertices[0].uv.y, c.type == UiOutline::Type::OUTER ? 0.0f : 1.0f);
  EXPECT_EQ(mesh.vertices[1].uv.y, 1 - rounded);
  // The closing group lies on the first.
  size_t last = mesh.vertices.size() - perGroup;
  // The closing group repeats the first position because one vertex cannot carry both u = 0 and u
  // = 1. The comparison is exact, so even a rounding gap at the seam fails.
  EXPECT_EQ(mesh.vertices[last].position, mesh.vertices[0].position);
  // u may never run backwards along the outline; the small tolerance only absorbs float rounding.
  for (size_t i = 1; i < mesh.vertices.size(); ++i) EXPECT_GE(mesh.vertices[i].uv.x, mesh.vertices[i - 1].uv.x - 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, OutlineMesh,
    ::testing::Values(OutlineCase{"OuterOneSegment", UiOutline::Type::OUTER, 1, false, 9},
                      OutlineCase{"OuterFourSegmentsFilled", UiOutline::Type::OUTER, 4, true, 21},
                      OutlineCase{"InnerTwoSegments", UiOutline::Type::INNER, 2, false, 13},
                      OutlineCase{"ZeroSegmentsCountAsOne", UiOutline::Type::OUTER, 0, false, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallWidgets, AShortRectRoundsItsCornersByHalfItsShorterSide) {
  auto& outline = AddRect("Outline", {300, 60}).AddComponent<UiOutline>();
  // 50 is more than half of the 60 high side, so the radius in effect is 30.
  outline._cornerRadius = 50;
  outline._outlineWidth = 4;
  engine::UiMesh mesh;
  outline.PopulateMesh(mesh);
  // The first vertex sits on the bottom edge below the first corner's centre: x = -150 + 30.
  EXPECT_NEAR(mesh.vertices[0].position.x, -120, 1e-3f);
  EXPECT_NEAR(mesh.vertices[0].position.y, -30, 1e-3f);
  EXPECT_NEAR(mesh.vertices[1].position.y, -34, 1e-3f);  // the band lies outside
}

TEST_F(SmallWidgets, OnGooglePlayTheAdIconShowsItsTextLabel) {
  auto config = std::make_shared<AppConfig>();
  config->targetStore = AppStore::GOOGLE_PLAY;
  App::SetCurrentConfig(config);
  auto& button = AddRect("Button", {100, 100});
  auto& image = button.AddComponent<engine::Image>();
  auto& label = engine::GameObject::Create("Text", &button);
  // Switched off first, so that finding it active later proves the icon turned it on.
  label.SetActive(false);
  button.AddComponent<AdIcon>();
  RunFrames(1);
  EXPECT_TRUE(label.activeSelf());
  EXPECT_FALSE(image.enabled());

  // The config is shared through App, so the swap has to come before the second icon is added.
  App::SetCurrentConfig(std::make_shared<AppConfig>());
  auto& other = AddRect("Other", {100, 100});
  auto& otherImage = other.AddComponent<engine::Image>();
  auto& otherLabel = engine::GameObject::Create("Text", &other);
  other.AddComponent<AdIcon>();
  RunFrames(1);
  EXPECT_TRUE(otherImage.enabled());
  EXPECT_FALSE(otherLabel.activeSelf());
}

TEST_F(SmallWidgets, ColouredElementsColourTheirImageAndLabel) {
  auto& object = AddRect("Title", {100, 40});
  auto& image = object.AddComponent<engine::Image>();
  object.AddComponent<ColoredUiElement>().SetColor({1, 0, 0, 1});
  EXPECT_EQ(image.color, glm::vec4(1, 0, 0, 1));
}

TEST(RoundedImageFormula, CornersGrowWithRoundnessAndTheShorterSide) {
  engine::Sprite sprite;
  sprite.pixelsPerUnit = 100;
  // (1 / 0.5) * (100 / 200 * 200) / 100 = 2
  EXPECT_FLOAT_EQ(RoundedImage::GetPpuMultiplier(0.5f, 200, &sprite), 2);
  // (1 / 1) * (100 / 400 * 200) / 100 = 0.5.
  EXPECT_FLOAT_EQ(RoundedImage::GetPpuMultiplier(1, 400, &sprite), 0.5f);
  // The floor keeps the formula from dividing by zero: (1 / 0.001) * (100 / 200 * 200) / 100 =
  // 1000.
  EXPECT_FLOAT_EQ(RoundedImage::GetPpuMultiplier(0, 200, &sprite), 1000);  // roundness held at 0.001
  EXPECT_FLOAT_EQ(RoundedOutline::Multiplier(100, 200, 2), 1);
}

TEST_F(SmallWidgets, ARoundedImageAppliesAtItsFirstFrameAndAgainAFrameLater) {
  auto& object = AddRect("Card", {400, 200});
  auto& image = object.AddComponent<engine::Image>();
  object.AddComponent<RoundedImage>().roundness = 0.5f;
  RunFrames(1);
  EXPECT_FLOAT_EQ(image.pixelsPerUnitMultiplier, 2);
  // Halving the shorter side to 100 doubles the multiplier: (1 / 0.5) * (100 / 100 * 200) / 100 =
  // 4. An image that applied its roundness just once would stay at 2.
  engine::RectTransform::Of(object).sizeDelta = {400, 100};  // the layout settles
  RunFrames(1);
  EXPECT_FLOAT_EQ(image.pixelsPerUnitMultiplier, 4);
  EXPECT_NEAR(object.GetComponent<RoundedImage>()->GetRoundnessFromPpu(400), 0.5f, 1e-5f);
}

TEST_F(SmallWidgets, ThePpuModifierDrawsWithACopyAndGivesTheSpriteBack) {
  auto& object = AddRect("Panel", {100, 100});
  auto& image = object.AddComponent<engine::Image>();
  auto sprite = engine::Sprite::Whole("frame", engine::UiTexture::White(), {10, 10, 10, 10}, 100);
  image.sprite = sprite;
  auto& modifier = object.AddComponent<ImagePpuModifier>();
  modifier.ppuScale = 2;
  RunFrames(1);
  // Stops here if the image still holds the shared sprite, since the checks below are about the
  // copy: 100 * 2 = 200 pixels per unit, border unchanged.
  ASSERT_NE(image.sprite, sprite);
  EXPECT_EQ(image.sprite->pixelsPerUnit, 200);
  EXPECT_EQ(image.sprite->border, sprite->border);
  EXPECT_EQ(modifier.GetPpu(), 200);
  // Destroys the component alone. The image lives on and must hold the original sprite at once,
  // with no frame in between.
  engine::GameObject::DestroyImmediate(&modifier);
  EXPECT_EQ(image.sprite, sprite);
}

TEST_F(SmallWidgets, TiledTexturesRepeatTwiceAsWideAsHigh) {
  auto& object = AddRect("Stripes", {400, 100});
  // Kept inactive until the uv rect is set, so the tiling component sees the final values when the
  // object is switched on.
  object.SetActive(false);
  auto& raw = object.AddComponent<engine::RawImage>();
  raw.uvRect = {0.1f, 0.2f, 1, 2};
  object.AddComponent<TiledTextureRawImage>();
  object.SetActive(true);
  // Aspect 400 / 100 = 4, halved, times the uv height of 2, gives a width of 4. The offset and the
  // height stay as they were set.
  EXPECT_FLOAT_EQ(raw.uvRect.width, 4 * 0.5f * 2);
  EXPECT_EQ(raw.uvRect.x, 0.1f);
  EXPECT_EQ(raw.uvRect.height, 2);
}

}  // namespace
