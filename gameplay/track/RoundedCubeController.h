#pragma once
// On cube-like obstacle templates: a uniformly scaled cube shows its child "RoundedCube", a mesh
// with rounded edges, in place of its own sharp one (a stretched cube would stretch the rounding).

#include "engine/scene/Component.h"

namespace gameplay {

class RoundedCubeController : public engine::Component {
  COMPONENT_TYPE(RoundedCubeController)

 public:
  static constexpr float SCALE_TOLERANCE = 0.001f;

  bool CanBeRounded() const;
  static bool Equals(float a, float b) { return (a > b ? a - b : b - a) < SCALE_TOLERANCE; }
  // The rounded child takes the obstacle's material and is drawn instead of the obstacle's mesh.
  void ShowRounded();
  std::unique_ptr<engine::Component> CopyFields() const override { return CopyAs(*this); }
};

}  // namespace gameplay
