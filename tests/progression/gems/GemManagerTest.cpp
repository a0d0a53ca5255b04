// The gem balance: payments, spends, the single track gem saved at the run's end, the console.

#include "kernel/console/DebugConsole.h"
#include "kernel/events/UiEvents.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

// Records the balances announced on the bus and the particle counts requested, in the order they
// arrive, so a test can check that a step was silent as well as what it changed.
class Gems : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartProcess();
    ListenToAnnouncements();
  }
  // The listeners are registered on the current EventManager. RestartProcess creates a new one
  // without calling this method, so after a restart the tests look at balances and not at
  // announcements.
  void ListenToAnnouncements() {
    EventOwner owner = EventOwner::Plain(this, "gems");
    events_->AddListener<Events::Progression::GemCountChanged>(
        owner, std::function<void(const Events::Progression::GemCountChanged&)>(
                   [this](const Events::Progression::GemCountChanged& e) { announced.push_back(e.gemCount); }));
    events_->AddListener<Events::UI::AddGemParticlesWorld>(
        owner, std::function<void(const Events::UI::AddGemParticlesWorld&)>(
                   [this](const Events::UI::AddGemParticlesWorld& e) { particles.push_back(e.particleCount); }));
  }
  void Add(int32_t count) { events_->Call(Events::Progression::AddGems(count)); }
  void Spend(int32_t count) { events_->Call(Events::Progression::SpendGems(count)); }
  // Writes the field directly, so no gem event is handled and no track gem is counted. The record
  // is cleared last, which leaves just the announcements of the steps that follow.
  void SetBalance(int32_t count) {
    gems_->gemCount = count;
    gems_->Save();
    announced.clear();
  }
  // The balance is the second little-endian int32, in bytes 4 to 7: a balance of 300 is stored as
  // 44, 1, 0, 0, that is 44 + 1 * 256. EXPECT_EQ does not stop the test, so a wrong size returns
  // -1 instead of reading past the end.
  int32_t StoredBalance() {
    Bytes bytes = StoredBytes(GemManager::SAVE_FILE_NAME);
    EXPECT_EQ(bytes.size(), 8u);
    return bytes.size() == 8 ? static_cast<int32_t>(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24) : -1;
  }

  std::vector<int32_t> announced;
  std::vector<int32_t> particles;
};

TEST_F(Gems, AFirstStartWritesABalanceOfZero) {
  EXPECT_EQ(StoredBytes(GemManager::SAVE_FILE_NAME), Int32Bytes({0, 0}));
}

TEST_F(Gems, SingleTrackGemsAreLostWhenTheRunIsAbandonedAndSavedAtItsEnd) {
  events_->Call<Events::Progression::Start>();
  Add(1);
  Add(1);
  Add(1);
  EXPECT_EQ(gems_->GetGemCount(), 3);
  EXPECT_EQ(gems_->GetCurrentLevelCollectedGemCount(), 3);
  EXPECT_EQ(announced, (std::vector<int32_t>{1, 2, 3}));
  // RestartProcess flushes the save queue first, so a balance of 0 afterwards proves that the
  // three single gems had not even been queued for saving.
  RestartProcess();
  EXPECT_EQ(gems_->GetGemCount(), 0);

  events_->Call<Events::Progression::Start>();
  Add(1);
  Add(1);
  Add(1);
  Win();
  EXPECT_EQ(StoredBalance(), 3);
  events_->Call<Events::Progression::Start>();
  EXPECT_EQ(gems_->GetCurrentLevelCollectedGemCount(), 0);
}

TEST_F(Gems, AFailSavesTheTrackGemsToo) {
  Add(1);
  Fail();
  EXPECT_EQ(StoredBalance(), 1);
  // The gem announces 1 when it is added, and the fail announces the unchanged balance a second
  // time.
  EXPECT_EQ(announced, (std::vector<int32_t>{1, 1}));
}

// A count of one is a gem picked up on the track and waits for the end of the run. Fifty is a
// payment: it is stored without a Win or Fail.
TEST_F(Gems, ALargerPaymentIsSavedAtOnceAndIsNotATrackGem) {
  Add(50);
  EXPECT_EQ(gems_->GetCurrentLevelCollectedGemCount(), 0);
  EXPECT_EQ(StoredBalance(), 50);
  EXPECT_EQ(announced, (std::vector<int32_t>{50}));
}

