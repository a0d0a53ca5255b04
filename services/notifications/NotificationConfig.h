#pragma once
// The notification settings asset: the common levels at which the daily and weekly limits grow,
// and the texts of standard notifications with their feels.

#include <cstdint>
#include <string>
#include <vector>

#include "services/notifications/NotificationContexts.h"
#include "services/notifications/NotificationPlanner.h"

namespace engine {
class FieldReader;
}

struct NotificationConfig {
  static constexpr const char* ASSET_PATH = "config/NotificationConfig.json";

  bool enabled = true;
  bool requestAuthorizationOnAppLaunch = false;
  std::vector<int32_t> levelThresholds;  // ascending; the first seven matter
  std::vector<StandardContent> standardContents;

  bool IsEnabled() const { return enabled; }
  bool GetRequestAuthorizationOnAppLaunch() const { return requestAuthorizationOnAppLaunch; }
  // The limit row for the player's common level ("CommonLevel").
  int32_t GetLimitIndex() const;
  const NotificationLimit& GetLimit() const { return NotificationTables::Limit(GetLimitIndex()); }
  // The contents in the order the installation's seed shuffles them to.
  std::vector<StandardContent> GetStandardContents(int32_t seed) const;
  int32_t GetStandardContentsLength() const { return static_cast<int32_t>(standardContents.size()); }

  // A content's feel is the name of a feel ("JOYFUL"); an unknown name is an error.
  void ReadFields(const engine::FieldReader& fields);
};
