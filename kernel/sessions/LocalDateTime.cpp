/*
 * Converts between calendar dates, local ticks and UTC ticks, with a replaceable clock and time
 * zone. The clock source supplies local time, whereas the system clock supplies UTC, so Now and
 * UtcNow each convert in one of the two cases. Conversions go through OffsetAt, which prefers the
 * zone that was set to the device's rules.
 */
#include "kernel/sessions/LocalDateTime.h"

#include <chrono>
#include <algorithm>
#include <ctime>

namespace {
std::function<int64_t()>& Source() {
  // A function-local static is built on first use, so the clock also works when called during
  // static initialisation.
  static std::function<int64_t()> source;
  return source;
}

LocalDateTime::ZoneOffset& Zone() {
  static LocalDateTime::ZoneOffset zone;
  return zone;
}

int64_t UnixEpoch() {
  static const int64_t epoch = LocalDateTime::FromDate(1970, 1, 1);
  return epoch;
}

int64_t FloorSeconds(int64_t ticks) {
  int64_t q = ticks / LocalDateTime::TICKS_PER_SECOND;
  // Division truncates towards zero, so a negative remainder needs one less: -5 ticks lie in
  // second -1, not 0.
  return ticks % LocalDateTime::TICKS_PER_SECOND < 0 ? q - 1 : q;
}

// The device's rules through the C library; an instant it cannot convert counts as UTC.
int64_t DeviceOffset(int64_t utcTicks) {
  std::time_t seconds = static_cast<std::time_t>(FloorSeconds(utcTicks - UnixEpoch()));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * LocalDateTime::TICKS_PER_SECOND;
}

int64_t OffsetAt(int64_t utcTicks) { return Zone() ? Zone()(utcTicks) : DeviceOffset(utcTicks); }

int64_t SystemUtcNow() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 nanoseconds, hence the division.
  return UnixEpoch() + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}
}  // namespace

int64_t LocalDateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                 std::chrono::day(static_cast<unsigned>(day))};
  constexpr sys_days FIRST_DAY = year_month_day{std::chrono::year(1), January, std::chrono::day(1)};
  // Day 0 is 1 January of year 1, so 2 January of that year gives exactly TICKS_PER_DAY.
  int64_t days = (date - FIRST_DAY).count();
  return days * TICKS_PER_DAY + ((hour * 60 + minute) * 60 + second) * TICKS_PER_SECOND;
}

int64_t LocalDateTime::Now() { return Source() ? Source()() : ToLocal(SystemUtcNow()); }

void LocalDateTime::SetSource(std::function<int64_t()> source) { Source() = std::move(source); }

void LocalDateTime::SetZone(ZoneOffset offset) { Zone() = std::move(offset); }

int64_t LocalDateTime::ToLocal(int64_t utcTicks) { return utcTicks + OffsetAt(utcTicks); }

int64_t LocalDateTime::ToUtc(int64_t localTicks) {
  // The offsets a day either side bound every change near this time.
  int64_t before = OffsetAt(localTicks - TICKS_PER_DAY);
  int64_t after = OffsetAt(localTicks + TICKS_PER_DAY);
  int64_t first = localTicks - before;
  int64_t second = localTicks - after;
  // An offset is right if converting back gives the same local time. When clocks go from UTC+2 to
  // UTC+1 at 01:00 UTC, local 02:30 fits both 00:30 and 01:30 UTC, and the smaller one is taken.
  bool firstFits = ToLocal(first) == localTicks;
  bool secondFits = ToLocal(second) == localTicks;
  if (firstFits && secondFits) return std::min(first, second);
  if (secondFits) return second;
  return first;  // fits, or the local time was skipped
}

int64_t LocalDateTime::UtcNow() { return Source() ? ToUtc(Source()()) : SystemUtcNow(); }
