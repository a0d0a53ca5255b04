/*
 * Checks when each kind of standard notification context proposes a time, and which id it reports.
 * A context draws its time at random inside a window, so ExpectWithin draws repeatedly from a
 * seeded generator and checks the half-open bounds. The cases sit on the edges of the rules:
 * minimum lead, the day change at 23:00, store-dependent weekdays and ties between session
 * buckets. The last test pins the limit table lookup and the table sizes.
 */
#include "services/notifications/NotificationContexts.h"

#include <gtest/gtest.h>

#include <vector>

#include "kernel/random/QRandom.h"

namespace {
using T = NotificationTimes;

// 2 May 2026 is a Saturday.
int64_t At(int day, int hour, int minute = 0) { return LocalDateTime::FromDate(2026, 5, day, hour, minute, 0); }

class ContextTest : public testing::Test {
 protected:
  void SetUp() override { Utils::QRandom::SetSeed(5); }
  // Every draw of the context lies in [from, to).
  static void ExpectWithin(const StandardContext& context, const NotificationPlanInput& input, int64_t from, int64_t to) {
    for (int draw = 0; draw < 40; ++draw) {
      // The context is const and draws anew on each call, so one object serves all 40 samples.
      std::optional<int64_t> time = context.GetDateTime(input);
      ASSERT_TRUE(time.has_value());
      EXPECT_GE(*time, from);
      EXPECT_LT(*time, to);
    }
  }
};

TEST_F(ContextTest, DailyHotSpotNeedsTwoHoursLead) {
  DailyHotSpotContext tonight(0, 21);
  // The lead is measured to the nominal hour: 19:00 is exactly two hours before 21:00 and still
  // passes, although the window opens at 20:00. One minute later there is no proposal.
  ExpectWithin(tonight, {At(3, 19), {}, AppStore::UNDEFINED}, At(3, 20), At(3, 22));
  EXPECT_FALSE(tonight.GetDateTime({At(3, 19, 1), {}, AppStore::UNDEFINED}));
  // After 23:00 the notification day is the next date's.
  ExpectWithin(tonight, {At(3, 23, 30), {}, AppStore::UNDEFINED}, At(4, 20), At(4, 22));
  ExpectWithin(DailyHotSpotContext(2, 14), {At(3, 12), {}, AppStore::UNDEFINED}, At(5, 13), At(5, 15));
  EXPECT_EQ(tonight.GetContextId({}), "DailyHotSpot_d0h21");
}

TEST_F(ContextTest, WeeklyHotSpotNeverFallsOnTheCurrentDay) {
  struct Case {
    int64_t now;
    int32_t week;
    int32_t dayOfWeek;
    AppStore store;
    int targetDay;
    const char* id;
  };
  // Days count from Sunday as 0. For two of the stores the asked weekend day is moved, Saturday to
  // Thursday and Sunday to Friday, and the id names the moved day. A target weekday equal to
  // today's goes a full week on, so Saturday the 2nd gives the 9th.
  const Case cases[] = {
      {At(2, 12), 0, 6, AppStore::GOOGLE_PLAY, 9, "WeeklyHotSpot_w0h21Sat"},   // Saturday for Saturday
      {At(2, 12), 1, 6, AppStore::GOOGLE_PLAY, 16, "WeeklyHotSpot_w1h21Sat"},
      {At(2, 23, 30), 0, 6, AppStore::GOOGLE_PLAY, 9, "WeeklyHotSpot_w0h21Sat"},  // already Sunday's day
      {At(2, 12), 0, 0, AppStore::APP_STORE, 3, "WeeklyHotSpot_w0h21Sun"},
      {At(2, 12), 0, 6, AppStore::MYKET, 7, "WeeklyHotSpot_w0h21Thu"},
      {At(2, 12), 0, 0, AppStore::CAFE_BAZAAR, 8, "WeeklyHotSpot_w0h21Fri"},
      {At(7, 12), 0, 6, AppStore::MYKET, 14, "WeeklyHotSpot_w0h21Thu"},  // Thursday for Thursday
  };
  for (const Case& c : cases) {
    WeeklyHotSpotContext context(c.week, c.dayOfWeek, 21);
    NotificationPlanInput input{c.now, {}, c.store};
    ExpectWithin(context, input, At(c.targetDay, 20), At(c.targetDay, 22));
    EXPECT_EQ(context.GetContextId(input), c.id);
  }
}

TEST_F(ContextTest, UserHotSpotPicksTheBusiestBucket) {
  std::vector<int64_t> starts = {At(1, 8, 15), At(2, 10, 40)};
  // Eight buckets of three hours start at 23:00, so bucket 3 covers 08:00 to 11:00 and holds both
  // starts. A start at 23:30 falls into bucket 0.
  EXPECT_EQ(UserHotSpotContext::GetBuckets(starts), (std::vector<int32_t>{0, 0, 0, 2, 0, 0, 0, 0}));
  ExpectWithin(UserHotSpotContext(1), {At(3, 12), starts, AppStore::UNDEFINED}, At(4, 8), At(4, 11));

  std::vector<int64_t> one = {At(1, 8, 15), At(2, 23, 30)};
  EXPECT_EQ(UserHotSpotContext::GetBuckets(one), (std::vector<int32_t>{1, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(UserHotSpotContext(1).GetDateTime({At(3, 12), one, AppStore::UNDEFINED}));
}

TEST_F(ContextTest, ATiedBucketTooCloseAheadVoidsTheUserHotSpot) {
  // Buckets 3 (08:00 to 11:00) and 5 (14:00 to 17:00) tie with two starts each. At 06:30 the
  // earlier one opens in only 90 minutes, and the later one does not rescue the proposal. At 05:30
  // both are far enough ahead.
  std::vector<int64_t> starts = {At(1, 8, 15), At(2, 10, 40), At(1, 14, 30), At(2, 15)};
  EXPECT_FALSE(UserHotSpotContext(0).GetDateTime({At(3, 6, 30), starts, AppStore::UNDEFINED}));
  ExpectWithin(UserHotSpotContext(0), {At(3, 5, 30), starts, AppStore::UNDEFINED}, At(3, 8), At(3, 17));
}

TEST_F(ContextTest, MixedTakesTheFirstMemberThatKeepsTheRules) {
  MixedContext mixed({std::make_shared<DailyHotSpotContext>(0, 21), std::make_shared<ReminderContext>(0, 6),
                      std::make_shared<ReminderContext>(0, 2)});
  NotificationLimit roomy{6, 24};
  // 20:00: the hot spot is too close, 02:00 is night, so the two-hour reminder wins.
  auto proposal = mixed.GetData({At(3, 20), {}, AppStore::UNDEFINED}, roomy, {});
  ASSERT_TRUE(proposal);
  EXPECT_EQ(proposal->contextId, "Reminder_0d2h");
  EXPECT_EQ(proposal->dateTime, At(3, 22));
  // A taken time near 22:00 leaves nothing.
  std::vector<int64_t> taken = {At(3, 21, 30)};
  EXPECT_FALSE(mixed.GetData({At(3, 20), {}, AppStore::UNDEFINED}, roomy, taken));
}

TEST(NotificationTablesTest, LimitRowFollowsReachedThresholds) {
  struct Case {
    std::vector<int32_t> thresholds;
    int32_t level;
    int32_t row;
  };
  // The row is the number of thresholds at or below the level, capped at 7. Level 10 reaches 5 and
  // 10, which gives row 2.
  const Case cases[] = {
      {{5, 10, 20}, 4, 0}, {{5, 10, 20}, 10, 2}, {{5, 10, 20}, 500, 3}, {{}, 500, 0},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 100, 7},  // rows beyond the last are not reached
  };
  for (const Case& c : cases) EXPECT_EQ(NotificationTables::GetLimitIndex(c.thresholds, c.level), c.row) << c.level;
  EXPECT_EQ(NotificationTables::Limit(7).week, 24);
  EXPECT_EQ(NotificationTables::StandardContexts().size(), 47u);
}
}  // namespace
