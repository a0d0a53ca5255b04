#pragma once
// The clocks of the daily screens: the time left as hours of the day, minutes and seconds, each
// with at least two digits ("05:04:03"); whole days are not shown and a time already past reads
// as zero rather than with negative parts.

#include <cstdint>
#include <string>

namespace Countdown {

// `remainingTicks` in 100 ns ticks.
std::string Format(int64_t remainingTicks);
// Ticks from `now` to `target`, saturating instead of overflowing on damaged instants.
int64_t Remaining(int64_t target, int64_t now);

}  // namespace Countdown
