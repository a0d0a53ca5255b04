#pragma once
// Passes the analytics service's remote values on to the game and announces their arrival with
// Events.Analytics.RemoteConfigReceived, never before the start-up loading queue has ended:
// values that arrive earlier are announced once, when it ends.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class RemoteConfigManager : public engine::Component {
  COMPONENT_TYPE(RemoteConfigManager)

 public:
  // The desktop stands in for the service's server: "remote-config.json" in the data folder is
  // received this long (real time) after the analytics service has started.
  static constexpr float DESKTOP_VALUES_DELAY_SECONDS = 0.5f;

  static engine::Handle<RemoteConfigManager> instance;

  // The remote value for `key`, or `defaultValue` when the service has none.
  static std::string GetConfig(std::string_view key, std::string_view defaultValue);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnRemoteValuesUpdated();
  engine::Routine AnnounceAfterLoading();
  engine::Routine ReceiveDesktopValues();

  int listenerId_ = 0;
  engine::RoutineId announcing_;
};
