/*
 * Loads the gallery scene from its JSON file, builds its objects, runs sixty frames and then
 * checks the widgets and the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"
#include "kernel/app/App.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/animation/AnimatedUiElement.h"

namespace {

// The gallery scene is data: every widget type in it must load from its fields, images included.
class GalleryScene : public testing_support::EngineFixture {};

TEST_F(GalleryScene, BuildsEveryWidgetAndShowsThem) {
  engine::Paths::SetAssetDir(ASSET_DIR);
  engine::TweenManager::Install(engine());
  // Registration comes before the scene is instantiated, because the component types it names are
  // looked up in the registry.
  engine::RegisterUiComponents();
  RegisterUiFrameworkComponents();
  engine::ComponentRegistry::Register<App>();
  engine::Log::SetStderrEnabled(false);
  nlohmann::json scene = engine::ReadJsonFile(std::string(TEST_DATA_DIR) + "/../../assets/data/scenes/Gallery.json");
  std::vector<engine::GameObject*> roots;
  for (const auto& object : scene["objects"])
    roots.push_back(engine::Prefab::Parse(object, "Gallery").Instantiate(nullptr));
  engine::Log::SetStderrEnabled(true);
  // A null root ends the test here, before roots is dereferenced. Stderr logging is already back
  // on, so this early exit does not leave it off.
  for (engine::GameObject* root : roots) ASSERT_NE(root, nullptr);
  RunFrames(60);

  // Roots keep the order of the file's "objects" array, so the widgets must stay under its second
  // entry.
  engine::GameObject* widgets = roots[1]->Find("Widgets");
  ASSERT_NE(widgets, nullptr);
  // Adding or removing an animated widget in the scene means changing this count.
  EXPECT_EQ(widgets->GetComponentsInChildren<AnimatedUiElement>().size(), 7u);
  EXPECT_GE(widgets->Find("Super")->transform().localScale().x, 1);  // popped in, now in its cycle
  EXPECT_EQ(roots[1]->Find("TopBar/FpsMeter")->GetComponent<engine::Text>()->text, "60");
  for (const auto& entry : log_.entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
