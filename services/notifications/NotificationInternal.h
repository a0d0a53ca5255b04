#pragma once
// The notification manager's wrapper over the phone's local-notification service: the "default"
// channel, notifications sent under a random explicit id with the game's icons and an accent
// colour, cancelling, clearing the tray, the opening tap, and deliveries while the game runs,
// which go to the manager on the main thread. Times are local; the service gets instants.

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

class NotificationInternal {
 public:
  static constexpr const char* CHANNEL_ID = "default";
  static constexpr const char* CHANNEL_NAME = "Default Channel";
  static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
  static constexpr int32_t CHANNEL_IMPORTANCE_HIGH = 4;
  static constexpr const char* SMALL_ICON = "icon_small";
  static constexpr const char* LARGE_ICON = "icon_large";

  static void Init();
  // The id under which the notification was handed over (0 to 2147483646).
  static int32_t Schedule(int64_t localDateTime, const std::string& title, const std::string& text, glm::vec4 color);
  static void CancelScheduled(int32_t id);
  static void CancelAllScheduled();
  static void CancelAllReceived();
  static void CancelAll();
  static int32_t GetRespondedId();
  static bool IsAuthorized() { return true; }
  // Lets the service deliver what is due; once per frame.
  static void Poll();
};
