#pragma once
// What the notification manager keeps in Saves/notifications.bin.

#include <cstdint>
#include <string>
#include <vector>

class GameSave;

enum class NotificationType : int32_t { STANDARD = 0, CUSTOM = 1 };

struct StoredNotification {
  NotificationType type = NotificationType::STANDARD;
  int32_t id = 0;
  int64_t dateTime = 0;  // local ticks
  std::string contextId;
  std::string contentId;
};

struct NotificationSave {
  static constexpr const char* SAVE_FILE_NAME = "notifications.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 1;

  bool authorizationRequested = false;
  bool authorizationFirstTimeAnalyticsSent = false;
  bool authorized = false;
  std::vector<StoredNotification> notifications;  // customs at the front, standards appended
  std::vector<int64_t> sessionStarts;              // local ticks, one per session start
  int32_t contentIndex = 0;
  int32_t contentSeed = 0;

  // Counts are cut to what the bytes left can hold; damaged values take the fallbacks.
  void Read(GameSave& save);
  void Write(GameSave& save) const;
};
