#include "kernel/sessions/LocalDateTime.h"

#include <chrono>
#include <ctime>

namespace {
std::function<int64_t()>& Source() {
  static std::function<int64_t()> source;
  return source;
}

int64_t SystemNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  int64_t subSecondTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100;
  if (subSecondTicks < 0) subSecondTicks = 0;
  return LocalDateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec) +
         subSecondTicks;
}
}  // namespace

int64_t LocalDateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                 std::chrono::day(static_cast<unsigned>(day))};
  constexpr sys_days FIRST_DAY = year_month_day{std::chrono::year(1), January, std::chrono::day(1)};
  int64_t days = (date - FIRST_DAY).count();
  return days * TICKS_PER_DAY + ((hour * 60 + minute) * 60 + second) * TICKS_PER_SECOND;
}

int64_t LocalDateTime::Now() { return Source() ? Source()() : SystemNow(); }

void LocalDateTime::SetSource(std::function<int64_t()> source) { Source() = std::move(source); }
