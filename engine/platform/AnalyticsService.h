#pragma once
// The phone's analytics service as the game reports to it. Only design events (an id of
// ":"-joined dimensions and a numeric value) exist so far. Nothing is current until the host or
// the game's analytics set-up installs a service; reports made meanwhile are not sent.

#include <string_view>

namespace engine {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void SendDesignEvent(std::string_view eventId, float value) = 0;

  // Not owned; null when none is installed.
  static AnalyticsService* Current();
  static void SetCurrent(AnalyticsService* service);
  // Sends to the current service, if any.
  static void DesignEvent(std::string_view eventId, float value = 1);
};

}  // namespace engine
