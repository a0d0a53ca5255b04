/*
 * Keeps the pointer to the installed service and the delivery listeners, which a service reaches
 * through TellDelivered.
 */
#include "engine/platform/LocalNotifications.h"

#include <vector>

namespace engine {
namespace {
LocalNotifications* current = nullptr;
}

LocalNotifications* LocalNotifications::Current() { return current; }
void LocalNotifications::SetCurrent(LocalNotifications* service) { current = service; }

int LocalNotifications::AddDeliveryListener(DeliveryListener listener) {
  // Ids count up and are not handed out again after a removal, so a stale id removes nobody else's
  // listener.
  int id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void LocalNotifications::RemoveDeliveryListener(int id) { listeners_.erase(id); }

void LocalNotifications::TellDelivered(const LocalNotification& notification) {
  // A listener may remove itself or another while it is told.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (int id : ids) {
    // Looked up afresh for each id: a listener removed by an earlier one is skipped, and one added
    // during the round first hears of the next notification.
    auto found = listeners_.find(id);
    if (found != listeners_.end()) found->second(notification);
  }
}

}  // namespace engine
