/*
 * Reports the player's notification permission choices, and the notifications received and opened,
 * as custom analytics events. Permission choices send one event each, while a received or opened
 * notification sends two.
 */
#include "services/notifications/NotificationAnalytics.h"

#include "services/analytics/Analytics.h"

void NotificationAnalytics::OnAuthorized() { Analytics::SendCustomEvent("Notification", "Authorization", "Authorized"); }
void NotificationAnalytics::OnDeclined() { Analytics::SendCustomEvent("Notification", "Authorization", "Declined"); }
void NotificationAnalytics::OnDeclinedLater() {
  Analytics::SendCustomEvent("Notification", "Authorization", "DeclinedLater");
}
void NotificationAnalytics::OnAuthorizedLater() {
  Analytics::SendCustomEvent("Notification", "Authorization", "AuthorizedLater");
}

// The context and the content are reported separately, so each can be counted by itself; adding
// both counts would count every delivery twice.
void NotificationAnalytics::OnReceived(std::string_view contextId, std::string_view contentId) {
  Analytics::SendCustomEvent("Notification", "Context", "Received", contextId);
  Analytics::SendCustomEvent("Notification", "Content", "Received", contentId);
}

void NotificationAnalytics::OnResponded(std::string_view contextId, std::string_view contentId) {
  Analytics::SendCustomEvent("Notification", "Context", "Responded", contextId);
  Analytics::SendCustomEvent("Notification", "Content", "Responded", contentId);
}
