#pragma once
// One row of the tuning sliders: a name, the range's two ends, the current value and a slider that
// calls the row's setter whenever it moves. The row's parts are its direct children "Name",
// "Value", "Min", "Max" (Texts) and "Slider".

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Tunable final : public engine::Component {
  COMPONENT_TYPE(Tunable)
 public:
  using Setter = std::function<void(float)>;

  // "0.00": two decimals, "." whatever the machine's locale.
  static std::string FormatFloat(float value);

  // Fills the row; the slider's value changes last, so the setter hears the clamped value.
  void SetVariable(const std::string& name, Setter setter, float value, float min, float max);
  void OnSliderChange(float value);
  // "name: value", the row's line of the shared text.
  std::string GetSharableText() const;

  bool initialized() const { return initialized_; }

 private:
  void Init();
  void UpdateText();

  bool initialized_ = false;
  Setter setter_;
  engine::Handle<engine::Text> nameText_, valueText_, minText_, maxText_;
  engine::Handle<engine::Slider> slider_;
};
