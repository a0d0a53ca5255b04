#pragma once
// Events of the services: cloud save, remote configuration and advertising.

#include "kernel/events/IGameEvent.h"

namespace Events::DataStorage {
// Cloud saves were loaded: managers read their save files again.
struct CloudSaveLoaded : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.DataStorage.CloudSaveLoaded";
};
}  // namespace Events::DataStorage

namespace Events::Analytics {
struct RemoteConfigReceived : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Analytics.RemoteConfigReceived";
};
}  // namespace Events::Analytics

namespace Events::Monetization {
struct RewardedAdStarted : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Monetization.RewardedAdStarted";
};
}  // namespace Events::Monetization
