#include "engine/platform/AnalyticsService.h"

namespace engine {
namespace {
AnalyticsService*& CurrentSlot() {
  static AnalyticsService* service = nullptr;
  return service;
}
}  // namespace

AnalyticsService* AnalyticsService::Current() { return CurrentSlot(); }
void AnalyticsService::SetCurrent(AnalyticsService* service) { CurrentSlot() = service; }

void AnalyticsService::DesignEvent(std::string_view eventId, float value) {
  if (AnalyticsService* service = Current()) service->SendDesignEvent(eventId, value);
}

}  // namespace engine
