#pragma once
// Live lines of text on the screen for code under development: AddLog registers a source (a
// callback returning the line) and gets a row whose text is the source's latest answer, refreshed
// at the end of every frame, each row in its own colour.
//
// Scene: a child "DynamicLogCanvas/Logs" (with a SafeAreaUiElement) that holds the rows.
// Data: "rowTemplate": the prefab of one row, a Text at its root. Every row is a new copy of it,
// so removing any row, the first included, leaves later additions working.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Prefab.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace QInternal {

class DynamicLogManager final : public engine::Component {
  COMPONENT_TYPE(DynamicLogManager)
 public:
  using Source = std::function<std::string()>;

  static engine::Handle<DynamicLogManager> instance;

  // The new row's index; -1 (logged) when the scene or template is missing.
  int AddLog(Source log, const glm::vec4& color = glm::vec4(1));
  // An index outside the rows changes nothing. The row's object stays, without its text.
  void RemoveLog(int index);
  void SetColor(int index, const glm::vec4& color);

  int count() const { return logs_ ? static_cast<int>(logs_->size()) : 0; }
  engine::Text* text(int index) const;

  void SetRowTemplate(std::shared_ptr<const engine::Prefab> rowTemplate) { rowTemplate_ = std::move(rowTemplate); }
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  bool Init();
  void Refresh();
  engine::Routine UpdateTexts();

  std::optional<std::vector<Source>> logs_;
  std::vector<engine::Handle<engine::Text>> texts_;
  engine::Handle<engine::GameObject> logsParent_;
  std::shared_ptr<const engine::Prefab> rowTemplate_;
};

}  // namespace QInternal
