#pragma once
// The panel group: opacity multiplied down the tree, whether controls below react, and whether
// the objects below take pointer input at all. A disabled group has no effect.

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  COMPONENT_TYPE(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;  // groups above this one are not looked at

  // The product of the alphas of the enabled groups on the object and above it.
  static float GroupAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  void ReadFields(FieldReader& fields) override;
};

}  // namespace engine
