#pragma once
// The directional light: shines along its object's forward (+z) with a colour and intensity.
// Only the first enabled light is used.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
  COMPONENT_TYPE(Light)
 public:
  glm::vec4 colour{1, 1, 1, 1};
  float intensity = 1;

  void ReadFields(FieldReader& fields) override;
  glm::vec3 direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
