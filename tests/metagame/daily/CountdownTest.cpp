// The daily screens' clock text.

#include <gtest/gtest.h>

#include <limits>

#include "kernel/sessions/LocalDateTime.h"
#include "metagame/daily/Countdown.h"

namespace {

constexpr int64_t SECOND = LocalDateTime::TICKS_PER_SECOND;

TEST(Countdown, ShowsHoursOfTheDayMinutesAndSecondsAndNeverANegativePart) {
  struct Case {
    int64_t remaining;
    const char* text;
  };
  // Whole days are dropped, so 26 hours show as 02. Parts of a second are cut off, and a negative
  // remainder shows as zero.
  const Case cases[] = {
      {(5 * 3600 + 4 * 60 + 3) * SECOND, "05:04:03"},
      {26 * 3600 * SECOND, "02:00:00"},
      {SECOND - 1, "00:00:00"},
      {-5 * SECOND, "00:00:00"},
      {std::numeric_limits<int64_t>::max(), "02:48:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(Countdown::Format(c.remaining), c.text) << c.remaining;
  // Subtracting 10 from the smallest value would overflow, so the result stays at that value
  // instead of wrapping to a large positive wait.
  EXPECT_EQ(Countdown::Remaining(std::numeric_limits<int64_t>::min(), 10), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Countdown::Remaining(20, 5), 15);
}

}  // namespace
