// The free spin's timer and the won sectors on a driven clock: the first run, a free spin, a
// restart while ready, the console's reset, test mode and a change of time zone; the spins a
// period offers; what "roulette.bin" holds after each.

#include <functional>

#include "engine/data/ConfigAsset.h"
#include "kernel/console/DebugConsole.h"
#include "tests/metagame/roulette/RouletteFixture.h"

namespace {

using H = RouletteFixture;

// One row of the table: what is set up, what is done, and what must hold then. `ready` to `used`
// describe the wheel in memory and `stored` the file, so a row can state that the two differ.
struct StateCase {
  std::string name;
  std::optional<Bytes> file;  // none: a first run
  bool testMode = false;
  std::function<void(RouletteFixture&, Roulette&)> act;
  bool ready;
  int64_t nextTime;
  int32_t waitCycleCount;
  std::vector<int32_t> used;
  Bytes stored;
  std::vector<int64_t> reminders;
};

class RouletteStateTable : public RouletteFixture, public ::testing::WithParamInterface<StateCase> {};

// The file is planted before Start, because Start runs the load that reads it. A row without a
// file is a first run.
TEST_P(RouletteStateTable, TimerPeriodAndFile) {
  const StateCase& c = GetParam();
  if (c.file) PutFile(Roulette::SAVE_FILE_NAME, *c.file);
  RouletteConfig config = SmallConfig();
  // In test mode a loaded timer with five hours left is cut to 20 seconds in memory while the file
  // keeps the five hours, and a free spin waits 30 seconds instead of waitHours.
  config.testMode = c.testMode;
  Start(config);
  if (c.act) c.act(*this, *roulette_);
  EXPECT_EQ(roulette_->IsReady(), c.ready);
  EXPECT_EQ(roulette_->NextTime(), c.nextTime);
  EXPECT_EQ(roulette_->WaitCycleCount(), c.waitCycleCount);
  EXPECT_EQ(roulette_->GetUsedRewards(), c.used);
  EXPECT_EQ(Stored(), c.stored);
  EXPECT_EQ(Reminders(), c.reminders);
}

// A whole free spin. OnNormalSpin moves the timer and raises the cycle count in memory; OnSelected
// adds the sector, and only then does the file change, as the row that presses without stopping
// shows.
void Spin(RouletteFixture&, Roulette& wheel, int32_t sector) {
  wheel.OnNormalSpin();
  wheel.OnSelected(sector);
}

// Readiness is strict: a first run sets the timer to T0, is not ready at T0 and is ready one tick
// later. A first run also writes its file and plans a reminder for an hour later, while rows that
// merely load a file expect no reminder.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteStateTable,
    ::testing::Values(
        StateCase{"FirstRunIsReadyAMomentLater", std::nullopt, false,
                  [](RouletteFixture& f, Roulette&) { f.Advance(1); }, true, H::T0, 0, {}, H::Image(H::T0, 0, {}),
                  {H::T0 + H::HOUR}},
        StateCase{"FirstRunNotReadyAtItsOwnMoment", std::nullopt, false, nullptr, false, H::T0, 0, {},
                  H::Image(H::T0, 0, {}), {H::T0 + H::HOUR}},
        StateCase{"FreeSpinWaitsSixHours", H::Image(H::T0 - H::HOUR, 3, {}), false,
                  [](RouletteFixture& f, Roulette& w) {
                    // The wait counts from the spin, not from the old timer: stored T0 - 1 h with
                    // 3 cycles becomes T0 + 6 h with 4.
                    Spin(f, w, 4);
                    // One tick short of the six hours, so still not ready.
                    f.Advance(6 * H::HOUR - 1);
                  },
                  false, H::T0 + 6 * H::HOUR, 4, {4}, H::Image(H::T0 + 6 * H::HOUR, 4, {4}),
                  {H::T0 + 6 * H::HOUR}},
        StateCase{"FreeSpinRunsOutAfterSixHours", H::Image(H::T0 - H::HOUR, 3, {}), false,
                  [](RouletteFixture& f, Roulette& w) {
                    Spin(f, w, 4);
                    // One tick past the timer. Sector 4 stays in the list: running out does not
                    // clear it by itself, unlike a start with a timer that has already run out.
                    f.Advance(6 * H::HOUR + 1);
                  },
                  true, H::T0 + 6 * H::HOUR, 4, {4}, H::Image(H::T0 + 6 * H::HOUR, 4, {4}),
                  {H::T0 + 6 * H::HOUR}},
        StateCase{"FreeSpinPressedButNotStoppedWritesNothing", H::Image(H::T0 - H::HOUR, 3, {}), false,
                  [](RouletteFixture&, Roulette& w) { w.OnNormalSpin(); }, false, H::T0 + 6 * H::HOUR, 4, {},
                  H::Image(H::T0 - H::HOUR, 3, {}), {}},
        StateCase{"RestartWhileReadyForgetsTheWonSectorsInMemory", H::Image(H::T0 - H::HOUR, 4, {2, 5}), false,
                  nullptr, true, H::T0 - H::HOUR, 4, {}, H::Image(H::T0 - H::HOUR, 4, {2, 5}), {}},
        StateCase{"RestartWhileWaitingKeepsThem", H::Image(H::T0 + H::HOUR, 4, {2, 5}), false, nullptr, false,
                  H::T0 + H::HOUR, 4, {2, 5}, H::Image(H::T0 + H::HOUR, 4, {2, 5}), {}},
        StateCase{"ResetWhileWaitingIsReadyAndWritesNothing", H::Image(H::T0 + 3 * H::HOUR, 4, {2}), false,
                  [](RouletteFixture& f, Roulette&) {
                    // Sets the timer to now (T0) and raises the cycles from 4 to 5, in memory
                    // alone; the won sector 2 stays. The extra tick below is needed because the
                    // timer has to be passed.
                    DebugConsole::Execute("roulette.reset");
                    f.Advance(1);
                  },
                  true, H::T0, 5, {2}, H::Image(H::T0 + 3 * H::HOUR, 4, {2}), {}},
        StateCase{"ResetThenRestartRestoresTheSavedTimer", H::Image(H::T0 + 3 * H::HOUR, 4, {2}), false,
                  [](RouletteFixture& f, Roulette&) {
                    DebugConsole::Execute("roulette.reset");
                    // Loads the file again, which the reset left alone, so T0 + 3 h and 4 cycles
                    // come back.
                    f.Restart();
                  },
                  false, H::T0 + 3 * H::HOUR, 4, {2}, H::Image(H::T0 + 3 * H::HOUR, 4, {2}), {}},
        StateCase{"TestModeCutsARunningTimerTo20Seconds", H::Image(H::T0 + 5 * H::HOUR, 2, {1}), true,
                  [](RouletteFixture& f, Roulette&) { f.Advance(20 * H::SECOND + 1); }, true,
                  H::T0 + 20 * H::SECOND, 2, {1}, H::Image(H::T0 + 5 * H::HOUR, 2, {1}), {}},
        StateCase{"TestModeFreeSpinWaits30Seconds", H::Image(H::T0 - 1, 2, {}), true,
                  [](RouletteFixture& f, Roulette& w) { Spin(f, w, 0); }, false, H::T0 + 30 * H::SECOND, 3, {0},
                  H::Image(H::T0 + 30 * H::SECOND, 3, {0}), {H::T0 + 30 * H::SECOND}},
        // The stored instant is local time: a zone two hours ahead makes 13:00 pass at 12:00 UTC.
        StateCase{"AZoneChangeMovesReadiness", H::Image(H::T0 + H::HOUR, 1, {}), false,
                  [](RouletteFixture& f, Roulette&) {
                    LocalDateTime::SetZone([](int64_t) { return int64_t{0}; });
                    // Replaces the fixture's clock, which ignores the zone, with one that converts
                    // the fixed UTC instant through whatever zone is set at the time of the call.
                    LocalDateTime::SetSource([] { return LocalDateTime::ToLocal(H::T0); });
                    EXPECT_FALSE(f.IsReadyNow()) << "13:00 is still ahead at 12:00 UTC in UTC";
                    // Local time jumps from 12:00 to 14:00, past the stored 13:00, with neither
                    // the timer nor the file changed.
                    LocalDateTime::SetZone([](int64_t) { return 2 * H::HOUR; });
                  },
                  true, H::T0 + H::HOUR, 1, {}, H::Image(H::T0 + H::HOUR, 1, {}), {}}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return info.param.name; });

