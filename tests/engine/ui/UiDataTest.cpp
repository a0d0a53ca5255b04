/*
 * Builds widgets from JSON prefab data and checks that references written as paths are resolved.
 * One test follows a correct path to a slider's fill, the other gives a path that leads nowhere
 * and expects a logged error and a usable widget. Both read the captured log as well as the
 * components.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Widgets built from prefab data find their parts by the paths written in the data.
class UiFromData : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Prefab data names components by type, so the UI types are registered before any test calls
    // Build.
    engine::RegisterUiComponents();
    // The setting is static and would carry over to later tests in the process, so TearDown turns
    // it back on.
    engine::Log::SetStderrEnabled(false);
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    UiFixture::TearDown();
  }
  engine::GameObject* Build(const char* json) {
    // Malformed JSON throws from the parse call and fails the test before anything is
    // instantiated.
    return engine::Prefab::Parse(nlohmann::json::parse(json), "test").Instantiate(&canvasObject());
  }
};

TEST_F(UiFromData, SliderFindsItsFillByPath) {
  // The slider's data comes before the children its path names, so the lookup has to happen once
  // they exist. The value 20 is above the maximum, so it should arrive as 10 with the fill at full
  // width.
  auto* object = Build(R"({"name": "Slider", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 40]},
      {"type": "Slider", "fillRect": "Fill Area/Fill", "maxValue": 10, "value": 20, "wholeNumbers": true}],
    "children": [{"name": "Fill Area", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
      "sizeDelta": [0, 0]}], "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image",
      "color": "#FF8800"}]}]}]})");
  // The first log entry is added as the likely reason, guarded because the log may be empty.
  ASSERT_NE(object, nullptr) << (log_.entries().empty() ? "" : log_.entries()[0].text);
  auto* slider = object->GetComponent<engine::Slider>();
  ASSERT_NE(slider->fillRect.Get(), nullptr);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(UiFromData, AWrongPathIsLoggedAndLeavesTheReferenceEmpty) {
  auto* object = Build(R"({"name": "NameField", "components": [{"type": "Image"},
      {"type": "InputField", "textComponent": "Label", "characterLimit": 12}]})");
  ASSERT_NE(object, nullptr);
  auto* field = object->GetComponent<engine::InputField>();
  EXPECT_FALSE(field->textComponent);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No Text at \"Label\""));
  // FeedText names no field, so the field is made active before the text is sent.
  field->ActivateInputField();
  events().FeedText("Ann");
  RunFrames(1);
  EXPECT_EQ(field->text(), "Ann");  // works without a label to show it
}

}  // namespace
