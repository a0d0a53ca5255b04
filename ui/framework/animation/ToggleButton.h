#pragma once
// The ON/OFF switch of the settings menu, on a button with the children "On" and "Off" (the two
// backgrounds), "Toggle" (the sliding knob) and "Text" (the label). A click flips it with the
// toggle pulse of the animated widget on the same object.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ToggleButton final : public engine::Component {
  COMPONENT_TYPE(ToggleButton)
 public:
  engine::Handle<engine::Button> button;
  bool initialized = false;
  bool on = false;
  engine::Handle<engine::GameObject> onBase, offBase;
  engine::Handle<engine::RectTransform> toggle, text;

  void SetState(bool state);
  bool IsOn() const { return on; }
  void Toggle();

 protected:
  void OnFirstFrame() override;

 private:
  void Init();
};
