#pragma once
// Turns a skin model shown as a chest-room prize: swaying to and fro, or spinning. The best
// prizes sway their "Item"'s model; a won skin's model sways itself.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ChestRoomSpecialRewardController final : public engine::Component {
  COMPONENT_TYPE(ChestRoomSpecialRewardController)
 public:
  enum class ItemAnimation { ROTATE = 0, SWAY = 1 };

  // `itemName`: animate the first child of that child instead of this object; empty: this object.
  void Animate(ItemAnimation animation, std::string_view itemName = {});

  engine::Tween tween;
};
