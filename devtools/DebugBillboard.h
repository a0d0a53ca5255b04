#pragma once
// Turns its object every frame to face away from the main camera along the line of sight, so a
// flat label or sprite reads square-on from wherever the camera stands. Without a main camera,
// or with the camera straight along `up` from the object, the rotation stays as it is.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class DebugBillboard final : public engine::Component {
  COMPONENT_TYPE(DebugBillboard)
 public:
  void SetUpVector(const glm::vec3& upVector) { up = upVector; }

 protected:
  void OnFrame() override;

 private:
  glm::vec3 up{0, 1, 0};
};
