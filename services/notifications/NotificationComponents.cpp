#include "services/notifications/NotificationComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/notifications/NotificationManager.h"

void RegisterNotificationComponents() { engine::ComponentRegistry::Register<NotificationManager>(); }
