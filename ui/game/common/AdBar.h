#pragma once
// The placeholder strip that keeps room for the bottom banner advertisement: switched off for good
// when ads or banners are off, otherwise grown once by the screen's bottom safe-area inset.
#include "engine/scene/Component.h"

class AdBar final : public engine::Component {
  COMPONENT_TYPE(AdBar)
 public:
  static constexpr float DEPTH = -300;

  bool safeAreaInitialized = false;

  // At the first frame and every scene start.
  void Check();

 protected:
  void OnFirstFrame() override;
};
