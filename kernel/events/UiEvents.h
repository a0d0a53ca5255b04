/*
 * Defines interface events for the bus; only AddGemParticlesWorld carries data, the others are
 * bare signals.
 */
#pragma once
// Events of the interface.

#include <cstdint>
#include <glm/glm.hpp>

#include "kernel/events/IGameEvent.h"

namespace Events::UI {

struct WorldOccluded : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.UI.WorldOccluded";
};
struct WorldNoLongerOccluded : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.UI.WorldNoLongerOccluded";
};
// Has no count or position, so a listener learns only that the event was raised.
struct GemParticleAbsorbed : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.UI.GemParticleAbsorbed";
};
struct AddGemParticlesWorld : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.UI.AddGemParticlesWorld";
  // The position is copied, so moving its source afterwards does not change the event.
  AddGemParticlesWorld(glm::vec3 position, int32_t particleCount) : position(position), particleCount(particleCount) {}
  glm::vec3 position;  // world space
  int32_t particleCount;
};

}  // namespace Events::UI
