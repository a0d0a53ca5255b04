/*
 * Checks how a run of consecutive days is counted, saved and continued, with a settable clock in
 * place of the real date. Tests that need a save file write it first, then start the manager
 * through the loading queue and read its fields or the flushed file. The parameterised cases skip
 * loading: they fill in the run's start and length, then call CheckDay directly. A run goes on
 * only if today is its last counted day or the day after; other dates restart it at one.
 */
#include "kernel/sessions/RetentionManager.h"

#include "kernel/sessions/LocalDateTime.h"
#include "tests/kernel/sessions/SessionFixture.h"

namespace {

struct Date {
  int year, month, day;
  int64_t Ticks(int hour = 12) const { return LocalDateTime::FromDate(year, month, day, hour); }
};

class RetentionManagerTest : public SessionFixture {
 protected:
  void TearDown() override {
    // The clock source is static, so one left set here would carry over into later tests.
    LocalDateTime::SetSource(nullptr);
    SessionFixture::TearDown();
  }
  void SetToday(Date date, int hour = 12) {
    LocalDateTime::SetSource([=] { return date.Ticks(hour); });
  }
  RetentionManager& Start() {
    auto& retention = kept_->AddComponent<RetentionManager>();
    RunLoadingQueue();
    return retention;
  }
  // Writes the fields in the order the manager saves them: first start, start of the run, day
  // count.
  void PutRetention(Date first, Date start, int32_t count) {
    GameSave save(GameSave::Type::WRITE, 0);
    save.WriteLong(first.Ticks());
    save.WriteLong(start.Ticks());
    save.WriteInt(count);
    PutFile("retention.bin", save.data());
  }
};

TEST(LocalDateTime, TicksCountFromTheYearOne) {
  EXPECT_EQ(LocalDateTime::FromDate(1, 1, 1), 0);
  // This is 738,885 days of 864,000,000,000 ticks each, so one tick is 100 nanoseconds.
  EXPECT_EQ(LocalDateTime::FromDate(2024, 1, 1), 638'396'640'000'000'000);
  EXPECT_EQ(LocalDateTime::HourOf(LocalDateTime::FromDate(2024, 1, 1, 23, 59)), 23);
}

TEST_F(RetentionManagerTest, FirstStartBeginsARunOfOneDay) {
  SetToday({2024, 5, 17});
  auto& retention = Start();
  EXPECT_EQ(retention.GetConsecutiveDayCount(), 1);
  EXPECT_EQ(retention.firstTime, (Date{2024, 5, 17}.Ticks()));

  Flush();
  GameSave save(GameSave::Type::READ, -1);
  save.Load("retention.bin");
  EXPECT_EQ(save.ReadLong(0), (Date{2024, 5, 17}.Ticks()));
  EXPECT_EQ(save.ReadLong(0), (Date{2024, 5, 17}.Ticks()));
  EXPECT_EQ(save.ReadInt(0), 1);
}

TEST_F(RetentionManagerTest, TheCheckRunsAgainAfterFiveSecondsOfGameTime) {
  SetToday({2024, 5, 17}, 23);
  // A two-day run from 16 May already covers the 17th, so loading leaves the count at 2.
  PutRetention({2024, 5, 1}, {2024, 5, 16}, 2);
  auto& retention = Start();
  ASSERT_EQ(retention.GetConsecutiveDayCount(), 2);

  // Just one hour passes on the clock, but the date changes, and that is enough for a third day.
  SetToday({2024, 5, 18}, 0);
  RunFrames(6 * 60);
  EXPECT_EQ(retention.GetConsecutiveDayCount(), 3);
  EXPECT_EQ(retention.firstTime, (Date{2024, 5, 1}.Ticks()));
}

struct DayCase {
  const char* name;
  Date runStart;
  int32_t count;
  Date today;
  int32_t countAfter;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class RetentionDays : public RetentionManagerTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RetentionDays, WholeCalendarDatesDecideTheRun) {
  const DayCase& c = GetParam();
  SetToday(c.today);
  RetentionManager& retention = kept_->AddComponent<RetentionManager>();
  // The run starts at 20:00 while today is at noon, so elapsed time and dates disagree. In
  // NextDay, 1 March 20:00 to 6 March 12:00 is under five full days, yet it must count as day six.
  retention.consecutiveStartTime = c.runStart.Ticks(20);
  retention.consecutiveDayCount = c.count;

  retention.CheckDay();

  EXPECT_EQ(retention.consecutiveDayCount, c.countAfter);
  // SameDay also ends at 1 without restarting, so a case counts as restarted only if its count was
  // not 1 before.
  bool restarted = c.countAfter == 1 && c.count != 1;
  EXPECT_EQ(retention.consecutiveStartTime, restarted ? c.today.Ticks() : c.runStart.Ticks(20));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetentionDays,
    ::testing::Values(DayCase{"SameDay", {2024, 3, 5}, 1, {2024, 3, 5}, 1},
                      DayCase{"LastDayOfTheRun", {2024, 3, 1}, 5, {2024, 3, 5}, 5},
                      DayCase{"NextDay", {2024, 3, 1}, 5, {2024, 3, 6}, 6},
                      DayCase{"AcrossTheEndOfAMonth", {2024, 1, 31}, 1, {2024, 2, 1}, 2},
                      DayCase{"AcrossTheEndOfAYear", {2023, 12, 30}, 2, {2024, 1, 1}, 3},
                      DayCase{"GapOfDays", {2024, 3, 1}, 5, {2024, 3, 9}, 1},
                      DayCase{"SameDayOfALaterMonth", {2024, 3, 1}, 5, {2024, 4, 6}, 1},
                      DayCase{"ClockSetBack", {2024, 3, 10}, 3, {2024, 3, 9}, 1}));

}  // namespace
