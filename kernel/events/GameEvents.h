/*
 * Defines events that EventManager tells apart by class; those with fields need an object when
 * raised, or listeners that take data are skipped with an error.
 */
#pragma once
// The game's own events: fever mode, knocked obstacles and praise.

#include <cstdint>

#include "kernel/events/IGameEvent.h"

namespace Events::Game {

struct FeverActivated : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Game.FeverActivated";
};
struct FeverDeactivated : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Game.FeverDeactivated";
};
struct ObstacleDisturbed : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Game.ObstacleDisturbed";
  // With no default constructor, the amount cannot be left unset. It is stored as given, without a
  // range check.
  explicit ObstacleDisturbed(int32_t disturbanceAmount) : disturbanceAmount(disturbanceAmount) {}
  int32_t disturbanceAmount;
};
struct VerbalRewardGiven : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Game.VerbalRewardGiven";
  explicit VerbalRewardGiven(int32_t tier) : tier(tier) {}
  int32_t tier;
};

}  // namespace Events::Game
