#pragma once
// The analytics service on the desktop: every report becomes one JSON object on one line, with the
// engine's real time, the wall time (UTC) and its kind, handed to a sink (a file in the data
// folder, or memory in tests). Texts are escaped by the JSON writer and broken UTF-8 is replaced,
// so no text a caller passes can break a line or the file.

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AnalyticsLineSink.h"
#include "engine/platform/AnalyticsService.h"

namespace engine {

class DesktopAnalyticsService final : public AnalyticsService {
 public:
  explicit DesktopAnalyticsService(std::unique_ptr<AnalyticsLineSink> sink);

  void SendDesignEvent(std::string_view eventId, float value) override;
  void SendProgressionEvent(ProgressionStatus status, std::string_view progressionId) override;
  void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view itemId) override;
  void SendErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void SetCustomDimension(int slot, std::string_view value) override;

  static std::string_view StatusName(ProgressionStatus status);
  static std::string_view FlowName(ResourceFlow flow);
  static std::string_view SeverityName(ErrorSeverity severity);

 private:
  nlohmann::json Record(std::string_view kind) const;
  void Emit(const nlohmann::json& record);

  std::unique_ptr<AnalyticsLineSink> sink_;
  std::array<std::string, CUSTOM_DIMENSION_COUNT> dimensions_;
};

}  // namespace engine
