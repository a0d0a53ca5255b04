#pragma once
// The key counter of the inventory bar: "n/3". It follows the key's particle, not the balance: the
// label moves on when a key lands, with the key sound when it rose by exactly one.
#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class Text;
}

class KeyGroup final : public UiElement {
  COMPONENT_TYPE(KeyGroup)
 public:
  static constexpr float APPEAR_SPEED = 3;

  bool listenersInitialized = false;
  engine::Handle<engine::Text> text;
  int32_t keyCount = 0;

  void Init();
  void Show();
  void Hide();
  bool IsShowing() const;

 private:
  void OnInit();
  void OnKeyCountChanged(int32_t newCount);
  void SetLabel();
};
