/*
 * Works out when a notification could fire and under which context id. Each context derives one
 * time from the plan input, and StandardContext::GetData turns it into a proposal only if the
 * limits and policies accept it beside the times already taken. MixedContext instead asks its
 * members in turn and passes on the first proposal. Times are tick counts, and days are
 * notification days, which begin DAY_OFFSET after midnight. The tables at the end list the
 * standard contexts and the limits for each level row.
 */
#include "services/notifications/NotificationContexts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kernel/random/QRandom.h"
#include "kernel/sessions/LocalDateTime.h"

namespace {
using T = NotificationTimes;
constexpr int64_t HOTSPOT_MARGIN = 2 * T::HOUR;
constexpr int32_t HOTSPOT_DURATION_SECONDS = 2 * 3600;
constexpr std::array<const char*, 7> WEEKDAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Gives 0 to `count` - 1 whole seconds, so the end of a window is never reached.
int64_t RandomSeconds(int32_t count) { return Utils::QRandom::Index(count) * T::SECOND; }

// The current notification day's calendar date at midnight.
int64_t CurrentDate(int64_t now) { return T::GetNotifDayStart(now) - T::DAY_OFFSET; }

int32_t WeekdayOf(int64_t ticks) {
  int64_t day = LocalDateTime::DayNumber(ticks);  // day 0, 1 January of the year 1, was a Monday
  // Sunday is 0, so day 0 gives 1, Monday. The second +7 and % 7 handle dates before it: day -2
  // gives -1, then 6, Saturday.
  return static_cast<int32_t>(((day + 1) % 7 + 7) % 7);
}
}  // namespace

std::optional<NotificationProposal> StandardContext::GetData(const NotificationPlanInput& input,
                                                             const NotificationLimit& limit,
                                                             std::span<const int64_t> taken) const {
  std::optional<int64_t> time = GetDateTime(input);
  if (!time) return std::nullopt;
  if (T::AreLimitsViolated(limit, taken, *time, input.now) || T::ArePoliciesViolated(taken, *time, input.now))
    return std::nullopt;
  return NotificationProposal{*time, GetContextId(input)};
}

std::optional<int64_t> ReminderContext::GetDateTime(const NotificationPlanInput& input) const {
  return input.now + day_ * T::DAY + hour_ * T::HOUR;
}

std::string ReminderContext::GetContextId(const NotificationPlanInput&) const {
  return "Reminder_" + std::to_string(day_) + "d" + std::to_string(hour_) + "h";
}

std::optional<int64_t> DailyHotSpotContext::GetDateTime(const NotificationPlanInput& input) const {
  int64_t start = CurrentDate(input.now) + day_ * T::DAY + hour_ * T::HOUR;
  // The margin is tested against the nominal hour, not the drawn time. As the draw can fall up to
  // an hour earlier, a proposal is still at least one hour ahead.
  if (start < input.now + HOTSPOT_MARGIN) return std::nullopt;
  // Spreads the time around the nominal hour: 21 gives 20:00:00 to 21:59:59.
  return start + RandomSeconds(HOTSPOT_DURATION_SECONDS) - T::HOUR;
}

std::string DailyHotSpotContext::GetContextId(const NotificationPlanInput&) const {
  return "DailyHotSpot_d" + std::to_string(day_) + "h" + std::to_string(hour_);
}

int32_t WeeklyHotSpotContext::GetLocalizedEquivalent(int32_t dayOfWeek, AppStore store) {
  // For these stores the weekend moves two days back: Saturday 6 becomes 4, Thursday, and Sunday 0
  // becomes 5, Friday.
  if (store == AppStore::CAFE_BAZAAR || store == AppStore::MYKET) return (dayOfWeek + 5) % 7;
  return dayOfWeek;
}

