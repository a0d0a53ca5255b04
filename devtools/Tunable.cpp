/*
 * Connects one row's texts and slider to a setter. SetVariable finds the parts on first use and
 * fills them; after that each slider change comes back through OnSliderChange, which refreshes the
 * shown value and calls the setter.
 */
#include "devtools/Tunable.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

std::string Tunable::FormatFloat(float value) {
  // Room for any finite float: the longest has a sign, 39 digits, the point and two decimals, 43
  // characters.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (error != std::errc()) return "NaN";
  return std::string(buffer, end);
}

void Tunable::Init() {
  auto part = [this](const char* name) -> engine::GameObject* {
    // Only direct children are searched, and the first one with the name wins.
    for (const auto& child : gameObject().children())
      if (child->name() == name) return child.get();
    engine::Log::Error(std::string("The tuning row has no part \"") + name + "\"", ToString());
    return nullptr;
  };
  auto text = [&](const char* name) -> engine::Text* {
    engine::GameObject* object = part(name);
    return object ? object->GetComponent<engine::Text>() : nullptr;
  };
  nameText_ = text("Name");
  valueText_ = text("Value");
  minText_ = text("Min");
  maxText_ = text("Max");
  engine::GameObject* sliderObject = part("Slider");
  slider_ = sliderObject ? sliderObject->GetComponent<engine::Slider>() : nullptr;
  if (slider_) {
    engine::Handle<Tunable> self(this);
    slider_->onValueChanged.AddListener([self](float value) {
      if (self) self->OnSliderChange(value);
    });
  }
  // Set even when parts are absent: their handles stay empty and later code skips them, and the
  // slider's listener is added just once.
  initialized_ = true;
}

void Tunable::SetVariable(const std::string& name, Setter setter, float value, float min, float max) {
  if (!initialized_) Init();
  setter_ = std::move(setter);
  if (nameText_) nameText_->text = name;
  if (minText_) minText_->text = FormatFloat(min);
  if (maxText_) maxText_->text = FormatFloat(max);
  UpdateText();
  if (!slider_) return;
  // The range goes in before the value; against an older range of 0 to 1, a value of 90 would be
  // clamped to 1.
  slider_->SetMinValue(min);
  slider_->SetMaxValue(max);
  slider_->SetValue(value);
}

void Tunable::OnSliderChange(float /*value*/) {
  if (!initialized_) return;
  UpdateText();
  // The argument is ignored in favour of the slider's own value, so the setter and the value text
  // agree.
  if (setter_ && slider_) setter_(slider_->value());
}

void Tunable::UpdateText() {
  if (valueText_ && slider_) valueText_->text = FormatFloat(slider_->value());
}

std::string Tunable::GetSharableText() const {
  return (nameText_ ? nameText_->text : std::string()) + ": " + (valueText_ ? valueText_->text : std::string());
}
