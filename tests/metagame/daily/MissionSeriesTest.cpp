// The daily mission series: the registry and the seeded draw of each series, "daily-missions.bin",
// the series timer on a driven clock, resets and the badge.

#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Log.h"
#include "kernel/events/ProgressionEvents.h"
#include "tests/metagame/daily/DailyFixture.h"

namespace {

// Plants saved series, restarts the process or moves the clock, and checks which missions, timer,
// series number and badge come out. A series number seeds the draw of three normal missions, and a
// special fourth counts how many of them are completed. Two paths begin a new series: a start that
// finds the timer due, and ResetMissions, where a paid reset may keep the special mission.
// MissionsFile describes the file's contents: StartWith writes one out and Stored reads one back,
// so tests compare fields or whole byte images.
constexpr int32_t MAX_SERIES = std::numeric_limits<int32_t>::max();

class MissionSeries : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    StartProcess();
  }
  // A stored series whose timer is not due, read by a fresh start.
  void StartWith(const MissionsFile& file) {
    // Without the flush a save still waiting could overwrite the planted file before the restart
    // reads it.
    saves_->FlushNow();
    PutFile(DailyMissionsManager::SAVE_FILE_NAME, file.Image());
    RestartProcess();
  }
  std::vector<std::string> Descriptions() const {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < missions_->MissionCount(); ++i) texts.push_back(missions_->GetMissionByIndex(i)->GetDescription());
    return texts;
  }
  std::vector<int32_t> Difficulties() const {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < missions_->MissionCount(); ++i) values.push_back(missions_->GetMissionByIndex(i)->Difficulty());
    return values;
  }
  IDailyMission& Mission(int32_t index) { return *missions_->GetMissionByIndex(index); }
  IDailyMission& Special() { return Mission(missions_->GetSpecialMissionIndex()); }
  MissionsFile Stored() {
    Bytes bytes = StoredBytes(DailyMissionsManager::SAVE_FILE_NAME);
    SaveDataReader reader(bytes);
    MissionsFile file;
    // Fields are read in the order they are stored; this int and the bool further down are read
    // just to step over them. A number that cannot be read becomes -1, and a collected flag false,
    // so a short file shows up in a comparison.
    reader.ReadInt32();
    file.nextTime = reader.ReadInt64().value_or(-1);
    file.normalCount = reader.ReadInt32().value_or(-1);
    reader.ReadBool();
    file.series = reader.ReadInt32().value_or(-1);
    for (auto& [progress, collected] : file.missions) {
      progress = reader.ReadInt32().value_or(-1);
      collected = reader.ReadBool().value_or(false);
    }
    file.lastSeen = reader.ReadInt32().value_or(-1);
    return file;
  }
};

TEST_F(MissionSeries, TheRegistryHoldsTheGamesKindsFirstAndAFirstRunWritesSeriesOne) {
  std::vector<std::string> names;
  for (const auto& kind : DailyMissionsManager::registeredMissions()) names.push_back(kind.name);
  EXPECT_EQ(names, (std::vector<std::string>{"EnterFever", "Lose", "GetScore", "Win", "CollectGem", "UnlockSkin",
                                             "OpenChests", "SpinRoulette"}));

  // The defaults of MissionsFile stand for an untouched series 1, so the due instant is all that
  // has to be set.
  MissionsFile expected;
  expected.nextTime = now_ + 24 * HOUR;
  EXPECT_EQ(StoredBytes(DailyMissionsManager::SAVE_FILE_NAME), expected.Image());
  std::vector<Planned> planned = PlannedOf("daily-missions");
  ASSERT_EQ(planned.size(), 1u);
  EXPECT_EQ(planned[0].dateTime, now_ + HOUR);
  EXPECT_THAT(planned[0].title, testing::StartsWith("New daily missions are here!")) << "dressed by the service";
  EXPECT_THAT(planned[0].text, testing::StartsWith("Don't miss your chance!")) << "dressed by the service";
}

// Pinned: a changed generator, seed or registry order would give other missions to stored series.
TEST_F(MissionSeries, EachSeriesDrawsTheSameKindsAndDifficultiesOnEveryStart) {
  struct Case {
    int32_t series;
    std::vector<std::string> kinds;
    // The last is half the sum of the other three, rounded down: 1 + 3 + 1 = 5 gives 2.
    std::vector<int32_t> difficulties;  // the special mission's last
  };
  const Case cases[] = {
      {1, {"Collect gems", "Earn total score", "Complete levels"}, {3, 1, 2, 3}},
      {2, {"Lose", "Collect gems", "Open chests"}, {1, 3, 1, 2}},
      {2147483646, {"Lose", "Collect gems", "Open chests"}, {1, 4, 2, 3}},
      {21474837, {"Lose", "Open chests", "Complete levels"}, {1, 3, 2, 3}},  // x 100 passes the int32 limit: the seeds wrap
  };
  for (const Case& c : cases) {
    MissionsFile file;
    file.nextTime = now_ + HOUR;
    file.series = c.series;
    file.missions = {{1, false}, {0, true}, {2, false}, {1, false}};
    file.lastSeen = c.series;
    for (int start = 0; start < 2; ++start) {
      StartWith(file);
      std::vector<std::string> kinds = Descriptions();
      kinds.pop_back();
      EXPECT_EQ(kinds, c.kinds) << "series " << c.series;
      EXPECT_EQ(Difficulties(), c.difficulties) << "series " << c.series;
      EXPECT_EQ(Stored().missions, file.missions) << "a start that is not due keeps the stored progress";
    }
  }
}

