#pragma once
// The planning pass of standard notifications: every context in table order proposes a time under
// the limit row and the times already taken, then the texts are handed out in delivery order
// starting at the saved content index.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "services/notifications/NotificationContent.h"
#include "services/notifications/NotificationContexts.h"

struct StandardContent {
  std::string title;
  std::string text;
  NotificationFeel feel = NotificationFeel::ALL;
  int32_t index = 0;  // position in the configured list
  std::string GetContentId() const { return std::to_string(index); }
};

struct PlannedNotification {
  std::string contextId;
  int64_t dateTime = 0;
  NotificationContent content;
};

class NotificationPlanner {
 public:
  // The configured contents, each knowing its position, in the order the seed shuffles them to.
  static std::vector<StandardContent> ShuffledContents(std::span<const StandardContent> configured, int32_t seed);
  // A content index that may be negative or past the end, as 0 to count - 1.
  static int32_t WrapContentIndex(int64_t index, int32_t count);
  // The plan in table order; empty when no content is configured. `taken` holds the stored times.
  static std::vector<PlannedNotification> Plan(const NotificationPlanInput& input, const NotificationLimit& limit,
                                               std::vector<int64_t> taken, std::span<const StandardContent> contents,
                                               int32_t contentIndex);
};
