/*
 * Loads the notification settings and derives from them the limit row for the player's level and
 * the seeded order of the standard contents. The calculations themselves are left to
 * NotificationTables and NotificationPlanner.
 */
#include "services/notifications/NotificationConfig.h"

#include "engine/data/FieldReader.h"
#include "kernel/messages/MessageManager.h"

int32_t NotificationConfig::GetLimitIndex() const {
  MessageManager* messages = MessageManager::instance.Get();
  int32_t level = messages ? messages->AskInt("CommonLevel") : 0;
  return NotificationTables::GetLimitIndex(levelThresholds, level);
}

std::vector<StandardContent> NotificationConfig::GetStandardContents(int32_t seed) const {
  return NotificationPlanner::ShuffledContents(standardContents, seed);
}

void NotificationConfig::ReadFields(const engine::FieldReader& fields) {
  fields.Read("enabled", enabled);
  fields.Read("requestAuthorizationOnAppLaunch", requestAuthorizationOnAppLaunch);
  fields.Read("levelThresholds", levelThresholds);
  // Emptied first so that a second read replaces the contents instead of adding to them.
  standardContents.clear();
  for (const engine::FieldReader& entry : fields.Children("standardContents")) {
    StandardContent content;
    entry.Read("title", content.title);
    entry.Read("text", content.text);
    // An entry that names no feel keeps ALL.
    std::string feel = "ALL";
    entry.Read("feel", feel);
    if (!NotificationContent::ParseFeel(feel, content.feel))
      throw engine::DataError(entry.KeyPath("feel") + ": no feel is named '" + feel + "'");
    standardContents.push_back(std::move(content));
  }
}
