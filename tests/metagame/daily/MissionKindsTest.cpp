// How each mission kind counts its events: directly, or cached until the run ends or the target
// is reached; and what a mission announces.

#include <functional>

#include "engine/core/Log.h"
#include "kernel/events/GameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "metagame/daily/FrameworkMissions.h"
#include "tests/metagame/daily/DailyFixture.h"

namespace {

// Creates single missions of one kind, raises game events at them and reads their progress. SetUp
// destroys the live series, so the missions a test makes are the ones that listen, and records
// completion and progress announcements in the order they come. A mission listens while it exists:
// several in one test hear the same events, and expectations take that into account. Direct kinds
// count at once, while cached kinds hold their count back until a run ends or the target is met.
class MissionKinds : public DailyFixture {
 protected:
  void SetUp() override {
    DailyFixture::SetUp();
    StartProcess();
    // Without a live series, whose missions would hear the same events.
    engine::GameObject::DestroyImmediate(daily_);
    events_->AddListener<Events::Daily::Missions::MissionComplete>(EventOwner::Plain(this, "test"),
                                                                   [this] { announced.push_back("complete"); });
    events_->AddListener<Events::Daily::Missions::MissionProgress>(EventOwner::Plain(this, "test"),
                                                                   [this] { announced.push_back("progress"); });
  }
  void TearDown() override {
    // Both listeners capture this, so they go while the event manager is still there, before the
    // base tears down.
    events_->RemoveListeners(EventOwner::Plain(this, "test"));
    DailyFixture::TearDown();
  }
  std::vector<std::string> announced;
};

TEST_F(MissionKinds, DirectKindsCountEachEventByOneOrByItsCount) {
  using Make = std::function<std::unique_ptr<IDailyMission>()>;
  struct Case {
    const char* kind;
    Make make;  // at difficulty 2
    int32_t target;
    std::function<void()> raise;
    // Progress expected after one event: the win's own number 5 is ignored and counts 1, while 300
    // gems count 300.
    int32_t perEvent;
  };
  const Case cases[] = {
      {"win", [] { return IDailyMission::Create<Missions::WinMission>(2, 0, false); }, 10,
       [this] { Raise(Events::Progression::Win(5, false, 0)); }, 1},
      {"gems", [] { return IDailyMission::Create<Missions::CollectGemMission>(2, 0, false); }, 1000,
       [this] { Raise(Events::Progression::AddGems(300)); }, 300},
      {"skins", [] { return IDailyMission::Create<Missions::UnlockSkinMission>(2, 0, false); }, 3,
       [this] { Raise(Events::Skins::SkinUnlocked("red")); }, 1},
      {"chests", [] { return IDailyMission::Create<Missions::OpenChestsMission>(2, 0, false); }, 12,
       [this] { Raise<Events::ChestRoom::ConsumeKey>(); }, 1},
      {"wheel", [] { return IDailyMission::Create<Missions::SpinRouletteMission>(2, 0, false); }, 2,
       [this] { Raise<Events::Roulette::Spin>(); }, 1},
  };
  for (const Case& c : cases) {
    auto mission = c.make();
    EXPECT_EQ(mission->Target(), c.target) << c.kind;
    c.raise();
    EXPECT_EQ(mission->Progress(), c.perEvent) << c.kind;
    // 21 events in all exceed each target; 21 x 300 = 6300 gems, for one, must stop at 1000.
    for (int i = 0; i < 20; ++i) c.raise();
    EXPECT_EQ(mission->Progress(), c.target) << c.kind << ": never past the target";
  }
}

TEST_F(MissionKinds, TheUnlockSkinsTargetFollowsTheSkinsStillLocked) {
  EXPECT_EQ(IDailyMission::Create<Missions::UnlockSkinMission>(1, 0, false)->Target(), 2);
  EXPECT_EQ(IDailyMission::Create<Missions::UnlockSkinMission>(4, 0, false)->Target(), 3) << "three locked";
  skins_->SetLockAll(false);
  announced.clear();
  auto none = IDailyMission::Create<Missions::UnlockSkinMission>(4, 0, false);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "No locked skins"));
  // With nothing left to unlock the mission is born complete at 1 of 1, and announces it during
  // creation.
  EXPECT_EQ(none->Target(), 1);
  EXPECT_EQ(none->Progress(), 1);
  EXPECT_EQ(announced, (std::vector<std::string>{"complete", "progress"}));
}

TEST_F(MissionKinds, CompletionIsAnnouncedOnceAndBeforeTheProgress) {
  auto mission = IDailyMission::Create<Missions::WinMission>(1, 0, false);
  mission->SetProgress(99);
  EXPECT_EQ(mission->Progress(), 5);
  // Setting it again repeats the progress announcement but not the completion.
  mission->SetProgress(99);
  EXPECT_EQ(announced, (std::vector<std::string>{"complete", "progress", "progress"}));

  announced.clear();
  auto loaded = IDailyMission::Create<Missions::WinMission>(1, 7, false);
  // The first mission, complete at 5, also hears this win, so both have to stay silent.
  Raise(Events::Progression::Win(5, false, 0));
  EXPECT_EQ(loaded->Progress(), 7) << "a mission loaded complete counts nothing";
  EXPECT_TRUE(announced.empty());

  auto gems = IDailyMission::Create<Missions::CollectGemMission>(1, 10, false);
  // 10 + 2147483647 does not fit an int32, so a plain sum would overflow instead of stopping at
  // 500.
  Raise(Events::Progression::AddGems(std::numeric_limits<int32_t>::max()));
  EXPECT_EQ(gems->Progress(), 500) << "a huge count saturates";
}

TEST_F(MissionKinds, CachedKindsCommitAtTheRunsEndOrAtTheTarget) {
  auto score = IDailyMission::Create<DailyMissions::GetScoreMission>(1, 0, false);
  Raise(Events::Progression::AddScore(10000));
  Raise(Events::Progression::AddScore(15000));
  EXPECT_EQ(score->Progress(), 0) << "nothing before the run ends";
  Raise(Events::Progression::Win(5, false, 0));
  EXPECT_EQ(score->Progress(), 25000);

  auto fast = IDailyMission::Create<DailyMissions::GetScoreMission>(1, 0, false);
  Raise(Events::Progression::AddScore(10000));
  Raise(Events::Progression::AddScore(15000));
  // 10000 + 15000 + 6000 = 31000 passes the target of 30000, so the cache is committed without a
  // run's end and cut to the target.
  Raise(Events::Progression::AddScore(6000));
  EXPECT_EQ(fast->Progress(), 30000) << "the target is reached at once";

  auto fever = IDailyMission::Create<DailyMissions::EnterFeverMission>(1, 0, false);
  Raise<Events::Game::FeverActivated>();
  Raise<Events::Game::FeverActivated>();
  EXPECT_EQ(fever->Progress(), 0);
  Raise<Events::Progression::Restart>();
  EXPECT_EQ(fever->Progress(), 2);
  // The earlier two were committed and must have left the cache: 2 + 1 = 3, where a kept cache
  // would add them a second time.
  Raise<Events::Game::FeverActivated>();
  Raise(Events::Progression::Fail(50, false));
  EXPECT_EQ(fever->Progress(), 3);

  announced.clear();
  auto lose = IDailyMission::Create<DailyMissions::LoseMission>(1, 9, false);
  Raise(Events::Progression::Fail(50, true));
  EXPECT_EQ(lose->Progress(), 10) << "each fail counts at once";
  // Counts completions alone, as missions still alive above may announce progress on the same
  // fail.
  EXPECT_EQ(std::count(announced.begin(), announced.end(), "complete"), 1);
}

}  // namespace
