/*
 * Edits a string at its end and mirrors it into a label and a placeholder. Typing and Backspace go
 * through SetText, which applies the limit and reports changes; Return, Escape, deselection and
 * disabling meet in EndEdit. The focused flag gates all editing input, and Show rebuilds the label
 * from the stored text.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Bytes of the last UTF-8 character of a non-empty string.
size_t LastCharacterLength(const std::string& s) {
  // Steps back over continuation bytes, whose top bits are 10, to the lead byte: "é" is C3 A9, so
  // the result is 2.
  size_t length = 1;
  while (length < s.size() && (static_cast<unsigned char>(s[s.size() - length]) & 0xC0) == 0x80) ++length;
  return length;
}
}  // namespace

void InputField::OnCreate() {
  Selectable::OnCreate();
  ObjectPath::Resolve(textComponent, textComponentPath_, gameObject(), "Text");
  ObjectPath::Resolve(placeholder, placeholderPath_, gameObject(), "Graphic");
  Show();
}

void InputField::SetText(std::string text) {
  if (characterLimit > 0) {
    // The limit counts decoded characters, not bytes, and cuts whole characters from the end.
    while (RichText::DecodeUtf8(text).size() > static_cast<size_t>(characterLimit))
      text.resize(text.size() - LastCharacterLength(text));
  }
  // Unchanged text raises no event, for example when typing past the limit is cut back to the same
  // string.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  // Kept for Escape. The early return above stops a second click during an edit from overwriting
  // it.
  textBeforeEdit_ = text_;
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
  Show();
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
  if (!focused_) return;
  // Cleared before the events fire, so a listener that causes another EndEdit gets an early return
  // and the end event stays single.
  focused_ = false;
  if (restore) SetText(textBeforeEdit_);
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  std::string typed;
  // Bytes of multi-byte characters are 0x80 or more; the unsigned cast keeps them from looking
  // negative and being dropped.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed.push_back(c);  // no control characters
  if (!typed.empty()) SetText(text_ + typed);
}

void InputField::OnKey(UiKey key) {
  if (!focused_) return;
  if (key == UiKey::Backspace && !text_.empty())
    SetText(text_.substr(0, text_.size() - LastCharacterLength(text_)));
  else if (key == UiKey::Return)
    EndEdit(false);
  else if (key == UiKey::Escape)
    EndEdit(true);
}

void InputField::OnDeselect() { EndEdit(false); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit(false);
}

void InputField::Show() {
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
  Text* label = textComponent.Get();
  if (!label) return;
  // A caret blinks twice a second while editing.
  bool caret = focused_ && std::fmod(Engine::Get().clock().realtime(), 1.0) < 0.5;
  // The caret goes into the label only, never into text_, so events and text() don't contain it.
  label->text = caret ? text_ + "|" : text_;
  label->richText = false;  // typed text is shown as typed
}

void InputField::OnLateFrame() {
  Selectable::OnLateFrame();
  // Refreshes each late frame so the caret can blink without input.
  if (focused_) Show();
}

void InputField::ReadFields(FieldReader& fields) {
  Selectable::ReadFields(fields);
  fields.Read("characterLimit", characterLimit);
  fields.Read("textComponent", textComponentPath_);
  fields.Read("placeholder", placeholderPath_);
  std::string initial;
  // Set directly, so loading raises no change event.
  if (fields.Read("text", initial)) text_ = initial;
}

}  // namespace engine