// Starts each test on a first run one tick after T0, when the free spin is ready and no sector is
// won yet.
class RouletteSpins : public RouletteFixture {
 protected:
  void SetUp() override {
    RouletteFixture::SetUp();
    Start();
    Advance(1);
  }
};

// One free spin, then the extra spins while no more than maxAdSpins (2) sectors are won.
TEST_F(RouletteSpins, APeriodOffersOneFreeAndTwoExtraSpins) {
  EXPECT_TRUE(roulette_->CanSpinFree());
  EXPECT_FALSE(roulette_->CanSpinExtra());
  roulette_->OnNormalSpin();
  roulette_->OnSelected(6);
  EXPECT_FALSE(roulette_->CanSpinFree());
  EXPECT_TRUE(roulette_->CanSpinExtra());
  // An extra spin is OnSelected alone, so the timer and the cycle count stay as the free spin left
  // them.
  roulette_->OnSelected(2);
  EXPECT_TRUE(roulette_->CanSpinExtra());
  roulette_->OnSelected(0);
  EXPECT_FALSE(roulette_->CanSpinExtra());
  // A won sector weighs 0 and cannot be drawn again; the others keep their chance of 10.
  EXPECT_EQ(roulette_->SectorWeights(), (std::vector<int32_t>{0, 10, 0, 10, 10, 10, 0, 10}));
  // The extra tick is the one SetUp advanced by before the spin.
  EXPECT_EQ(Stored(), Image(T0 + 6 * HOUR + 1, 1, {6, 2, 0}));
}

