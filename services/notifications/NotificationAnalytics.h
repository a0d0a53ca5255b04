#pragma once
// Authorisation decisions, deliveries and openings of notifications as analytics design events.

#include <string_view>

class NotificationAnalytics {
 public:
  static void OnAuthorized();
  static void OnDeclined();
  static void OnDeclinedLater();
  static void OnAuthorizedLater();
  // The ids are the analytics ids: type name, "_", context or content id.
  static void OnReceived(std::string_view contextId, std::string_view contentId);
  static void OnResponded(std::string_view contextId, std::string_view contentId);
};
