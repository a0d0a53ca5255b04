/*
 * Converts between local ticks and the stored form, checking the range in both directions so that
 * a tick count outside the calendar becomes 0.
 */
#include "services/notifications/PackedDate.h"

#include <string>

#include "engine/core/Log.h"
#include "kernel/sessions/LocalDateTime.h"

namespace {
constexpr uint64_t LOCAL_MARK = uint64_t{1} << 63;
constexpr uint64_t TICK_BITS = (uint64_t{1} << 62) - 1;

// The last tick before the year 10000, computed at the first call and kept.
int64_t LastTick() {
  static const int64_t last = LocalDateTime::FromDate(10000, 1, 1) - 1;
  return last;
}

bool InRange(int64_t ticks) { return ticks >= 0 && ticks <= LastTick(); }
}  // namespace

int64_t PackedDate::Pack(int64_t localTicks) {
  int64_t utc = LocalDateTime::ToUtc(localTicks);
  // Close to tick 0 the conversion to UTC can go negative, for instance in a zone ahead of UTC.
  if (!InRange(utc)) utc = 0;
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | LOCAL_MARK);
}

int64_t PackedDate::Unpack(int64_t packed) {
  auto bits = static_cast<uint64_t>(packed);
  auto ticks = static_cast<int64_t>(bits & TICK_BITS);
  if (!InRange(ticks)) {
    engine::Log::Error("Stored date " + std::to_string(packed) + " is outside the calendar: read as 0",
                       "Notifications");
    return 0;
  }
  return (bits & LOCAL_MARK) != 0 ? LocalDateTime::ToLocal(ticks) : ticks;
}
