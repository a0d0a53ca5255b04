#pragma once
// When a notification may be delivered. Times are local ticks (LocalDateTime); "now" is passed in
// so a planning pass reads the clock once and tests drive it.
//
// A notification day begins at 23:00 of the calendar day before and is half-open: 23:00:00 itself
// belongs to the day it begins, so every instant lies in exactly one day. The night is the open
// span from a day's start to 11 h later (23:00 and 10:00 themselves are waking time).

#include <cstdint>
#include <span>

#include "kernel/sessions/LocalDateTime.h"

struct NotificationLimit {
  int32_t day = 0;
  int32_t week = 0;
};

class NotificationTimes {
 public:
  static constexpr int64_t SECOND = LocalDateTime::TICKS_PER_SECOND;
  static constexpr int64_t MINUTE = 60 * SECOND;
  static constexpr int64_t HOUR = 60 * MINUTE;
  static constexpr int64_t DAY = LocalDateTime::TICKS_PER_DAY;

  static constexpr int64_t DAY_OFFSET = -HOUR;
  static constexpr int64_t NIGHT_DURATION = 11 * HOUR;
  static constexpr int64_t NIGHT_DELAYED_DURATION = HOUR;
  static constexpr int64_t NOTIF_MARGIN = 59 * MINUTE;
  static constexpr int64_t START_MARGIN = 30 * MINUTE;

  static int64_t GetNotifDayStart(int64_t t);
  static bool IsNight(int64_t t);
  // Custom notifications: a night time moves to a random second of the hour after the night.
  static int64_t DelayOnNightTime(int64_t t);
  // True when one more delivery at `t` would exceed the day or seven-day limit; every taken time counts.
  static bool AreLimitsViolated(const NotificationLimit& limit, std::span<const int64_t> taken, int64_t t,
                                int64_t now);
  // Gap to every taken time, night, and lead time.
  static bool ArePoliciesViolated(std::span<const int64_t> taken, int64_t t, int64_t now);
  // The day limit for deliveries on the current notification day, scaled by the waking hours left.
  static int32_t ScaledDayLimit(int32_t dayLimit, int64_t now);
};
