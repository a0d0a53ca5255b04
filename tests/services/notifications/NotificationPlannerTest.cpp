/*
 * Checks the planner by its results: each plan is tested against the day, week, night and distance
 * rules, recomputed here independently. The main test runs all limit rows over several start times
 * and seeds, with one time already taken. It also checks that contents are handed out in
 * chronological order from the given index. The last test covers the shuffling, index wrapping and
 * an empty content list.
 */
#include "services/notifications/NotificationPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "kernel/random/QRandom.h"

namespace {
using T = NotificationTimes;

int64_t At(int month, int day, int hour, int minute = 0) {
  return LocalDateTime::FromDate(2026, month, day, hour, minute, 0);
}

std::vector<StandardContent> Contents(int count) {
  std::vector<StandardContent> contents;
  // The index starts as -1 and is filled in by ShuffledContents with the position in this list,
  // which the title repeats for comparison.
  for (int i = 0; i < count; ++i) contents.push_back({"T" + std::to_string(i), "X", NotificationFeel::NONE, -1});
  return contents;
}

// Checks a plan against the rules from scratch, without the planner's own helpers.
void CheckPlan(const std::vector<PlannedNotification>& plan, const std::vector<int64_t>& stored, int64_t now,
               const NotificationLimit& limit) {
  // Stored times count towards the limits and distances, but only planned ones are held to the
  // rules.
  std::vector<int64_t> all = stored;
  for (const auto& p : plan) all.push_back(p.dateTime);
  // A notification day runs from 23:00 to 23:00; its night from 23:00 to 10:00, both ends waking.
  auto dayOf = [](int64_t t) { return LocalDateTime::DayNumber(t + T::HOUR); };
  int64_t today = dayOf(now);
  std::map<int64_t, int> perDay, perWeek;
  for (int64_t t : all) {
    perDay[dayOf(t)]++;
    perWeek[(dayOf(t) - today) / 7]++;  // all times lie ahead of today's start
  }
  // Hours from now to 23:00, the end of the notification day. At noon this is 11, so a day limit
  // of 6 shrinks to 6 * 11 / 13, rounded to 5.
  double hoursLeft = static_cast<double>((today + 1) * T::DAY - T::HOUR - now) / static_cast<double>(T::HOUR);
  for (const auto& p : plan) {
    // Time since the day began at 23:00: 0 is 23:00 itself and 11 hours is 10:00, so the values
    // strictly between are night.
    int64_t ofDay = p.dateTime + T::HOUR - dayOf(p.dateTime) * T::DAY;
    EXPECT_TRUE(ofDay == 0 || ofDay >= 11 * T::HOUR) << p.contextId << " at night";
    EXPECT_GE(p.dateTime, now + 30 * T::MINUTE) << p.contextId;
    for (int64_t other : all) {
      if (other != p.dateTime) {
        EXPECT_GE(std::abs(other - p.dateTime), 59 * T::MINUTE) << p.contextId;
      }
    }
    // The distance loop skips equal times in order to skip the entry itself, so two notifications
    // at the same moment are caught only by this count.
    EXPECT_EQ(std::count(all.begin(), all.end(), p.dateTime), 1) << p.contextId;
    int dayLimit = dayOf(p.dateTime) == today ? static_cast<int>(std::nearbyint(limit.day * hoursLeft / 13.0))
                                              : limit.day;
    EXPECT_LE(perDay[dayOf(p.dateTime)], dayLimit) << p.contextId;
    EXPECT_LE(perWeek[(dayOf(p.dateTime) - today) / 7], limit.week) << p.contextId;
  }
}

TEST(NotificationPlannerTest, PlansKeepEveryRuleAcrossAWeekOfStarts) {
  // The starts include noon, both sides of midnight, a minute before the night ends, and 23:30,
  // which already belongs to the next notification day.
  const int64_t starts[] = {At(3, 23, 12), At(3, 24, 0, 30), At(3, 25, 9, 59), At(3, 26, 19, 45),
                            At(3, 28, 23, 30), At(3, 29, 2, 30), At(3, 29, 21)};  // 29 March has a clock change
  const std::vector<int64_t> sessions = {At(3, 20, 8, 15), At(3, 21, 10, 40), At(3, 21, 20, 5), At(3, 22, 21, 30)};
  std::vector<StandardContent> contents = NotificationPlanner::ShuffledContents(Contents(11), 1234);
  for (int32_t row = 0; row < NotificationTables::LIMIT_ROWS; ++row) {
    for (int64_t now : starts) {
      for (int32_t seed : {1, 77}) {
        Utils::QRandom::SetSeed(seed);
        std::vector<int64_t> stored = {now + 3 * T::HOUR};  // a custom one already taken
        const NotificationLimit& limit = NotificationTables::Limit(row);
        auto plan = NotificationPlanner::Plan({now, sessions, AppStore::GOOGLE_PLAY}, limit, stored, contents, 9);
        ASSERT_FALSE(plan.empty()) << row << " " << now;
        CheckPlan(plan, stored, now, limit);

        // The plan's own order is not assumed to be chronological, so pointers to its entries are
        // sorted by time.
        std::vector<const PlannedNotification*> byTime;
        for (const auto& p : plan) byTime.push_back(&p);
        std::sort(byTime.begin(), byTime.end(), [](auto* a, auto* b) { return a->dateTime < b->dateTime; });
        // The earliest notification gets the content at index 9, the next 10, and the third wraps
        // to 0 of the 11. The id holds the position before shuffling.
        for (size_t rank = 0; rank < byTime.size(); ++rank)
          EXPECT_EQ(byTime[rank]->content.id, std::to_string(contents[(9 + rank) % contents.size()].index));
      }
    }
  }
}

TEST(NotificationPlannerTest, ContentOrderIsFixedBySeedAndIndexWraps) {
  auto first = NotificationPlanner::ShuffledContents(Contents(9), 42);
  auto again = NotificationPlanner::ShuffledContents(Contents(9), 42);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].index, again[i].index);
    EXPECT_EQ(first[i].title, "T" + std::to_string(first[i].index));
  }
  struct Case {
    int64_t index;
    int32_t count;
    int32_t wrapped;
  };
  // Negative indexes wrap upwards: -1 of 5 gives 4, and -2147483648 leaves -2 by 7, hence 5. The
  // value beyond 32 bits must not be truncated first, and a count of 0 yields 0 instead of a
  // division by zero.
  const Case cases[] = {{0, 5, 0}, {7, 5, 2}, {-1, 5, 4}, {-2147483648LL, 7, 5}, {4294967294LL, 7, 2}, {3, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(NotificationPlanner::WrapContentIndex(c.index, c.count), c.wrapped) << c.index;
  // Without contents there is nothing to show, so the plan is empty even in the last limit row.
  EXPECT_TRUE(NotificationPlanner::Plan({At(3, 23, 12), {}, AppStore::UNDEFINED}, NotificationTables::Limit(7), {},
                                        {}, 0)
                  .empty());
}
}  // namespace
