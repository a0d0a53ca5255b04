#pragma once
// An on/off control: a click flips it; its check graphic shows while it is on. The value-changed
// event fires on every change, programmatic ones included, unless set without notifying.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
  COMPONENT_TYPE(Toggle)
 public:
  UiEvent<bool> onValueChanged;
  Handle<Graphic> graphic;  // the check mark

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);

  void OnPointerClick(PointerEventData& data) override;
  void ReadFields(FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { ShowCheck(); }

 private:
  void ShowCheck();
  bool isOn_ = true;
  std::string graphicPath_;
};

}  // namespace engine
