/*
 * Tests a panel of named numbers that are tuned with sliders. The manager makes each row from a
 * template parsed from JSON, fills it and lists the rows in a share text. A move of a row's slider
 * calls the setter given when the row was added, and the tests note these calls as "name=value"
 * strings to compare their number and order. One test fills rows without the manager to see the
 * calls made on the way, and the last checks the number format by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/TunableManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

// The tests look up the parts of a row by these child names, so a renamed child must be renamed
// there too.
std::shared_ptr<const engine::Prefab> RowTemplate() {
  nlohmann::json children = nlohmann::json::array();
  for (const char* name : {"Name", "Value", "Min", "Max"})
    children.push_back({{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}});
  children.push_back({{"name", "Slider"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Slider"}}}}});
  nlohmann::json row{{"name", "Row"},
                     {"components", {{{"type", "RectTransform"}}, {{"type", "Tunable"}}}},
                     {"children", children}};
  return std::make_shared<const engine::Prefab>(engine::Prefab::Parse(row, "Row"));
}

class Tuning : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    engine::RegisterUiComponents();
    // Tunable is not one of the engine's interface components, so it is registered apart. The
    // template names it as text.
    engine::ComponentRegistry::Register<Tunable>();
    auto& root = GameObject::Create("Tuning");
    auto& canvas = GameObject::Create("TunableCanvas", &root);
    container_ = &GameObject::Create("Container", &canvas);
    container_->SetActive(false);
    manager_ = &root.AddComponent<TunableManager>();
    manager_->SetRowTemplate(RowTemplate());
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }

  int Add(const std::string& name, float value) {
    // The setter outlives this call, so it holds its own copy of the name. Each row gets the range
    // 0 to 10.
    return manager_->AddTunable(name, [this, name](float v) { heard_.push_back(name + "=" + Tunable::FormatFloat(v)); },
                                value, 0, 10);
  }

  GameObject* container_ = nullptr;
  TunableManager* manager_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(Tuning, ShareTextListsRowsInOrderAfterARemoval) {
  EXPECT_EQ(manager_->GetShareText(), "Tumbleball v1.0.0:\n");
  EXPECT_EQ(Add("speed", 1), 0);
  EXPECT_TRUE(container_->activeSelf());
  // Rows are parted by line breaks with none after the last, while the heading alone keeps its
  // own.
  EXPECT_EQ(manager_->GetShareText(), "Tumbleball v1.0.0:\n    speed: 1.00");
  EXPECT_EQ(Add("drag", 2.5f), 1);
  EXPECT_EQ(Add("tilt", 3), 2);
  manager_->RemoveTunable(1);
  manager_->RemoveTunable(-1);
  // After the removal of "drag", "tilt" has moved to index 1, so 2 is now past the end and is
  // ignored just as -1 is.
  manager_->RemoveTunable(2);
  RunFrames(1);
  EXPECT_EQ(container_->children().size(), 2u);
  EXPECT_EQ(manager_->GetShareText(), "Tumbleball v1.0.0:\n    speed: 1.00\n    tilt: 3.00");
}

TEST_F(Tuning, RemovingTheFirstRowLeavesLaterAdditionsWorking) {
  Add("speed", 1);
  manager_->RemoveTunable(0);
  RunFrames(1);
  EXPECT_EQ(Add("drag", 4), 0);
  // Filling the row may already have called the setter, and only the slider's move below is to be
  // compared.
  heard_.clear();
  auto* slider = manager_->row(0)->gameObject().Find("Slider")->GetComponent<engine::Slider>();
  slider->SetValue(6);
  EXPECT_EQ(heard_, (std::vector<std::string>{"drag=6.00"}));
  EXPECT_EQ(manager_->GetShareText(), "Tumbleball v1.0.0:\n    drag: 6.00");
}

// The setter hears each change of the slider's value while the row is filled, the last one clamped.
TEST_F(Tuning, SetterCallsWhileFillingARow) {
  struct Case {
    float sliderBefore;
    float value;
    std::vector<std::string> heard;
    std::string ends;  // "min max value" texts after
  };
  // The setter is joined before the range is set. From 12 the new maximum of 10 moves the slider
  // first, which is heard, and then comes 5. From 7 the range moves nothing: 20 is heard as 10,
  // and 7 again is no change and so no call.
  const std::vector<Case> cases{
      {7, 5, {"x=5.00"}, "0.00 10.00 5.00"},
      {7, 20, {"x=10.00"}, "0.00 10.00 10.00"},
      {7, 7, {}, "0.00 10.00 7.00"},
      {12, 5, {"x=10.00", "x=5.00"}, "0.00 10.00 5.00"},  // the new maximum pulls it in first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sliderBefore << " to " << c.value);
    GameObject* object = RowTemplate()->Instantiate(container_);
    auto* slider = object->Find("Slider")->GetComponent<engine::Slider>();
    // The slider keeps its value within its range, so the maximum is raised before a starting
    // value such as 12 is set.
    slider->SetMaxValue(100);
    slider->SetValue(c.sliderBefore);
    std::vector<std::string> heard;
    object->GetComponent<Tunable>()->SetVariable(
        "x", [&heard](float v) { heard.push_back("x=" + Tunable::FormatFloat(v)); }, c.value, 0, 10);
    EXPECT_EQ(heard, c.heard);
    auto text = [object](const char* part) { return object->Find(part)->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(text("Min") + " " + text("Max") + " " + text("Value"), c.ends);
    EXPECT_EQ(text("Name"), "x");
  }
}

TEST(TunableFormat, TwoDecimalsWithAPoint) {
  // The values are rounded, not cut: 9.999 would otherwise read "9.99".
  const std::pair<float, const char*> cases[] = {{0, "0.00"}, {9.999f, "10.00"}, {-3.456f, "-3.46"}, {1234.567f, "1234.57"}};
  for (auto [value, text] : cases) EXPECT_EQ(Tunable::FormatFloat(value), text);
}

}  // namespace