// The timer is due when its instant is strictly before now, whatever moved the local clock.
TEST_F(MissionSeries, TheTimerIsDueOnlyOnceItsInstantIsStrictlyPast) {
  // Clears the badge for the unseen first series; from here a count of 1 can come from the timer
  // alone.
  missions_->OnSeenMissions();
  const int64_t due = missions_->NextTime();
  struct Case {
    const char* what;
    int64_t now;
    bool ready;
  };
  const Case cases[] = {
      {"at the instant", due, false},
      {"a tick later", due + 1, true},
      {"a tick earlier", due - 1, false},
      {"across midnight", LocalDateTime::FromDate(2026, 3, 16, 0, 0, 1), true},
      {"the zone moved the clock 3 h ahead", due - 24 * HOUR + 3 * HOUR, false},
      {"the zone moved the clock 11 h back past the due day", due + 11 * HOUR, true},
      {"the clock set back a day", due - 48 * HOUR, false},
  };
  for (const Case& c : cases) {
    // Cases set the clock outright and move it both ways, so a due answer must not stick: the tick
    // after the instant is ready, the next case before it is not.
    now_ = c.now;
    EXPECT_EQ(missions_->IsReady(), c.ready) << c.what;
    EXPECT_EQ(missions_->GetNotificationCount(), c.ready ? 1 : 0) << c.what;
  }
}

TEST_F(MissionSeries, ADueStartBeginsTheNextSeriesWritesItAndLightsTheBadgeUntilSeen) {
  MissionsFile file;
  file.nextTime = now_ - 1;
  file.series = 7;
  file.missions = {{3, true}, {1, false}, {2, false}, {1, false}};
  file.lastSeen = 7;
  StartWith(file);
  EXPECT_EQ(missions_->MissionsSeries(), 8);
  EXPECT_EQ(missions_->NextTime(), now_ + 24 * HOUR);
  MissionsFile expected;
  expected.nextTime = now_ + 24 * HOUR;
  expected.series = 8;
  // Seen series 7 against current series 8 is what lights the badge.
  expected.lastSeen = 7;
  EXPECT_EQ(StoredBytes(DailyMissionsManager::SAVE_FILE_NAME), expected.Image()) << "written at once";
  EXPECT_EQ(missions_->GetNotificationCount(), 1);
  missions_->OnSeenMissions();
  EXPECT_EQ(missions_->GetNotificationCount(), 0);
  EXPECT_EQ(Stored().lastSeen, 8);
}

TEST_F(MissionSeries, TheSeriesNumberStartsOverInsteadOfOverflowing) {
  // The two steps wrap one number apart. A reset goes up to 2147483646 and then to 1; a load may
  // still reach 2147483647 before it wraps.
  EXPECT_EQ(DailyMissionsManager::SeriesAfterReset(2147483645), 2147483646);
  EXPECT_EQ(DailyMissionsManager::SeriesAfterReset(2147483646), 1);
  EXPECT_EQ(DailyMissionsManager::SeriesAfterReset(MAX_SERIES), 1);
  EXPECT_EQ(DailyMissionsManager::SeriesAfterLoad(2147483646), MAX_SERIES);
  EXPECT_EQ(DailyMissionsManager::SeriesAfterLoad(MAX_SERIES), 1);
  // The seed is series x 100 + index: 2147483700 + 2 is above 2147483647 and wraps to -2147483594.
  EXPECT_EQ(DailyMissionsManager::GetSeed(21474837, 2), static_cast<int32_t>(2147483702u));

  MissionsFile file;
  file.nextTime = 0;  // due
  file.series = MAX_SERIES;
  StartWith(file);
  EXPECT_EQ(missions_->MissionsSeries(), 1) << "a due start after the largest number";
}

