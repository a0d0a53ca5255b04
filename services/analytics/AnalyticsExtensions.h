#pragma once
// The game's level ids for analytics: "Bonus", "Challenge" or "Level", "_" and the common level
// number in four digits ("9999+" from 10000 on). A bonus level carries the number of the common
// level it follows. Its loading step would start the application-services dependency check,
// which the desktop has no counterpart of.

#include <cstdint>
#include <string>

#include "services/analytics/AnalyticsExtensionsBase.h"

class AnalyticsExtensions : public AnalyticsExtensionsBase {
  COMPONENT_TYPE(AnalyticsExtensions)

 public:
  enum class LevelKind { LEVEL, BONUS, CHALLENGE };

  std::string GetCurrentLevelId() const override;
  static std::string LevelId(LevelKind kind, int32_t commonLevelNumber);
};
