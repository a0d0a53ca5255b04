/*
 * Builds a column of tuning rows from a prefab and turns their current values into a text to
 * share. AddTunable is the way in: it runs the one-time set-up, copies the template and leaves the
 * wiring of slider and setter to the row's own SetVariable. The list holds handles in the order of
 * addition, and both the row indices and the shared text follow that order.
 */
#include "devtools/TunableManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/platform/ApplicationIdentity.h"
#include "engine/platform/BuildVersion.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "kernel/app/Singleton.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

engine::Handle<TunableManager> TunableManager::instance;

void TunableManager::ReadFields(engine::FieldReader& fields) {
  std::string path;
  if (fields.Read("rowTemplate", path) && !path.empty()) rowTemplate_ = engine::Prefab::Load(path);
}

void TunableManager::OnFirstFrame() { Singleton::SetInstance(this, instance); }

bool TunableManager::Init() {
  // An existing list means the set-up is done, so the share button gets its listener once. Without
  // a container the list stays unset and the next AddTunable searches again.
  if (tunables_) return true;
  engine::GameObject* container = gameObject().Find("TunableCanvas/Container");
  if (!container) {
    engine::Log::Error("No \"TunableCanvas/Container\" below the tuning manager", ToString());
    return false;
  }
  tunables_.emplace();
  elementsParent_ = container;
  if (auto* safeArea = container->GetComponent<SafeAreaUiElement>()) safeArea->Adjust();
  container->SetActive(true);
  // The button is optional: rows work without it.
  if (engine::GameObject* share = gameObject().Find("TunableCanvas/ShareButton")) {
    share->SetActive(true);
    if (auto* button = share->GetComponent<engine::Button>()) {
      engine::Handle<TunableManager> self(this);
      button->onClick.AddListener([self] {
        if (self) self->OnShareClicked();
      });
    }
  }
  return true;
}

int TunableManager::AddTunable(const std::string& name, Tunable::Setter setter, float value, float min, float max) {
  if (!Init() || !elementsParent_) return -1;
  if (!rowTemplate_) {
    engine::Log::Error("No tuning row template: \"" + name + "\" is not shown", ToString());
    return -1;
  }
  engine::GameObject* made = rowTemplate_->Instantiate(elementsParent_.Get());
  // The Tunable must sit on the prefab's root, since children are not searched.
  Tunable* row = made ? made->GetComponent<Tunable>() : nullptr;
  if (!row) {
    engine::Log::Error("The tuning row template has no Tunable", ToString());
    if (made) engine::GameObject::Destroy(made);
    return -1;
  }
  made->SetActive(true);
  // The setter can already be called in here, before the caller has the row's index, so it must
  // not depend on that index.
  row->SetVariable(name, std::move(setter), value, min, max);
  tunables_->push_back(row);
  return static_cast<int>(tunables_->size()) - 1;
}

Tunable* TunableManager::row(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return (*tunables_)[static_cast<size_t>(index)].Get();
}

// Rows behind the removed one move down: with three rows, removing row 1 makes row 2 the new row
// 1.
void TunableManager::RemoveTunable(int index) {
  if (index < 0 || index >= count()) return;
  // The handle is copied because the erase shifts the next row into this slot; a reference would
  // then destroy the wrong row.
  engine::Handle<Tunable> row = (*tunables_)[static_cast<size_t>(index)];
  tunables_->erase(tunables_->begin() + index);
  if (row) engine::GameObject::Destroy(&row->gameObject());
}

// The heading with product name and build version is followed by one indented line per row, such
// as "    Height: 1.00". With no rows the text ends after the heading's line break.
std::string TunableManager::GetShareText() const {
  std::string text;
  text.reserve(256);
  text += engine::ApplicationIdentity::Current().productName;
  text += " v";
  text += engine::BuildVersion();
  text += ":\n";
  for (int i = 0; i < count(); ++i) {
    if (i > 0) text += '\n';
    text += "    ";
    // A row destroyed elsewhere still counts, leaving a line with just the indent.
    if (Tunable* tunable = row(i)) text += tunable->GetSharableText();
  }
  return text;
}

// Stands in for the platform's share sheet: the text goes to the log.
void TunableManager::OnShareClicked() { engine::Log::Message(GetShareText(), ToString()); }
