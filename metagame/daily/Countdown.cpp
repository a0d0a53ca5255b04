/*
 * Turns an instant into the ticks left and those ticks into clock text.
 */
#include "metagame/daily/Countdown.h"

#include <cstdio>
#include <limits>

#include "kernel/sessions/LocalDateTime.h"

namespace Countdown {

std::string Format(int64_t remainingTicks) {
  int64_t seconds = remainingTicks > 0 ? remainingTicks / LocalDateTime::TICKS_PER_SECOND : 0;
  char text[16];
  // The hours wrap at 24: 90000 seconds are 25 hours and read "01:00:00".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

int64_t Remaining(int64_t target, int64_t now) {
  int64_t remaining = 0;
  // The difference can overflow only for instants of opposite sign; their order then picks the
  // limit.
  if (__builtin_sub_overflow(target, now, &remaining))
    return target < now ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return remaining;
}

}  // namespace Countdown
