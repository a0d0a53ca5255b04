/*
 * Checks how physics settings are read from config/PhysicsSettings.json under the asset folder:
 * the shipped file, a small valid one and several broken ones. The fixture points the asset folder
 * at a temporary directory, LoadText writes a file there and loads it, and the log capture lets a
 * test count the errors. Asset folder, layer names and stderr logging are shared by the whole
 * process, so TearDown puts them back for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Layers.h"

using engine::PhysicsSettings;

namespace {

class PhysicsSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("physics-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "config");
    previousAssets_ = engine::Paths::AssetDir();
    engine::Paths::SetAssetDir(dir_);
    // The broken files log errors on purpose, which would clutter the test output; log_ still
    // receives them.
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    engine::Paths::SetAssetDir(previousAssets_);
    engine::Log::SetStderrEnabled(true);
    engine::Layers::ResetToDefaults();
    std::filesystem::remove_all(dir_);
  }
  PhysicsSettings LoadText(const std::string& json) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir_ / "config" / "PhysicsSettings.json") << json;
    return PhysicsSettings::Load();
  }

  std::filesystem::path dir_;
  std::filesystem::path previousAssets_;
  engine::LogCapture log_;
};

TEST_F(PhysicsSettingsTest, ShippedSettingsNameTheGameLayersAndKeepCollectiblesOffTheBall) {
  // Leaves the scratch folder for the real assets; TearDown still restores the path saved in
  // SetUp.
  engine::Paths::SetAssetDir(ASSET_DIR);
  PhysicsSettings settings = PhysicsSettings::Load();
  ASSERT_TRUE(log_.Texts(engine::LogLevel::Error).empty());
  // Puts the names into the global layer table that Mask and Find read below. Bits 11, 12 and 13
  // give 0x800 + 0x1000 + 0x2000 = 0x3800.
  settings.ApplyLayerNames();
  // The gem placement test asks for layers 11 to 13: both obstacle colours and collectibles.
  EXPECT_EQ(engine::Layers::Mask({"Obstacle1", "Obstacle2", "Collectible"}), 0x3800u);
  int ball = *engine::Layers::Find("Ball");
  int trigger = *engine::Layers::Find("BallTrigger");
  int collectible = *engine::Layers::Find("Collectible");
  EXPECT_FALSE(settings.collisionMatrix.Collides(ball, collectible));
  EXPECT_TRUE(settings.collisionMatrix.Collides(trigger, collectible));
  EXPECT_FALSE(settings.collisionMatrix.Collides(trigger, *engine::Layers::Find("Obstacle2")));
  EXPECT_TRUE(settings.collisionMatrix.Collides(ball, *engine::Layers::Find("Obstacle1")));
}

TEST_F(PhysicsSettingsTest, ReadsLayerNamesAndIgnoredPairs) {
  // Rock is the fourth entry and so becomes layer 3. The ignored pair uses that name, so names
  // from the same file must be known when the pairs are resolved.
  PhysicsSettings settings = LoadText(R"({"gravity": [0, -5, 0], "layers": ["", "", "", "Rock"],
                                          "ignoredCollisions": [["Rock", "Default"]]})");
  EXPECT_EQ(settings.gravity.y, -5.0f);
  // One listed pair switches off both orders, while Rock against Rock stays on.
  EXPECT_FALSE(settings.collisionMatrix.Collides(3, 0));
  EXPECT_FALSE(settings.collisionMatrix.Collides(0, 3));
  EXPECT_TRUE(settings.collisionMatrix.Collides(3, 3));
  EXPECT_EQ(engine::Layers::Name(1), "TransparentFX");  // loading alone names nothing
}

struct BadSettingsCase {
  const char* name;
  const char* json;
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const BadSettingsCase& c, std::ostream* os) { *os << c.name; }

class BadPhysicsSettings : public PhysicsSettingsTest, public ::testing::WithParamInterface<BadSettingsCase> {};

TEST_P(BadPhysicsSettings, LogOneErrorAndGiveTheDefaults) {
  PhysicsSettings settings = LoadText(GetParam().json);
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(settings.gravity.y, -9.81f);
  EXPECT_TRUE(settings.collisionMatrix.Collides(0, 0));
  // A list that was read in part must not survive: TooManyLayers has to end with no names at all,
  // not with the first ones.
  EXPECT_TRUE(settings.layers.empty());
}

// TooManyLayers lists 33 names, 26 small letters and 7 capitals, one more than a 32-bit layer mask
// can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, BadPhysicsSettings,
    ::testing::Values(BadSettingsCase{"NotJson", "{ gravity"},
                      BadSettingsCase{"UnknownLayer", R"({"ignoredCollisions": [["Default", "Lava"]]})"},
                      BadSettingsCase{"PairOfThree", R"({"ignoredCollisions": [["Default", "UI", "Water"]]})"},
                      BadSettingsCase{"TooManyLayers", R"({"layers": [)"
                                                        R"("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p",)"
                                                        R"("q","r","s","t","u","v","w","x","y","z","A","B","C","D","E","F","G"]})"},
                      BadSettingsCase{"NoSolverIterations", R"({"defaultSolverIterations": 0})"},
                      BadSettingsCase{"GravityNotAVector", R"({"gravity": "down"})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
