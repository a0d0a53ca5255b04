#pragma once
// An analytics service for tests that look only at design events: the other reports go nowhere.

#include "engine/platform/AnalyticsService.h"

namespace testing_support {

class DesignEventService : public engine::AnalyticsService {
 public:
  void SendProgressionEvent(engine::ProgressionStatus, std::string_view) override {}
  void SendResourceEvent(engine::ResourceFlow, std::string_view, float, std::string_view, std::string_view) override {}
  void SendErrorEvent(engine::ErrorSeverity, std::string_view) override {}
  void SetCustomDimension(int, std::string_view) override {}
};

}  // namespace testing_support
