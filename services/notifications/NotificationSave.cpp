/*
 * Stores the notification state as one flat run of values without names or tags, so Read and Write
 * must go through the fields in the same order. Each list is a count followed by its records, and
 * dates pass through PackedDate in both directions. Read empties both lists before filling them,
 * so it can run on an object that already holds data.
 */
#include "services/notifications/NotificationSave.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kernel/save/GameSave.h"
#include "services/notifications/PackedDate.h"

namespace {
// The smallest record: type and id at 4 bytes each, the date at 8, and at least one byte for each
// of the two strings, 18 in all.
constexpr size_t MIN_RECORD_BYTES = 4 + 4 + 8 + 1 + 1;
constexpr size_t SESSION_START_BYTES = 8;

int32_t ReadCount(GameSave& save, size_t bytesEach, const char* what) {
  int32_t count = save.ReadInt(0);
  // With 40 bytes left and 18 per record the limit is 2, so a stored count of 1000 becomes 2 and a
  // negative one becomes 0. The INT32_MAX cap keeps the cast in range.
  auto most = static_cast<int32_t>(std::min<size_t>(save.RemainingBytes() / bytesEach, INT32_MAX));
  if (count < 0 || count > most) {
    engine::Log::Error(std::string("notifications.bin: ") + what + " count " + std::to_string(count) +
                           " does not fit the file: cut to " + std::to_string(std::clamp(count, 0, most)),
                       "Notifications");
  }
  return std::clamp(count, 0, most);
}
}  // namespace

void NotificationSave::Read(GameSave& save) {
  bool flagged = save.GetVersion() > 0;
  // A version 0 file does not hold these two flags. They count as true there and nothing is read
  // for them, so the next value is still `authorized`.
  authorizationRequested = flagged ? save.ReadBool(false) : true;
  authorizationFirstTimeAnalyticsSent = flagged ? save.ReadBool(false) : true;
  authorized = save.ReadBool(false);
  notifications.clear();
  int32_t n = ReadCount(save, MIN_RECORD_BYTES, "notification");
  for (int32_t i = 0; i < n; ++i) {
    StoredNotification entry;
    int32_t type = save.ReadInt(0);
    // Any number other than 1 becomes STANDARD, so a damaged type cannot yield a value outside the
    // enum.
    entry.type = type == 1 ? NotificationType::CUSTOM : NotificationType::STANDARD;
    entry.id = save.ReadInt(0);
    entry.dateTime = PackedDate::Unpack(save.ReadLong(0));
    entry.contextId = save.ReadString("");
    entry.contentId = save.ReadString("");
    notifications.push_back(std::move(entry));
  }
  sessionStarts.clear();
  int32_t m = ReadCount(save, SESSION_START_BYTES, "session start");
  for (int32_t i = 0; i < m; ++i) sessionStarts.push_back(PackedDate::Unpack(save.ReadLong(0)));
  contentIndex = save.ReadInt(0);
  contentSeed = save.ReadInt(0);
}

void NotificationSave::Write(GameSave& save) const {
  save.WriteBool(authorizationRequested);
  save.WriteBool(authorizationFirstTimeAnalyticsSent);
  save.WriteBool(authorized);
  save.WriteInt(static_cast<int32_t>(notifications.size()));
  for (const StoredNotification& entry : notifications) {
    save.WriteInt(static_cast<int32_t>(entry.type));
    save.WriteInt(entry.id);
    save.WriteLong(PackedDate::Pack(entry.dateTime));
    save.WriteString(entry.contextId);
    save.WriteString(entry.contentId);
  }
  save.WriteInt(static_cast<int32_t>(sessionStarts.size()));
  for (int64_t start : sessionStarts) save.WriteLong(PackedDate::Pack(start));
  save.WriteInt(contentIndex);
  save.WriteInt(contentSeed);
}
