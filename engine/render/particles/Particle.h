#pragma once
// One live particle, as a particle system stores it and as code reads and writes it back.
// Positions and velocities are in the system's simulation space (its local frame or the world).

#include <glm/glm.hpp>

namespace engine {

struct Particle {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  glm::vec4 startColour{1};
  float startSize = 1;
  float startLifetime = 1;
  float remainingLifetime = 1;  // at or below 0 the particle is gone at the next step

  // 0 when born, 1 at the end of its life.
  float normalisedAge() const {
    return startLifetime > 0 ? glm::clamp(1 - remainingLifetime / startLifetime, 0.0f, 1.0f) : 1.0f;
  }
};

}  // namespace engine
