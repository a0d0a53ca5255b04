#pragma once
// Instants as the save files keep them: 64-bit ticks of 100 ns since midnight of 1 January of the
// year 1, in the device's local time, with no time-zone mark.

#include <cstdint>
#include <functional>

class LocalDateTime {
 public:
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

  static int64_t FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // The calendar date as a running day number, so consecutive dates differ by exactly 1.
  static int64_t DayNumber(int64_t ticks) { return ticks / TICKS_PER_DAY; }
  static int32_t HourOf(int64_t ticks) { return static_cast<int32_t>(ticks % TICKS_PER_DAY / (3600 * TICKS_PER_SECOND)); }

  // The local time now; tests replace the source to drive the calendar.
  static int64_t Now();
  static void SetSource(std::function<int64_t()> source);
};
