/*
 * Pins down the time rules for notifications: where a notification day starts, what counts as
 * night, how a night time is moved, and how limits and spacing reject a candidate time. The
 * functions get the current time and the times already taken as arguments, so the tests run on
 * fixed instants without a clock. Moving a time out of the night draws random numbers, so that
 * test sets the seed.
 */
#include "services/notifications/NotificationTimes.h"

#include <gtest/gtest.h>

#include <vector>

#include "kernel/random/QRandom.h"

namespace {
using T = NotificationTimes;

int64_t At(int day, int hour, int minute = 0, int second = 0) {
  return LocalDateTime::FromDate(2026, 5, day, hour, minute, second);
}

TEST(NotificationDayTest, DayBeginsAtElevenInTheEveningAndHoldsItsStart) {
  struct Case {
    int64_t t;
    int64_t start;
  };
  const Case cases[] = {
      {At(3, 22, 59), At(2, 23)},
      {At(3, 23, 0, 0), At(3, 23)},  // a day holds its own start
      {At(3, 23, 1), At(3, 23)},
      {At(3, 0, 0), At(2, 23)},
      {At(3, 10, 0), At(2, 23)},
  };
  for (const Case& c : cases) EXPECT_EQ(T::GetNotifDayStart(c.t), c.start) << c.t;
}

TEST(NotificationDayTest, DaysBeforeTheEpochStartAtTheirOwnEvening) {
  int64_t t = -3 * T::HOUR;  // 21:00 on the last day before the epoch
  // The start is 25 hours before the epoch. Division that truncates toward zero would give one
  // hour before it, which is later than t itself.
  EXPECT_EQ(T::GetNotifDayStart(t), -T::DAY - T::HOUR);
  EXPECT_FALSE(T::IsNight(t));
}

TEST(NotificationNightTest, NightIsOpenAtBothEnds) {
  struct Case {
    int64_t t;
    bool night;
  };
  const Case cases[] = {{At(3, 22, 59), false}, {At(3, 23, 0, 0), false}, {At(3, 23, 1), true},
                        {At(4, 9, 59), true},   {At(4, 10, 0, 0), false}, {At(4, 10, 0, 1), false}};
  for (const Case& c : cases) EXPECT_EQ(T::IsNight(c.t), c.night) << c.t;
}

TEST(NotificationNightTest, NightTimesMoveIntoTheHourAfterTheNight) {
  Utils::QRandom::SetSeed(11);
  for (int64_t kept : {At(3, 22, 59), At(3, 23, 0, 0), At(4, 10, 0, 0), At(4, 10, 0, 1)})
    EXPECT_EQ(T::DelayOnNightTime(kept), kept);
  for (int64_t night : {At(3, 23, 1), At(4, 9, 59), At(4, 0, 0)}) {
    for (int draw = 0; draw < 50; ++draw) {
      int64_t moved = T::DelayOnNightTime(night);
      EXPECT_GE(moved, At(4, 10, 0, 0));
      EXPECT_LE(moved, At(4, 10, 59, 59));
      EXPECT_EQ(moved % T::SECOND, 0);
    }
  }
}

TEST(NotificationLimitTest, TodaysLimitScalesWithWakingHoursLeft) {
  struct Case {
    int64_t now;
    int32_t day;
    int32_t expected;
  };
  // The limit is scaled by the hours left until 23:00 over the 13 waking hours from 10:00: 3 * 11
  // / 13 is 2.54, rounded to 3. Before 10:00 the night hours count too, so a limit of 1 at 00:30
  // gives 22.5 / 13 = 1.73 and rounds up to 2.
  const Case cases[] = {
      {At(3, 12), 3, 3},      // 11 h left: 2.54
      {At(3, 18), 3, 1},      // 5 h left
      {At(3, 19, 45), 2, 0},  // 0.5 rounds to even
      {At(3, 19, 45), 6, 2},  // 1.5 rounds to even
      {At(3, 0, 30), 1, 2},   // 22.5 h left before the night ends
  };
  for (const Case& c : cases) EXPECT_EQ(T::ScaledDayLimit(c.day, c.now), c.expected) << c.now;
}

TEST(NotificationLimitTest, DayAndWeekCountsIncludeTheirStart) {
  int64_t now = At(3, 12);
  NotificationLimit limit{3, 12};
  // At 12:00 three deliveries fit today.
  std::vector<int64_t> taken = {At(3, 14), At(3, 16)};
  EXPECT_FALSE(T::AreLimitsViolated(limit, taken, At(3, 20), now));
  taken.push_back(At(3, 18));
  EXPECT_TRUE(T::AreLimitsViolated(limit, taken, At(3, 20), now));
  // 23:00:00 starts tomorrow's day, so today's three do not count there; a taken 23:00 does.
  EXPECT_FALSE(T::AreLimitsViolated(limit, taken, At(3, 23), now));
  std::vector<int64_t> tomorrow = {At(3, 23), At(4, 12), At(4, 15)};
  EXPECT_TRUE(T::AreLimitsViolated(limit, tomorrow, At(4, 20), now));

  // The seven-day window counts from the start of today's notification day, start included.
  NotificationLimit week{6, 2};
  // The day limit of 6 stays out of the way here. The first entry lies exactly on the window's
  // start, 23:00 on the 2nd; without it the count would be 1 and the week limit of 2 not reached.
  std::vector<int64_t> inWeek = {At(2, 23), At(5, 12)};
  EXPECT_TRUE(T::AreLimitsViolated(week, inWeek, At(7, 12), now));
  EXPECT_FALSE(T::AreLimitsViolated(week, inWeek, At(9, 23), now));  // the next window
}

TEST(NotificationPolicyTest, GapNightAndLeadTime) {
  int64_t now = At(3, 12);
  std::vector<int64_t> taken = {At(3, 15)};
  struct Case {
    int64_t t;
    bool violated;
  };
  // Against the delivery at 15:00, 59 minutes apart passes and 58 fails, on either side. 23:30 is
  // far from it and fails for the night, and 12:29 fails for being less than 30 minutes from now.
  const Case cases[] = {
      {At(3, 15, 59), false}, {At(3, 15, 58), true}, {At(3, 15), true}, {At(3, 14, 1), false},
      {At(3, 14, 2), true},   {At(3, 23, 30), true}, {At(3, 12, 29), true},  // lead time
      {At(3, 12, 30), false},
  };
  for (const Case& c : cases) EXPECT_EQ(T::ArePoliciesViolated(taken, c.t, now), c.violated) << c.t;
}
}  // namespace
