#include "kernel/sessions/LocalDateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
TEST(LocalDateTimeCalendar, TicksBeforeTheEpochKeepTheirDateAndHour) {
  constexpr int64_t HOUR = 3600 * LocalDateTime::TICKS_PER_SECOND;
  struct Case {
    int64_t ticks;
    int64_t day;
    int32_t hour;
  };
  const Case cases[] = {
      {0, 0, 0},
      {LocalDateTime::TICKS_PER_DAY - 1, 0, 23},
      {-1, -1, 23},
      {-3 * HOUR, -1, 21},
      {-LocalDateTime::TICKS_PER_DAY, -1, 0},
      {-LocalDateTime::TICKS_PER_DAY - 1, -2, 23},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalDateTime::DayNumber(c.ticks), c.day) << c.ticks;
    EXPECT_EQ(LocalDateTime::HourOf(c.ticks), c.hour) << c.ticks;
  }
  // A damaged value at the very end of the range still gives an hour of the day.
  int32_t hour = LocalDateTime::HourOf(std::numeric_limits<int64_t>::min());
  EXPECT_GE(hour, 0);
  EXPECT_LT(hour, 24);
}
}  // namespace

namespace {
constexpr int64_t HOUR = 3600 * LocalDateTime::TICKS_PER_SECOND;

// A driven zone: one hour ahead of UTC, two from 29 March 2026 01:00 UTC to 25 October 01:00 UTC.
class DrivenZone : public testing::Test {
 protected:
  static int64_t Utc(int month, int day, int hour, int minute = 0) {
    return LocalDateTime::FromDate(2026, month, day, hour, minute);
  }
  void SetUp() override {
    LocalDateTime::SetZone([](int64_t utc) { return utc >= Utc(3, 29, 1) && utc < Utc(10, 25, 1) ? 2 * HOUR : HOUR; });
  }
  void TearDown() override {
    LocalDateTime::SetZone(nullptr);
    LocalDateTime::SetSource(nullptr);
  }
};

TEST_F(DrivenZone, LocalTimesConvertBothWaysAroundClockChanges) {
  struct Case {
    int64_t local;
    int64_t utc;
  };
  const Case cases[] = {
      {Utc(1, 10, 12), Utc(1, 10, 11)},
      {Utc(7, 10, 12), Utc(7, 10, 10)},
      {Utc(3, 29, 1, 59), Utc(3, 29, 0, 59)},
      {Utc(3, 29, 2, 30), Utc(3, 29, 1, 30)},   // skipped: the instant of 03:30 after the change
      {Utc(3, 29, 3, 0), Utc(3, 29, 1, 0)},
      {Utc(10, 25, 2, 30), Utc(10, 25, 0, 30)},  // repeated: its first instant
      {Utc(10, 25, 3, 0), Utc(10, 25, 2, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalDateTime::ToUtc(c.local), c.utc) << c.local;
  for (const Case& c : cases) {
    if (c.local != Utc(3, 29, 2, 30)) {
      EXPECT_EQ(LocalDateTime::ToLocal(c.utc), c.local) << c.utc;
    }
  }
  EXPECT_EQ(LocalDateTime::ToLocal(Utc(10, 25, 1, 30)), Utc(10, 25, 2, 30));  // the second pass of 02:30
}

TEST_F(DrivenZone, ADrivenLocalSourceAlsoDrivesUtcNow) {
  LocalDateTime::SetSource([] { return Utc(7, 10, 12); });
  EXPECT_EQ(LocalDateTime::Now(), Utc(7, 10, 12));
  EXPECT_EQ(LocalDateTime::UtcNow(), Utc(7, 10, 10));
}
}  // namespace