std::optional<int64_t> WeeklyHotSpotContext::GetDateTime(const NotificationPlanInput& input) const {
  int64_t date = CurrentDate(input.now);
  int32_t today = WeekdayOf(date);
  int32_t target = GetLocalizedEquivalent(dayOfWeek_, input.store);
  // Always 1 to 7 days ahead, never today. With Saturday as the target, a Wednesday gives 6 - 3 =
  // 3 and a Saturday gives 7; a Sunday target seen from Saturday gives 0 + 7 - 6 = 1.
  int32_t ahead = target > today ? target - today : target + 7 - today;
  return date + hour_ * T::HOUR + (ahead + 7 * week_) * T::DAY + RandomSeconds(HOTSPOT_DURATION_SECONDS) - T::HOUR;
}

std::string WeeklyHotSpotContext::GetContextId(const NotificationPlanInput& input) const {
  // The id carries the shifted weekday, so the same context reads "WeeklyHotSpot_w0h21Sat" or
  // "WeeklyHotSpot_w0h21Thu" depending on the store.
  return "WeeklyHotSpot_w" + std::to_string(week_) + "h" + std::to_string(hour_) +
         WEEKDAYS[static_cast<size_t>(GetLocalizedEquivalent(dayOfWeek_, input.store))];
}

std::vector<int32_t> UserHotSpotContext::GetBuckets(std::span<const int64_t> sessionStarts) {
  std::vector<int32_t> buckets(BUCKET_COUNT, 0);
  for (int64_t start : sessionStarts) {
    int64_t ofDay = start - LocalDateTime::DayNumber(start) * T::DAY;
    auto h = static_cast<float>(static_cast<double>(ofDay - T::DAY_OFFSET) / static_cast<double>(T::HOUR));
    // A session before the day's offset belongs to the end of the previous notification day, so
    // its hour wraps round.
    if (h < 0) h += 24;
    // Also catches a value just below 0 that rounds to exactly 24 as a float once 24 is added.
    if (h >= 24) h -= 24;
    auto b = static_cast<int32_t>(std::floor(h / BUCKET_HOURS));
    buckets[static_cast<size_t>(std::clamp(b, 0, BUCKET_COUNT - 1))]++;
  }
  return buckets;
}

std::optional<int64_t> UserHotSpotContext::GetDateTime(const NotificationPlanInput& input) const {
  std::vector<int32_t> buckets = GetBuckets(input.sessionStarts);
  int32_t max = *std::max_element(buckets.begin(), buckets.end());
  // Without enough sessions in any one bucket there is no habit to aim at.
  if (max < MIN_BUCKET_COUNT) return std::nullopt;
  int64_t dayStart = T::GetNotifDayStart(input.now) + day_ * T::DAY;
  std::vector<int32_t> candidates;
  for (int32_t b = 0; b < BUCKET_COUNT; ++b) {
    if (buckets[static_cast<size_t>(b)] != max) continue;
    candidates.push_back(b);
    // A tied bucket too close ahead voids the context rather than favouring the others.
    if (dayStart + b * BUCKET_HOURS * T::HOUR < input.now + HOTSPOT_MARGIN) return std::nullopt;
  }
  // The list cannot be empty here, because at least one bucket holds the maximum.
  int32_t b = *Utils::QRandom::Random(candidates);
  // The random part spans the whole bucket, from its first second to its last.
  return dayStart + b * BUCKET_HOURS * T::HOUR + RandomSeconds(BUCKET_HOURS * 3600);
}

std::string UserHotSpotContext::GetContextId(const NotificationPlanInput&) const {
  return "UserHotSpot_d" + std::to_string(day_);
}

std::optional<NotificationProposal> MixedContext::GetData(const NotificationPlanInput& input,
                                                          const NotificationLimit& limit,
                                                          std::span<const int64_t> taken) const {
  // Order is preference. For Daily(0, 21) followed by Reminder(6), at 20:00 the 21:00 slot is less
  // than two hours away and gives nothing, so the reminder for 02:00 is tried next.
  for (const auto& context : contexts_) {
    if (auto proposal = context->GetData(input, limit, taken)) return proposal;
  }
  return std::nullopt;
}

