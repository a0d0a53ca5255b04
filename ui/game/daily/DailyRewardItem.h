#pragma once
// One day cell of the daily reward screen: its number or "TODAY", a check mark once claimed, and
// its prize (gems with their count, or a skin model). Tapping today's cell claims it.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class DailyRewardMenu;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DailyRewardItem : public engine::Component {
  COMPONENT_TYPE(DailyRewardItem)
 public:
  static constexpr float TODAY_SCALE = 1.2f;

  engine::Handle<engine::GameObject> checkMark;
  engine::Handle<engine::Text> dayText;
  int32_t index = 0;
  engine::Handle<DailyRewardMenu> menu;

  void Init(int32_t dayIndex);
  // Shows the cell as claimed.
  void OnSelected();
  void OnClick();
  glm::vec3 GetGemPosition() const;

 private:
  bool bound_ = false;
};
