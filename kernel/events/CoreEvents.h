#pragma once
// Phases of every game-scene start and restart, and the per-frame tick of the bus.

#include "kernel/events/IGameEvent.h"

namespace Events::Core {

// Once the game scene is loaded, and in every soft restart right after End.
struct PreInit : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Core.PreInit";
};
// At the end of the frame of PreInit: every component resets itself for the next level.
struct Init : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Core.Init";
};
// First thing of every soft restart: components drop the last level's state.
struct End : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Core.End";
};
struct PreUpdate : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Core.PreUpdate";
};
struct SessionStart : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Core.SessionStart";
};

}  // namespace Events::Core
