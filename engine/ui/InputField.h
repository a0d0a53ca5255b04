#pragma once
// A one-line text box. A click (or ActivateInputField) starts editing: typed text arrives through
// the event system (SDL text input on desktop), Backspace deletes, Return ends the edit, Escape
// ends it with the text restored. Losing the selection ends it too. The changed event fires on
// every change of the text; the end-edit event once per edit, with the final text.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField final : public Selectable, public IPointerClickHandler, public ITextInputHandler, public IDeselectHandler {
  COMPONENT_TYPE(InputField)
 public:
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;       // 0: no limit
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnTextInput(std::string_view utf8) override;
  void OnKey(UiKey key) override;
  bool WantsTextInput() const override { return focused_; }
  void OnDeselect() override;
  void ReadFields(FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void EndEdit(bool restore);
  void Show();

  std::string text_;
  std::string textBeforeEdit_;
  bool focused_ = false;
  std::string textComponentPath_, placeholderPath_;
};

}  // namespace engine
