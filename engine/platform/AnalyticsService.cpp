/*
 * Forwards static reporting calls to whichever service is installed and drops them when there is
 * none. The service pointer, the listener list and the id counter are process-wide and unlocked,
 * so their use belongs on one thread. Remote values live in each service instance, while the
 * listeners are shared by all instances and are called after any of them receives values.
 */
#include "engine/platform/AnalyticsService.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
AnalyticsService*& CurrentSlot() {
  static AnalyticsService* service = nullptr;
  return service;
}

struct RemoteValuesListener {
  int id;
  std::function<void()> callback;
};
std::vector<RemoteValuesListener>& RemoteValuesListeners() {
  static std::vector<RemoteValuesListener> listeners;
  return listeners;
}
int nextListenerId = 1;
}  // namespace

AnalyticsService* AnalyticsService::Current() { return CurrentSlot(); }
// Null uninstalls the service, and the static calls then do nothing. The pointer must be cleared
// or replaced before its service is destroyed.
void AnalyticsService::SetCurrent(AnalyticsService* service) { CurrentSlot() = service; }

void AnalyticsService::DesignEvent(std::string_view eventId, float value) {
  if (AnalyticsService* service = Current()) service->SendDesignEvent(eventId, value);
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view progressionId) {
  if (AnalyticsService* service = Current()) service->SendProgressionEvent(status, progressionId);
}

void AnalyticsService::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                     std::string_view itemType, std::string_view itemId) {
  if (AnalyticsService* service = Current()) service->SendResourceEvent(flow, currency, amount, itemType, itemId);
}

void AnalyticsService::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  if (AnalyticsService* service = Current()) service->SendErrorEvent(severity, message);
}

void AnalyticsService::CustomDimension(int slot, std::string_view value) {
  if (AnalyticsService* service = Current()) service->SetCustomDimension(slot, value);
}

void AnalyticsService::ReceiveRemoteValues(RemoteValues values) {
  // Stored before the listeners run, so they can read the new values. GetRemoteValue still asks
  // the current service, which need not be the one that received them.
  remoteValues_ = std::move(values);
  // A copy: a listener may add or remove listeners.
  std::vector<RemoteValuesListener> listeners = RemoteValuesListeners();
  // A listener added during this loop is first called on the next delivery.
  for (const auto& listener : listeners) listener.callback();
}

std::optional<std::string> AnalyticsService::RemoteValue(std::string_view key) const {
  // The map's std::less<> compares a string_view directly, so no temporary string is built.
  auto it = remoteValues_.find(key);
  if (it == remoteValues_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> AnalyticsService::GetRemoteValue(std::string_view key) {
  const AnalyticsService* service = Current();
  return service ? service->RemoteValue(key) : std::nullopt;
}

int AnalyticsService::AddRemoteValuesListener(std::function<void()> listener) {
  // Ids count up from 1 and a removed one is not handed out again, so a stale id does not remove a
  // later listener.
  int id = nextListenerId++;
  RemoteValuesListeners().push_back({id, std::move(listener)});
  return id;
}

void AnalyticsService::RemoveRemoteValuesListener(int id) {
  auto& listeners = RemoteValuesListeners();
  std::erase_if(listeners, [id](const RemoteValuesListener& listener) { return listener.id == id; });
}

}  // namespace engine
