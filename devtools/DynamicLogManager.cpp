/*
 * Keeps a list of text sources and a row on screen for each, and copies every source's answer into
 * its row once a frame. The first AddLog sets things up through Init, which finds the container
 * and starts the one refresh routine. `logs_` and `texts_` run in parallel: index i in both means
 * the same row, so additions and removals must touch both.
 */
#include "devtools/DynamicLogManager.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kernel/app/Singleton.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"

namespace QInternal {

engine::Handle<DynamicLogManager> DynamicLogManager::instance;

void DynamicLogManager::ReadFields(engine::FieldReader& fields) {
  std::string path;
  if (fields.Read("rowTemplate", path) && !path.empty()) rowTemplate_ = engine::Prefab::Load(path);
}

void DynamicLogManager::OnFirstFrame() { Singleton::SetInstance(this, instance); }

// `logs_` holding a value is the mark of a finished set-up. A failed search leaves it empty, so
// the next AddLog tries again, while a successful one keeps the routine from being started twice.
bool DynamicLogManager::Init() {
  if (logs_) return true;
  engine::GameObject* container = gameObject().Find("DynamicLogCanvas/Logs");
  if (!container) {
    engine::Log::Error("No \"DynamicLogCanvas/Logs\" below the on-screen log", ToString());
    return false;
  }
  logs_.emplace();
  logsParent_ = container;
  if (auto* safeArea = container->GetComponent<SafeAreaUiElement>()) safeArea->Adjust();
  container->SetActive(true);
  StartRoutine(UpdateTexts());
  return true;
}

int DynamicLogManager::AddLog(Source log, const glm::vec4& color) {
  // The parent is checked as well because the container can be destroyed after a successful Init.
  if (!Init() || !logsParent_) return -1;
  if (!rowTemplate_) {
    engine::Log::Error("No on-screen log row template: the line is not shown", ToString());
    return -1;
  }
  engine::GameObject* row = rowTemplate_->Instantiate(logsParent_.Get());
  engine::Text* line = row ? row->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (!line) {
    engine::Log::Error("The on-screen log row template has no Text", ToString());
    if (row) engine::GameObject::Destroy(row);
    return -1;
  }
  row->SetActive(true);
  // The source is asked once here, so the row has its text before the next refresh; an empty
  // source gives an empty line.
  line->text = log ? log() : std::string();
  line->color = color;
  logs_->push_back(std::move(log));
  texts_.emplace_back(line);
  return count() - 1;
}

engine::Text* DynamicLogManager::text(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return texts_[static_cast<size_t>(index)].Get();
}

// Later rows move down by one: after removing row 0 of three, the former row 2 answers to index 1,
// so indices kept by callers must be adjusted.
void DynamicLogManager::RemoveLog(int index) {
  if (index < 0 || index >= count()) return;
  engine::Text* line = text(index);
  logs_->erase(logs_->begin() + index);
  texts_.erase(texts_.begin() + index);
  if (line) engine::GameObject::Destroy(line);
}

void DynamicLogManager::SetColor(int index, const glm::vec4& color) {
  if (engine::Text* line = text(index)) line->color = color;
}

void DynamicLogManager::Refresh() {
  for (int i = 0; i < count(); ++i) {
    engine::Text* line = text(i);
    const Source& source = (*logs_)[static_cast<size_t>(i)];
    // A row whose Text was destroyed elsewhere keeps its place in both lists and is passed over,
    // which leaves the other indices unchanged.
    if (line && source) line->text = source();
  }
}

engine::Routine DynamicLogManager::UpdateTexts() {
  for (;;) {
    Refresh();
    co_await engine::EndOfFrame{};
  }
}

}  // namespace QInternal
