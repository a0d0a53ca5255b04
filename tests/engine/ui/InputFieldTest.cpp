/*
 * Drives an InputField through the event system with clicks, text and keys. Type and Key feed one
 * event and run a frame, so its effect is visible as soon as they return. Listeners record each
 * value change and each end of editing, and the tests compare those lists as well as the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A name field like the leaderboard's, with a label and a placeholder.
class NameField : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto& box = AddBox(canvasObject(), "NameField", {100, 100}, {300, 60});
    field = &box.gameObject().AddComponent<engine::InputField>();
    auto& label = AddRect(box.gameObject(), "Text", {0.5f, 0.5f}, {0, 0}, {300, 60}).AddComponent<engine::Text>();
    auto& hint = AddRect(box.gameObject(), "Placeholder", {0.5f, 0.5f}, {0, 0}, {300, 60}).AddComponent<engine::Text>();
    // Both texts lie over the whole box; as raycast targets they would be hit in front of the
    // object that carries the field.
    label.raycastTarget = hint.raycastTarget = false;
    field->textComponent = &label;
    field->placeholder = &hint;
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    RunFrames(1);
  }
  void Type(const std::string& text) {
    events().FeedText(text);
    RunFrames(1);
  }
  void Key(engine::UiKey key) {
    events().FeedKey(key);
    RunFrames(1);
  }
  engine::InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(NameField, ClickTypeAndReturn) {
  EXPECT_FALSE(events().WantsTextInput());
  Click({150, 130});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(events().WantsTextInput());
  Type("Al");
  Type("\xC3\xA9");  // é
  // The é is two bytes in UTF-8, and one Backspace has to remove both to get back to "Al".
  Key(engine::UiKey::Backspace);
  Type("x");
  Key(engine::UiKey::Return);
  EXPECT_EQ(field->text(), "Alx");
  EXPECT_EQ(changes, (std::vector<std::string>{"A" "l", "Al\xC3\xA9", "Al", "Alx"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Alx"}));
  EXPECT_FALSE(events().WantsTextInput());
  EXPECT_EQ(field->textComponent->text, "Alx");
}

TEST_F(NameField, TextTypedWhileNotEditingIsIgnored) {
  Type("nope");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(NameField, EscapeRestoresAndClickingElsewhereEnds) {
  field->SetText("Bo");
  Click({150, 130});
  Type("b");
  Key(engine::UiKey::Escape);
  EXPECT_EQ(field->text(), "Bo");
  Click({150, 130});
  Type("!");
  Click({500, 500});
  // Escape ends editing too, reporting the restored "Bo". The click at (500, 500) is outside the
  // field's 100..400 by 100..160 and keeps what was typed.
  EXPECT_EQ(ends, (std::vector<std::string>{"Bo", "Bo!"}));
}

TEST_F(NameField, LimitAndControlCharacters) {
  field->characterLimit = 3;
  field->ActivateInputField();
  // The tab and the delete character are dropped without using up the limit. The é counts as one
  // character, so a, b and é fill it and both z's are refused.
  Type("a\tb\x7F\xC3\xA9zz");
  EXPECT_EQ(field->text(), "ab\xC3\xA9");
  field->SetText("");  // the empty name is accepted too
  EXPECT_EQ(changes.back(), "");
}

}  // namespace
