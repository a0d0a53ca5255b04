/*
 * Decides whether a time suits a delivery, by pure arithmetic on local ticks. GetNotifDayStart is
 * the base: the night, the day count and the seven-day count are all measured from the day start
 * it returns. The caller supplies the times already taken, and the candidate itself is added to
 * the counts as one more.
 */
#include "services/notifications/NotificationTimes.h"

#include <algorithm>
#include <cmath>

#include "kernel/random/QRandom.h"

namespace {
// Integer division in C++ rounds toward zero; this rounds down, so -1 / 10 gives -1 instead of 0
// and times before tick 0 land in the right day.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t CountIn(std::span<const int64_t> taken, int64_t start, int64_t end) {
  return std::count_if(taken.begin(), taken.end(), [&](int64_t x) { return start <= x && x < end; });
}
}  // namespace

int64_t NotificationTimes::GetNotifDayStart(int64_t t) {
  int64_t s = FloorDiv(t, DAY) * DAY + DAY_OFFSET;
  // At 23:30 `s` is 23:00 of the day before, a full day or more back, so the start moves on to
  // 23:00 today. At 22:59 `s` itself holds.
  return t < s + DAY ? s : s + DAY;
}

bool NotificationTimes::IsNight(int64_t t) {
  int64_t s = GetNotifDayStart(t);
  return s < t && t < s + NIGHT_DURATION;
}

int64_t NotificationTimes::DelayOnNightTime(int64_t t) {
  if (!IsNight(t)) return t;
  int64_t end = GetNotifDayStart(t) + NIGHT_DURATION;
  return end + Utils::QRandom::Index(static_cast<int32_t>(NIGHT_DELAYED_DURATION / SECOND)) * SECOND;
}

int32_t NotificationTimes::ScaledDayLimit(int32_t dayLimit, int64_t now) {
  int64_t todayEnd = GetNotifDayStart(now) + DAY;
  double hoursLeft = static_cast<double>(todayEnd - now) / static_cast<double>(HOUR);
  // The divisor is 24 - 11 = 13 waking hours. At 16:30 there are 6.5 hours left and the ratio is
  // 0.5, so a limit of 3 becomes 1.5 and rounds to 2, while a limit of 1 becomes 0.5 and rounds to
  // 0.
  auto ratio = static_cast<float>(hoursLeft / static_cast<double>((DAY - NIGHT_DURATION) / HOUR));
  float scaled = static_cast<float>(dayLimit) * ratio;
  return static_cast<int32_t>(std::nearbyint(scaled));  // halfway goes to even
}

bool NotificationTimes::AreLimitsViolated(const NotificationLimit& limit, std::span<const int64_t> taken, int64_t t,
                                          int64_t now) {
  int64_t todayStart = GetNotifDayStart(now);
  int32_t dayLimit = limit.day;
  if (todayStart <= t && t < todayStart + DAY) dayLimit = ScaledDayLimit(limit.day, now);

  int64_t dayStart = GetNotifDayStart(t);
  if (CountIn(taken, dayStart, dayStart + DAY) + 1 > dayLimit) return true;

  float days = static_cast<float>(static_cast<double>(t - todayStart) / static_cast<double>(DAY));
  // Weeks are fixed blocks of seven days counted from today's start, not a window sliding with
  // `t`. Nine days ahead gives 9 / 7, floored to 1, so the block starts at day 7.
  auto weeks = static_cast<int64_t>(std::floor(days / 7.0f));
  int64_t weekStart = todayStart + 7 * weeks * DAY;
  return CountIn(taken, weekStart, weekStart + 7 * DAY) + 1 > limit.week;
}

bool NotificationTimes::ArePoliciesViolated(std::span<const int64_t> taken, int64_t t, int64_t now) {
  for (int64_t x : taken) {
    // Both comparisons are strict: exactly 59 minutes apart is allowed.
    if (t - NOTIF_MARGIN < x && x < t + NOTIF_MARGIN) return true;
  }
  if (IsNight(t)) return true;
  return now + START_MARGIN > t;
}