TEST_F(Gems, ASpendAboveTheBalanceIsRefusedSilentlyAndOneOfTheBalanceLeavesZero) {
  SetBalance(10);
  Spend(11);
  EXPECT_EQ(gems_->GetGemCount(), 10);
  EXPECT_TRUE(announced.empty());
  Spend(10);
  EXPECT_EQ(gems_->GetGemCount(), 0);
  EXPECT_EQ(StoredBalance(), 0);
  EXPECT_EQ(announced, (std::vector<int32_t>{0}));
}

// Adding zero is silent, but spending zero is announced. The check for a log without errors has to
// come before the negative counts, whose messages contain the same word.
TEST_F(Gems, ZeroChangesNothingAndNegativeCountsAreRefusedWithAnError) {
  SetBalance(10);
  Add(0);
  EXPECT_EQ(gems_->GetCurrentLevelCollectedGemCount(), 0);
  EXPECT_TRUE(announced.empty());
  Spend(0);  // spending nothing is a spend the balance covers: announced as any other
  EXPECT_EQ(announced, (std::vector<int32_t>{10}));
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "gems"));
  announced.clear();
  Add(-4);
  Spend(-4);
  EXPECT_EQ(gems_->GetGemCount(), 10);
  EXPECT_EQ(gems_->GetCurrentLevelCollectedGemCount(), 0);
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Refused to add a negative number of gems: -4"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Refused to spend a negative number of gems: -4"));
}

TEST_F(Gems, TheBalanceSurvivesARestartAndAShortFileGivesZero) {
  Add(120);
  RestartProcess();
  EXPECT_EQ(gems_->GetGemCount(), 120);
  // Pending saves must be written before the short file is put in place, because the flush inside
  // RestartProcess would otherwise overwrite it. The new file holds the leading int32 but no
  // balance.
  saves_->FlushNow();
  PutFile(GemManager::SAVE_FILE_NAME, Int32Bytes({0}));
  RestartProcess();
  EXPECT_EQ(gems_->GetGemCount(), 0);
}

// `expectedParticles` has one entry per particle event, so an empty list means that none was
// raised.
struct ConsoleCase {
  std::string name;
  int32_t balance;
  std::string line;
  int32_t expectedBalance;
  int32_t expectedCollected;
  std::vector<int32_t> expectedParticles;
};
void PrintTo(const ConsoleCase& c, std::ostream* out) { *out << c.name; }

class GemConsole : public Gems, public ::testing::WithParamInterface<ConsoleCase> {};

TEST_P(GemConsole, ChangesTheBalanceThroughTheGemEvents) {
  const ConsoleCase& c = GetParam();
  SetBalance(c.balance);
  DebugConsole::Execute(c.line);
  EXPECT_EQ(gems_->GetGemCount(), c.expectedBalance);
  EXPECT_EQ(gems_->GetCurrentLevelCollectedGemCount(), c.expectedCollected);
  EXPECT_EQ(particles, c.expectedParticles);
}

// From 7, "setgems 30" adds the difference of 23, while "setgems -5" aims at zero and spends the
// 7. Spending 1000 of 300 is lowered to 300, where a plain SpendGems event of that size would be
// refused. Additions of 23 and 50 both ask for 20 particles; a single gem asks for none and counts
// as collected.
INSTANTIATE_TEST_SUITE_P(
    Lines, GemConsole,
    ::testing::Values(ConsoleCase{"SetGemsBelowZeroSpendsAll", 7, "setgems -5", 0, 0, {}},
                      ConsoleCase{"SetGemsAboveAddsTheDifference", 7, "progression.setgems 30", 30, 0, {20}},
                      ConsoleCase{"SpendGemsIsLoweredToTheBalance", 300, "spendgems 1000", 0, 0, {}},
                      ConsoleCase{"SpendGemsTakesTheAbsoluteValue", 300, "spendgems -20", 280, 0, {}},
                      ConsoleCase{"AddGemsOneIsAPickedUpGemWithoutParticles", 0, "addgems 1", 1, 1, {}},
                      ConsoleCase{"AddGemsNegativeAddsItsAbsoluteValue", 0, "addgems -50", 50, 0, {20}},
                      ConsoleCase{"AddGemsZeroDoesNothing", 4, "addgems 0", 4, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Checks the shortcut's entry in the help text; what the commands do to the balance is covered by
// the console cases above.
TEST_F(Gems, GAddsAThousandAndShiftGSpendsAThousand) {
  EXPECT_NE(DebugShortcuts::GetHelpString().find("G: addgems 1000 / spendgems 1000"), std::string::npos);
}

}  // namespace