TEST_F(RouletteSpins, TheReminderCarriesItsTexts) {
  // Stops the test before back() would be called on an empty list. The reminder comes from the
  // first run in SetUp.
  ASSERT_FALSE(service_.sent.empty());
  // rfind from position 0 can match only at the start, so this checks the beginning and leaves the
  // rest of the text open.
  EXPECT_EQ(service_.sent.back().title.rfind("Your free spin is ready!", 0), 0u) << service_.sent.back().title;
  EXPECT_EQ(service_.sent.back().text.rfind("Don't miss your chance!", 0), 0u) << service_.sent.back().text;
}

TEST_F(RouletteSpins, ASectorWonTwiceChangesNothingAndWritesNothing) {
  roulette_->OnNormalSpin();
  roulette_->OnSelected(3);
  // Flushes the first win, so anything found in the queue further down must come from the second
  // one.
  Bytes before = Stored();
  roulette_->OnSelected(3);
  EXPECT_EQ(roulette_->GetUsedRewards(), (std::vector<int32_t>{3}));
  EXPECT_EQ(saves_->saveQueue().IsEmpty(), true);
  EXPECT_EQ(Stored(), before);
  EXPECT_FALSE(roulette_->IsRewardAvailable(3));
  EXPECT_TRUE(roulette_->IsRewardAvailable(4));
}

// No spin is offered that could find no sector: zero chances, a short list, or maxAdSpins 8.
TEST_F(RouletteSpins, NoSpinIsOfferedWithoutADrawableSector) {
  // With the limit this high, only the lack of a sector can end the extra spins. The loop below
  // then wins sectors 0 to 6 and leaves 7.
  roulette_->config.maxAdSpins = 8;
  for (int32_t i = 0; i < 7; ++i) roulette_->OnSelected(i);
  EXPECT_TRUE(roulette_->CanSpinExtra());
  // The one sector left now has no chance, so all the weights are 0 although a sector is still
  // unwon.
  roulette_->config.prizes[7].chance = 0;
  EXPECT_FALSE(roulette_->CanSpinExtra());
  roulette_->config.prizes[7].chance = 10;
  roulette_->OnSelected(7);
  EXPECT_FALSE(roulette_->CanSpinExtra()) << "all eight won";

  roulette_->ResetRewards();
  // Two prizes remain for eight sectors, both without a chance; SectorWeights still returns eight
  // entries, with 0 for sectors that have no prize.
  roulette_->config.prizes.resize(2);
  for (auto& prize : roulette_->config.prizes) prize.chance = 0;
  // OnNormalSpin was not called in this test, so the timer has still run out and the refusal comes
  // from the weights.
  EXPECT_FALSE(roulette_->CanSpinFree());
  EXPECT_EQ(roulette_->SectorWeights(), std::vector<int32_t>(8, 0));
}

TEST(RouletteConfigCheck, FaultsThatLeaveASpinWithoutASector) {
  RouletteConfig config = RouletteFixture::SmallConfig();
  EXPECT_TRUE(config.Faults().empty());
  // Past the limit because extra spins go on while the won sectors number no more than maxAdSpins:
  // with 8, all eight could be won and the count would still allow another.
  config.maxAdSpins = 8;
  config.prizes[3].chance = 0;
  config.prizes.pop_back();
  // The faults are collected, not cut off at the first, and their order is part of the check.
  EXPECT_EQ(config.Faults(), (std::vector<std::string>{"7 prizes for 8 sectors", "prize 3 has no chance to be drawn",
                                                       "maxAdSpins 8 is outside 0 to 7"}));
}

TEST(RouletteConfigCheck, TheShippedConfigurationIsSound) {
  // A plain TEST has no fixture to set the asset folder, so it is derived here from the test data
  // folder.
  engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
  auto config = engine::LoadConfigAsset<RouletteConfig>(RouletteConfig::ASSET_PATH);
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->Faults().empty());
  EXPECT_LT(config->waitHours, 24) << "the clock shows no days";
  int skins = 0;
  for (const RoulettePrizeData& prize : config->prizes) {
    EXPECT_GE(prize.count, 2) << "a single gem is saved only at a level's end";
    // The comparison adds 1 for a skin and 0 for a gem.
    skins += prize.type == RoulettePrizeType::SKIN;
  }
  EXPECT_EQ(skins, 2);
}

}  // namespace
