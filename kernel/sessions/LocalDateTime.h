#pragma once
// Instants as the save files keep them: 64-bit ticks of 100 ns since midnight of 1 January of the
// year 1, in the device's local time, with no time-zone mark; and the one seam for the clock and
// the time zone, so files that keep UTC instants can convert both ways.

#include <cstdint>
#include <functional>

class LocalDateTime {
 public:
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

  static int64_t FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The calendar date as a running day number, so consecutive dates differ by exactly 1.
  // Floor division: a clock before the epoch (or a damaged file) still gives its own date and hour.
  static int64_t DayNumber(int64_t ticks) { return ticks / TICKS_PER_DAY - (ticks % TICKS_PER_DAY < 0 ? 1 : 0); }
  static int32_t HourOf(int64_t ticks) {
    int64_t ofDay = ticks % TICKS_PER_DAY;
    return static_cast<int32_t>((ofDay < 0 ? ofDay + TICKS_PER_DAY : ofDay) / (3600 * TICKS_PER_SECOND));
  }

  // The local time now; tests replace the source to drive the calendar.
  static int64_t Now();
  static void SetSource(std::function<int64_t()> source);

  // The time zone: local minus UTC, in ticks, at a UTC instant. Unset, the device's zone rules.
  using ZoneOffset = std::function<int64_t(int64_t utcTicks)>;
  static void SetZone(ZoneOffset offset);
  static int64_t ToLocal(int64_t utcTicks);
  // A local time skipped by a clock change counts with the offset before the change (so 02:30
  // in a skipped hour is the instant of 03:30 after it); a repeated local time is its first instant.
  static int64_t ToUtc(int64_t localTicks);
  // Now as UTC ticks: the source's local time converted when a source is set.
  static int64_t UtcNow();
};
