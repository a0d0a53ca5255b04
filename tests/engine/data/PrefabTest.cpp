/*
 * Checks the path from JSON files on disk to live objects: prefabs, scenes, nested prefabs and
 * config assets. The fixture points the asset directory at a temporary folder, the tests write
 * their files there with Write() and then load them by relative path. Failures are judged by the
 * error log as well as by the result, including the exact wording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Mover : public Component {
  COMPONENT_TYPE(Mover)
 public:
  float speed = 1;
  std::string label;
  // Both keys are optional; a missing one keeps the default set above.
  void ReadFields(FieldReader& fields) override {
    fields.Read("speed", speed);
    fields.Read("label", label);
  }
};

class DataFiles : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ComponentRegistry::Register<Mover>();
    // Named after the test, so that tests do not share files. The name of a parameterised test
    // contains a slash, which simply makes one more directory level.
    dir_ = std::filesystem::temp_directory_path() /
           ("data-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    Paths::SetAssetDir(dir_);
    // Without this builder LoadScene() would not read the scene files written here.
    engine().scenes().SetBuilder(SceneLoader::BuildFromAssets);
  }
  void TearDown() override {
    // The engine shuts down first, then its files are deleted.
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((dir_ / relative).parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be loaded right after.
    std::ofstream(dir_ / relative) << text;
  }
  std::filesystem::path dir_;
};

TEST_F(DataFiles, APrefabCopyIsIndependentOfItsTemplate) {
  Write("prefabs/Ball.json",
        R"({"name": "Ball", "components": [{"type": "Mover", "speed": 8}],
            "children": [{"name": "Model", "position": [0, 1, 0]}]})");
  auto prefab = Prefab::Load("prefabs/Ball.json");
  ASSERT_TRUE(prefab);
  GameObject* first = prefab->Instantiate();
  GameObject* second = prefab->Instantiate();
  ASSERT_TRUE(first && second);
  first->GetComponent<Mover>()->speed = 99;
  first->Find("Model")->SetName("Changed");
  EXPECT_EQ(second->GetComponent<Mover>()->speed, 8);
  EXPECT_NE(second->Find("Model"), nullptr);
  // A third copy still has speed 8, so the change to the first did not reach the template either.
  EXPECT_EQ(prefab->Instantiate()->GetComponent<Mover>()->speed, 8);
}

TEST_F(DataFiles, ANestedPrefabTakesItsPlaceWithOverrides) {
  Write("prefabs/Gem.json", R"({"name": "Gem", "components": [{"type": "Mover", "label": "gem"}]})");
  Write("scenes/Level.json", R"({"objects": [{"name": "Track", "children": [
          {"prefab": "prefabs/Gem.json", "name": "Gem 1", "position": [1, 0, 0]}]}]})");
  ASSERT_TRUE(engine().scenes().LoadScene("Level"));
  // Found under its new name: the scene's name and position replace the prefab's, while the label
  // still comes from the prefab.
  GameObject* gem = engine().scenes().Find("Track/Gem 1");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->GetComponent<Mover>()->label, "gem");
  EXPECT_FLOAT_EQ(gem->transform().position().x, 1);
}

TEST_F(DataFiles, AComponentCanBeLaidOutDisabled) {
  Write("prefabs/Idle.json", R"({"name": "Idle", "components": [{"type": "Mover", "enabled": false}],
            "children": [{"name": "Busy", "components": [{"type": "Mover"}]}]})");
  auto prefab = Prefab::Load("prefabs/Idle.json");
  ASSERT_TRUE(prefab);
  GameObject* idle = prefab->Instantiate();
  ASSERT_NE(idle, nullptr);
  // The flag belongs to that one component; the same type on the child stays enabled.
  EXPECT_FALSE(idle->GetComponent<Mover>()->enabled());
  EXPECT_TRUE(idle->Find("Busy")->GetComponent<Mover>()->enabled());
}

struct BadFileCase {
  const char* name;
  const char* text;
  // The full message, with PATH where the file's path belongs, as the temporary directory is only
  // known at run time.
  std::string error;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadSceneFiles : public DataFiles, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSceneFiles, FailCleanlyNamingTheFileAndTheKey) {
  Write("scenes/Broken.json", GetParam().text);
  std::string path = (dir_ / "scenes/Broken.json").string();
  EXPECT_FALSE(engine().scenes().LoadScene("Broken"));
  auto errors = log_.Texts(LogLevel::Error);
  // One mistake gives one message, not a chain of follow-up errors.
  ASSERT_EQ(errors.size(), 1u);
  std::string expected = GetParam().error;
  // Every case's text has to contain PATH: if find() came back empty-handed, replace() would
  // throw.
  expected.replace(expected.find("PATH"), 4, path);
  EXPECT_EQ(errors[0], expected);
  EXPECT_EQ(engine().scenes().activeScene().roots().size(), 0u) << "nothing half-built is left";
}

// The messages locate a mistake in two ways: a wrong field by object and component name, as in
// A.Mover.speed, and a wrong layout entry by its index, as in objects[0].layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFiles,
    ::testing::Values(
        BadFileCase{"WrongFieldType", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "speed": "fast"}]}]})",
                    "Cannot load scene Broken: PATH:A.Mover.speed: expected a number"},
        BadFileCase{"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                    "Cannot load scene Broken: PATH:objects[0].components[0].type: unknown component type \"Nope\""},
        BadFileCase{"UnknownLayer", R"({"objects": [{"name": "A", "layer": "Lava"}]})",
                    "Cannot load scene Broken: PATH:objects[0].layer: unknown layer \"Lava\""},
        BadFileCase{"MissingObjects", R"({"things": []})", "Cannot load scene Broken: PATH.objects: missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFiles, ASyntaxErrorNamesTheFile) {
  Write("scenes/Broken.json", R"({"objects": [)");
  EXPECT_FALSE(engine().scenes().LoadScene("Broken"));
  auto errors = log_.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  // Compares only the beginning, since rfind() from position 0 matches nowhere else; what follows
  // is left open.
  EXPECT_EQ(errors[0].rfind("Cannot load scene Broken: " + (dir_ / "scenes/Broken.json").string() + ": not valid JSON", 0), 0u)
      << errors[0];
}

// A config type only needs defaults and a ReadFields(); LoadConfigAsset() is given the type as its
// template argument.
struct SampleConfig {
  int32_t count = 3;
  glm::vec4 colour{0, 0, 0, 1};
  void ReadFields(const FieldReader& fields) {
    fields.Read("count", count);
    fields.Read("colour", colour);
  }
};

TEST_F(DataFiles, AConfigAssetKeepsDefaultsForMissingKeys) {
  Write("config/Sample.json", R"({"colour": "#FF000080"})");
  auto config = LoadConfigAsset<SampleConfig>("config/Sample.json");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->count, 3);
  EXPECT_FLOAT_EQ(config->colour.r, 1);
  // The last two digits are alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(config->colour.a, 128 / 255.0, 1e-6);
  // A fraction for a whole-number field fails the load; it is not cut down to 2.
  Write("config/Bad.json", R"({"count": 2.5})");
  EXPECT_FALSE(LoadConfigAsset<SampleConfig>("config/Bad.json"));
}

}  // namespace
