/*
 * Registers the notification manager and the notification toast with the engine's component
 * registry in one call.
 */
#include "services/notifications/NotificationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationToast.h"

void RegisterNotificationComponents() {
  engine::ComponentRegistry::Register<NotificationManager>();
  engine::ComponentRegistry::Register<NotificationToast>();
}