namespace {
constexpr int32_t SUN = 0, FRI = 5, SAT = 6;
using Ptr = std::shared_ptr<const StandardContext>;
Ptr Reminder(int32_t hours) { return std::make_shared<ReminderContext>(0, hours); }
Ptr Daily(int32_t day, int32_t hour) { return std::make_shared<DailyHotSpotContext>(day, hour); }
Ptr Weekly(int32_t week, int32_t dayOfWeek, int32_t hour) {
  return std::make_shared<WeeklyHotSpotContext>(week, dayOfWeek, hour);
}
Ptr User(int32_t day) { return std::make_shared<UserHotSpotContext>(day); }
Ptr FirstOf(std::vector<Ptr> members) { return std::make_shared<MixedContext>(std::move(members)); }

std::vector<Ptr> BuildStandardContexts() {
  std::vector<Ptr> table = {
      Daily(1, 21),
      Weekly(0, SAT, 21),
      FirstOf({User(0), Reminder(6), Reminder(4), Reminder(2)}),
      Daily(2, 21),
      Weekly(0, SUN, 14),
      FirstOf({Daily(0, 21), Reminder(6), Reminder(4), Reminder(2)}),
      FirstOf({User(1), Daily(1, 14)}),
      FirstOf({Daily(0, 14), Reminder(6), Reminder(4), Reminder(2), Reminder(1)}),
      FirstOf({User(2), Daily(2, 14)}),
      Weekly(0, SUN, 21),
      Daily(3, 21),
      Daily(5, 21),
      FirstOf({Reminder(6), Reminder(4), Reminder(2), Reminder(1)}),
      Weekly(0, SAT, 14),
      FirstOf({Reminder(6), Reminder(4), Reminder(2), Reminder(1)}),
      FirstOf({User(3), Daily(3, 14)}),
      FirstOf({User(5), Daily(5, 14)}),
  };
  for (int32_t hours : {6, 4, 2, 1, 8, 10, 12, 3, 5}) table.push_back(Reminder(hours));
  table.push_back(Weekly(0, FRI, 21));
  table.push_back(Weekly(1, SAT, 21));
  table.push_back(Weekly(1, SUN, 21));
  table.push_back(Weekly(1, SAT, 14));
  table.push_back(Weekly(1, SUN, 14));
  // Saturdays in every week from 2 to 10, then in every second week up to 24, which lies 169 to
  // 175 days ahead.
  for (int32_t week : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24}) table.push_back(Weekly(week, SAT, 21));
  return table;
}

// Neither number falls from one row to the next, so a higher level row never tightens the limits.
constexpr std::array<NotificationLimit, NotificationTables::LIMIT_ROWS> LIMIT_TABLE = {
    {{1, 5}, {2, 8}, {3, 12}, {4, 16}, {5, 16}, {5, 18}, {6, 20}, {6, 24}}};
}  // namespace

const std::vector<std::shared_ptr<const StandardContext>>& NotificationTables::StandardContexts() {
  // Built on the first call and shared from then on, so the returned reference stays valid.
  static const std::vector<Ptr> table = BuildStandardContexts();
  return table;
}

const NotificationLimit& NotificationTables::Limit(int32_t row) {
  // A row out of range gets the first or the last limit.
  return LIMIT_TABLE[static_cast<size_t>(std::clamp(row, 0, LIMIT_ROWS - 1))];
}

// Counts the thresholds reached, stopping at the first one missed, so they must be ascending.
// Thresholds 10, 20, 50 and level 20 give row 2, as an equal level counts as reached. An empty
// list gives row 0, and the last row is the ceiling however many thresholds there are.
int32_t NotificationTables::GetLimitIndex(std::span<const int32_t> levelThresholds, int32_t level) {
  int32_t i = 0;
  while (i < static_cast<int32_t>(levelThresholds.size()) && i < LIMIT_ROWS - 1 &&
         level >= levelThresholds[static_cast<size_t>(i)])
    ++i;
  return i;
}
