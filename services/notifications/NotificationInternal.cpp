/*
 * Forwards notification calls to the platform service, looked up anew on each call, so without a
 * service commands do nothing and the tap query gives -1. Init must come before scheduling, since
 * it registers the channel that scheduled notifications name and routes deliveries to the manager.
 * The listener's service and handle outlive the call so that a repeated Init can replace the
 * listener.
 */
#include "services/notifications/NotificationInternal.h"

#include "engine/platform/LocalNotifications.h"
#include "kernel/random/QRandom.h"
#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/NotificationManager.h"

namespace {
engine::LocalNotifications* listenedService = nullptr;
int deliveryListener = 0;
}  // namespace

void NotificationInternal::Init() {
  engine::LocalNotifications* service = engine::LocalNotifications::Current();
  // Removes the old listener only when the same service is still current; otherwise a second Init
  // would report each delivery twice. The remembered pointer is compared, not followed, because a
  // replaced service may be gone.
  if (listenedService && listenedService == service) service->RemoveDeliveryListener(deliveryListener);
  listenedService = service;
  if (!service) return;
  service->RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE_HIGH});
  deliveryListener = service->AddDeliveryListener([](const engine::LocalNotification& notification) {
    // The manager is looked up at delivery time, so one that no longer exists is skipped.
    if (NotificationManager* manager = NotificationManager::instance.Get()) manager->OnReceived(notification.id);
  });
}

int32_t NotificationInternal::Schedule(int64_t localDateTime, const std::string& title, const std::string& text,
                                       glm::vec4 color) {
  int32_t id = Utils::QRandom::Index(2147483647);
  if (engine::LocalNotifications* service = engine::LocalNotifications::Current()) {
    engine::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = text;
    notification.color = color;
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    notification.channel = CHANNEL_ID;
    notification.fireTimeUtc = LocalDateTime::ToUtc(localDateTime);
    service->Send(notification);
  }
  // The id is returned even when no service took the notification, so callers can still record the
  // entry.
  return id;
}

void NotificationInternal::CancelScheduled(int32_t id) {
  if (engine::LocalNotifications* service = engine::LocalNotifications::Current()) service->Cancel(id);
}

void NotificationInternal::CancelAllScheduled() {
  if (engine::LocalNotifications* service = engine::LocalNotifications::Current()) service->CancelAllPending();
}

void NotificationInternal::CancelAllReceived() {
  if (engine::LocalNotifications* service = engine::LocalNotifications::Current()) service->ClearDelivered();
}

void NotificationInternal::CancelAll() {
  CancelAllScheduled();
  CancelAllReceived();
}

int32_t NotificationInternal::GetRespondedId() {
  engine::LocalNotifications* service = engine::LocalNotifications::Current();
  return service ? service->RespondedId() : -1;
}

void NotificationInternal::Poll() {
  if (engine::LocalNotifications* service = engine::LocalNotifications::Current())
    service->Poll(LocalDateTime::UtcNow());
}
