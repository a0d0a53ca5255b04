#pragma once
// A place that pulls the particles of the systems it is added to (`ParticleSystem::AddForceField`):
// towards its centre with `gravity`, along `direction`, and slowed by `drag`, for particles within
// `range` of its object's position. A switched-off field acts on nothing.

#include <glm/glm.hpp>
#include <limits>

#include "engine/scene/Component.h"

namespace engine {

class ParticleForceField : public Component {
  COMPONENT_TYPE(ParticleForceField)
 public:
  float range = std::numeric_limits<float>::infinity();
  float gravity = 0;          // units/s² towards the centre
  glm::vec3 direction{0};     // units/s² in world space
  float drag = 0;             // fraction of the speed lost per second

  void ReadFields(FieldReader& fields) override;

  bool Reaches(const glm::vec3& worldPoint) const;
  // The acceleration of a particle at `worldPoint` (drag aside), zero outside the range.
  glm::vec3 AccelerationAt(const glm::vec3& worldPoint) const;
};

}  // namespace engine
