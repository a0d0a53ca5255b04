#pragma once
// Live sliders for code under development: AddTunable puts a row with a name, a range and a slider
// on the screen and calls the setter whenever the slider moves; the share button sends every
// row's name and value as text, so values tuned on a device reach a developer.
//
// Scene: a child "TunableCanvas/Container" (with a SafeAreaUiElement) that holds the rows, and
// optionally "TunableCanvas/ShareButton", shown with the first row, whose click shares them.
// Data: "rowTemplate": the prefab of one row. Every row is a new copy of it, so removing any row,
// the first included, leaves later additions working.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/Tunable.h"
#include "engine/data/Prefab.h"

class TunableManager final : public engine::Component {
  COMPONENT_TYPE(TunableManager)
 public:
  static engine::Handle<TunableManager> instance;

  // The new row's index; -1 (logged) when the scene or template is missing.
  int AddTunable(const std::string& name, Tunable::Setter setter, float value, float min, float max);
  // An index outside the rows changes nothing.
  void RemoveTunable(int index);
  void OnShareClicked();
  std::string GetShareText() const;

  int count() const { return tunables_ ? static_cast<int>(tunables_->size()) : 0; }
  Tunable* row(int index) const;

  void SetRowTemplate(std::shared_ptr<const engine::Prefab> rowTemplate) { rowTemplate_ = std::move(rowTemplate); }
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  bool Init();

  std::optional<std::vector<engine::Handle<Tunable>>> tunables_;
  engine::Handle<engine::GameObject> elementsParent_;
  std::shared_ptr<const engine::Prefab> rowTemplate_;
};