TEST_F(MissionSeries, AResetReplacesTheGoalsAndKeepsOnlyAnUnclaimedSpecialMissionOfAPaidReset) {
  struct Case {
    bool ad;
    bool specialCollected;
    bool specialKept;  // and with it the running timer
  };
  const Case cases[] = {{false, false, false}, {false, true, false}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    MissionsFile file;
    file.nextTime = now_ + HOUR;
    file.series = 4;
    file.missions = {{1, false}, {0, false}, {0, false}, {2, c.specialCollected}};
    file.lastSeen = 4;
    StartWith(file);
    // A second passes between start and reset, so a new timer has to count from the reset, while a
    // kept one still ends at the stored instant.
    now_ += SECOND;
    missions_->ResetMissions(c.ad);
    std::string label = std::string(c.ad ? "paid" : "timer") + (c.specialCollected ? ", collected" : "");
    EXPECT_EQ(missions_->MissionsSeries(), 5) << label;
    EXPECT_EQ(missions_->NextTime(), c.specialKept ? file.nextTime : now_ + 24 * HOUR) << label;
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Mission(i).Progress(), 0) << label;
    EXPECT_EQ(Special().Progress(), c.specialKept ? 2 : 0) << label;
    // Uncollected in all four cases: a kept mission was unclaimed, and a replaced one starts new.
    EXPECT_EQ(Special().RewardCollected(), c.specialKept ? false : false) << label;
    int32_t sum = Mission(0).Difficulty() + Mission(1).Difficulty() + Mission(2).Difficulty();
    // The sum rule is checked for a new special mission; a kept one was made for the earlier goals
    // and need not match these.
    if (!c.specialKept) {
      EXPECT_EQ(Special().Difficulty(), sum / 2) << label;
    }
    EXPECT_EQ(Stored().series, 5) << label;
    EXPECT_EQ(Stored().missions[3].first, c.specialKept ? 2 : 0) << label;
  }
}

TEST_F(MissionSeries, ReplacedMissionsCountNothingAndTheSpecialMissionCountsEachCompletionOnce) {
  IDailyMission* old = &Mission(0);
  old->SetProgress(old->Target());
  // Passing the target a second time must not announce completion again, or the special mission
  // would count 2.
  old->SetProgress(old->Target() + 5);  // a second skip video
  EXPECT_EQ(Special().Progress(), 1);
  missions_->ResetMissions(true);  // keeps the special mission at 1 of 3
  EXPECT_EQ(Special().Progress(), 1);
  // The replaced missions are gone: every event of every kind reaches only the new series.
  Raise(Events::Progression::Win(10, false, 0));
  Raise(Events::Progression::AddGems(100000));
  Raise<Events::ChestRoom::ConsumeKey>();
  Raise<Events::Roulette::Spin>();
  int32_t completedNow = 0;
  for (int32_t i = 0; i < 3; ++i) completedNow += Mission(i).IsCompleted() ? 1 : 0;
  // Goals just completed add to the 1 carried over, up to the target: two make 3, and three make 3
  // as well.
  EXPECT_EQ(Special().Progress(), std::min(3, 1 + completedNow));
}

TEST_F(MissionSeries, AFreshSpecialMissionCountsTheGoalsCompleteFromTheirCreation) {
  skins_->SetLockAll(false);  // every unlock-skins mission is complete at creation
  // The kinds are drawn by seed, so resets go on until a series holds a complete goal. Timer
  // resets are used because a paid one could keep the old special mission.
  for (int32_t reset = 0; reset < 30; ++reset) {
    missions_->ResetMissions(false);
    int32_t complete = 0;
    for (int32_t i = 0; i < 3; ++i) complete += Mission(i).IsCompleted() ? 1 : 0;
    ASSERT_EQ(Special().Progress(), complete) << "series " << missions_->MissionsSeries();
    if (complete > 0) return;
  }
  // Reached when no reset gave a complete goal, so the test cannot pass without having checked a
  // count above 0.
  FAIL() << "no series of thirty drew the unlock-skins kind";
}

TEST_F(MissionSeries, TheBadgeShowsAnUnclaimedCompleteMission) {
  missions_->OnSeenMissions();
  EXPECT_EQ(missions_->GetNotificationCount(), 0);
  Mission(1).SetProgress(Mission(1).Target());
  EXPECT_EQ(missions_->GetNotificationCount(), 1);
  missions_->SetMissionRewardCollected(Mission(1));
  EXPECT_EQ(missions_->GetNotificationCount(), 0);
  EXPECT_TRUE(Stored().missions[1].second);
}

TEST_F(MissionSeries, AFileOfAnotherMissionCountStartsAfreshAndAShortOneReadsAsItsFallbacks) {
  MissionsFile four;
  four.nextTime = now_ + HOUR;
  four.normalCount = 4;
  four.series = 9;
  StartWith(four);
  EXPECT_EQ(missions_->MissionsSeries(), 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "daily-missions.bin holds 4 normal missions, not 3: the missions start afresh"));
  EXPECT_EQ(Stored().series, 1);

  saves_->FlushNow();
  Bytes cut = MissionsFile{.nextTime = now_ + HOUR, .series = 5}.Image();
  cut.resize(cut.size() - 6);  // the special mission's pair and the last seen series are gone
  PutFile(DailyMissionsManager::SAVE_FILE_NAME, cut);
  RestartProcess();
  // The series number lies before the cut and survives; what the cut removed falls back, the last
  // seen series to 0, and the special mission still exists.
  EXPECT_EQ(missions_->MissionsSeries(), 5);
  EXPECT_EQ(missions_->MissionCount(), 4);
  EXPECT_EQ(missions_->LastSeenSeries(), 0);
}

}  // namespace
