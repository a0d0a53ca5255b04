/*
 * Checks how colours travel from a palette config to materials, the camera, the fog and meshes. A
 * ColorPaletteMaterial binding names a palette or group and an index, and Update writes the colour
 * found to its target material; PaletteManager passes two such targets on to the camera background
 * and the fog. ColoredElement takes another path, colouring one slot of its object's MeshRenderer
 * from plain palettes. Materials start GREY or are set to RED beforehand, so an untouched colour
 * can be told from a written one. A second fixture reads the config from JSON.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/palettes/ColoredElement.h"
#include "kernel/palettes/PaletteManager.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr glm::vec4 RED{1, 0, 0, 1};
constexpr glm::vec4 GREEN{0, 1, 0, 1};
constexpr glm::vec4 BLUE{0, 0, 1, 1};
constexpr glm::vec4 GREY{0.5f, 0.5f, 0.5f, 1};

void ExpectColour(glm::vec4 actual, glm::vec4 expected, const char* what = "") {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " channel " << i;
}

ColorPalette Palette(std::string name, std::vector<glm::vec4> colors) {
  ColorPalette palette;
  palette.name = std::move(name);
  palette.colors = std::move(colors);
  return palette;
}

class PaletteTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    // "Shared" names both a palette with BLUE and a group with RED, so the colour found tells
    // which of the two was used.
    config_.palettes = {Palette("Warm", {RED, GREEN}), Palette("Shared", {BLUE})};
    ColorPaletteGroup group;
    group.name = "Themes";
    group.palettes = {Palette("Day", {GREEN}), Palette("Night", {BLUE})};
    config_.paletteGroups = {group};
    ColorPaletteGroup shared;
    shared.name = "Shared";
    shared.palettes = {Palette("Other", {RED})};
    config_.paletteGroups.push_back(shared);
    ColorPaletteGroup empty;
    empty.name = "Empty";
    config_.paletteGroups.push_back(empty);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }
  // The target is a shared pointer, so copies of a binding still write to the same material.
  ColorPaletteMaterial Binding(std::string palette, int index) {
    ColorPaletteMaterial binding;
    binding.target = std::make_shared<engine::Material>("Target", engine::MaterialShading::Unlit, GREY);
    binding.palette = std::move(palette);
    binding.colorIndex = index;
    return binding;
  }

  PaletteConfig config_;
};

TEST_F(PaletteTest, AGroupAnswersItsNamedMemberElseAdoptsItsFirst) {
  ColorPaletteGroup& group = config_.paletteGroups[0];
  group.activePaletteName = "Night";
  EXPECT_EQ(group.GetActivePalette()->name, "Night");
  group.SetActivePalette("Dusk");  // no such member: the active one stays
  EXPECT_EQ(group.activePaletteName, "Night");
  // Asking with a stale name changes the group: it takes its first member and stores that name, so
  // later calls give Day as well.
  group.activePaletteName = "Gone";
  EXPECT_EQ(group.GetActivePalette()->name, "Day");
  EXPECT_EQ(group.activePaletteName, "Day");
  EXPECT_EQ(config_.paletteGroups[2].GetActivePalette(), nullptr);  // an empty group has none
  EXPECT_EQ(config_.paletteGroups[2].activePaletteName, "");
}

// The offsets are added to HSV saturation and value, each clamped to 0..1. For (0.9, 0.45, 0.45)
// the value is 0.9 and the saturation 0.45 / 0.9 = 0.5; value 1 with that saturation gives (1,
// 0.5, 0.5), while 0.5 - 2 ends at saturation 0.
TEST_F(PaletteTest, ColourAdjustmentClampsSaturationAndValueAndKeepsTheHue) {
  struct Case {
    glm::vec4 base;
    float saturation, value;
    glm::vec4 expected;
  };
  const Case cases[] = {
      {{0.9f, 0.45f, 0.45f, 0.3f}, 0, 0.3f, {1, 0.5f, 0.5f, 1}},  // value 0.9 + 0.3 ends at 1; alpha dropped
      {{0.9f, 0.45f, 0.45f, 1}, -2, 0, {0.9f, 0.9f, 0.9f, 1}},   // a grey of the same value
      {{0.2f, 0.4f, 0.8f, 1}, 0, 0, {0.2f, 0.4f, 0.8f, 1}},
      {{0.2f, 0.4f, 0.8f, 1}, 0, -1, {0, 0, 0, 1}},
      {{0.5f, 0.5f, 0.5f, 1}, 0.5f, 0, {0.5f, 0.25f, 0.25f, 1}},  // a grey has hue 0 (red)
  };
  for (const Case& c : cases)
    ExpectColour(ColorPaletteMaterial::GetFinalColor(c.base, c.saturation, c.value), c.expected);
}

// "Themes" has no active member yet, so it adopts Day, its first, and gives GREEN.
TEST_F(PaletteTest, BindingsTakeAPaletteBeforeAGroupOfTheSameName) {
  struct Case {
    const char* palette;
    int index;
    glm::vec4 expected;
  };
  const Case cases[] = {
      {"Warm", 1, GREEN},   {"Shared", 0, BLUE},  // the palette, not the group "Shared"
      {"Themes", 0, GREEN}, {"Nothing", 0, GREY}, {"", 0, GREY},
      {"Empty", 0, GREY},   {"Warm", 2, GREY},    {"Warm", -1, GREY},  // out of range: kept, and logged
  };
  for (const Case& c : cases) {
    ColorPaletteMaterial binding = Binding(c.palette, c.index);
    binding.Update(config_);
    ExpectColour(binding.target->colour, c.expected, c.palette);
  }
  // Only the two bad indexes of "Warm" are logged. An unknown name and a group without palettes
  // leave the material as it was, in silence.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 2u);
}

TEST_F(PaletteTest, SwitchingAGroupRecoloursItsBindingsAndTheManager) {
  auto& managers = engine::GameObject::Create("Managers");
  managers.AddComponent<EventManager>();
  auto& manager = managers.AddComponent<PaletteManager>();
  auto& cameraObject = engine::GameObject::Create("Main Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  RunFrames(1);
  auto config = std::make_shared<PaletteConfig>(config_);
  config->paletteMaterials = {Binding("Themes", 0), Binding("Themes", 0)};
  manager.config = config;
  // The manager's two materials are the bindings' own targets, so recolouring the bindings is what
  // changes them.
  manager.cameraBackgroundMaterial = config->paletteMaterials[0].target;
  manager.fogMaterial = config->paletteMaterials[1].target;
  // Night is BLUE with value 1, and 1 - 0.5 gives the fog (0, 0, 0.5), while the background keeps
  // the full BLUE.
  config->paletteMaterials[1].valueOffset = -0.5f;

  manager.SetActivePalette("Themes", "Night");
  ExpectColour(camera.backgroundColour, BLUE);
  ExpectColour(engine::RenderScene::Current()->settings().fogColour, {0, 0, 0.5f, 1});
  manager.SetActivePalette("Unknown", "Day");
  ExpectColour(camera.backgroundColour, BLUE);

  // Painted RED by hand so that Init has something to undo: the manager applies the current
  // colours again.
  camera.backgroundColour = RED;
  EventManager::instance->Call<Events::Core::Init>();
  ExpectColour(camera.backgroundColour, BLUE);

  // The bindings stay and their targets are still BLUE, so a camera left RED shows that nothing
  // was passed on.
  config->palettes.clear();
  config->paletteGroups.clear();
  camera.backgroundColour = RED;
  manager.UpdateColors();  // an empty config changes nothing
  ExpectColour(camera.backgroundColour, RED);
}

TEST_F(PaletteTest, RenamingAPaletteMovesItsBindings) {
  config_.paletteMaterials = {Binding("Warm", 0), Binding("Shared", 0)};
  // The palette gets its new name first; OnRenamePalette then moves the bindings and recolours
  // them, which needs the palette to be found under that name.
  config_.palettes[0].name = "Hot";
  config_.OnRenamePalette("Warm", "Hot");
  EXPECT_EQ(config_.paletteMaterials[0].palette, "Hot");
  ExpectColour(config_.paletteMaterials[0].target->colour, RED);
  EXPECT_EQ(config_.paletteMaterials[1].palette, "Shared");
  // A binding to another palette is not refreshed along the way: it keeps GREY although "Shared"
  // holds BLUE.
  ExpectColour(config_.paletteMaterials[1].target->colour, GREY);
}

TEST_F(PaletteTest, ElementsColourTheirMaterialSlotFromPalettesOnly) {
  struct Case {
    const char* palette;
    int index;
    int slot;
    glm::vec4 slot0, slot1;
  };
  const Case cases[] = {
      {"Warm", 1, 1, GREY, GREEN}, {"Themes", 0, 0, {1, 1, 1, 1}, GREY},  // a group gives white
      {"Warm", 5, 0, {1, 1, 1, 1}, GREY},                                 // no such entry: white, logged
      {"Warm", 0, 2, GREY, GREY},                                         // no such slot: skipped, logged
  };
  auto config = std::make_shared<PaletteConfig>(config_);
  for (const Case& c : cases) {
    auto& object = engine::GameObject::Create("Element");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({std::make_shared<engine::Material>("A", engine::MaterialShading::Lit, GREY),
                                 std::make_shared<engine::Material>("B", engine::MaterialShading::Lit, GREY)});
    auto& element = object.AddComponent<ColoredElement>();
    element.config = config;
    element.palette = c.palette;
    element.colorIndex = c.index;
    element.materialIndex = c.slot;
    // Elements colour their slot in their first frame, so the config, palette, index and slot must
    // be set before it.
    RunFrames(1);
    EXPECT_EQ(element.type, ColoredElement::Type::MESH);
    ExpectColour(renderer.sharedMaterials()[0]->colour, c.slot0, c.palette);
    ExpectColour(renderer.sharedMaterials()[1]->colour, c.slot1, c.palette);
  }
  // One error is for index 5 and one for slot 2; a group name gives white without a log. The
  // element with index 5 lives on through the last case's frame and does not log again.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 2u);
}

// The bare object has no renderer and keeps type NONE. The other has one, but its type is set
// before the first frame, and its material stays GREY.
TEST_F(PaletteTest, AnElementWithoutAMeshOrAlreadyTypedDoesNothing) {
  auto& bare = engine::GameObject::Create("Bare").AddComponent<ColoredElement>();
  auto& typed = engine::GameObject::Create("Typed");
  auto& renderer = typed.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(std::make_shared<engine::Material>("A", engine::MaterialShading::Lit, GREY));
  auto& element = typed.AddComponent<ColoredElement>();
  element.type = ColoredElement::Type::MESH;
  RunFrames(1);
  EXPECT_EQ(bare.type, ColoredElement::Type::NONE);
  ExpectColour(renderer.sharedMaterial()->colour, GREY);
}

class PaletteAsset : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("tumbleball-palette-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "config");
    engine::Paths::SetAssetDir(dir_);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir_);
    engine::Log::SetStderrEnabled(true);
  }
  // The temporary stream closes at the end of the statement, so the text is complete before the
  // next Load. Earlier content is replaced.
  void Write(const std::string& text) { std::ofstream(dir_ / "config/PaletteConfig.json") << text; }
  std::filesystem::path dir_;
};

TEST_F(PaletteAsset, MissingListsAndAMissingFirstPaletteReadAsEmpty) {
  // The null in first place empties the whole list, although a valid palette follows it.
  Write(R"({"palettes": [null, {"name": "A"}]})");
  auto config = PaletteConfig::Load("config/PaletteConfig.json");
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->palettes.empty());
  EXPECT_TRUE(config->paletteGroups.empty());
  EXPECT_TRUE(config->paletteMaterials.empty());
  Write(R"({"palettes": [{"name": "A"}]})");
  config = PaletteConfig::Load("config/PaletteConfig.json");
  ASSERT_EQ(config->palettes.size(), 1u);
  EXPECT_EQ(config->palettes[0].colors.size(), 5u);  // the default five
}

TEST_F(PaletteAsset, AnUnreadableConfigIsReportedAndLeavesColoursAlone) {
  Write("{ not json");
  auto& managers = engine::GameObject::Create("Managers");
  auto& manager = managers.AddComponent<PaletteManager>();
  auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
  camera.backgroundColour = RED;
  RunFrames(1);
  // An unparsable file gives a warning and a null config, not an exception, so UpdateColors has to
  // cope with that null.
  manager.Load();
  EXPECT_EQ(manager.config, nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Could not load palette config"));
  manager.UpdateColors();
  ExpectColour(camera.backgroundColour, RED);
}

TEST_F(PaletteAsset, TheShippedConfigGivesTheSkyColour) {
  engine::Paths::SetAssetDir(ASSET_DIR);
  auto config = PaletteConfig::Load("config/PaletteConfig.json");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->paletteMaterials.size(), 2u);
  for (ColorPaletteMaterial& binding : config->paletteMaterials) {
    ASSERT_TRUE(binding.target);
    // Overwritten first, so that a match below can only come from UpdateMaterials.
    binding.target->colour = RED;
  }
  config->UpdateMaterials();
  // The expected channels are 183, 211 and 230 out of 255, about 0.718, 0.827 and 0.902.
  for (const ColorPaletteMaterial& binding : config->paletteMaterials)
    ExpectColour(binding.target->colour, {0xB7 / 255.0f, 0xD3 / 255.0f, 0xE6 / 255.0f, 1});
}

}  // namespace
