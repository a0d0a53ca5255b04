// The chest room screen on a driven clock with the fake video: turns, refills, ignored taps, the
// best-prize bar, what a prize pays and shows, and the way out.
#include <bit>

#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "kernel/random/QRandom.h"
#include "tests/ui/game/chestroom/ChestRoomFixture.h"

namespace {

using ChestRoomScreen = ChestRoomScreenFixture;
// Long enough for a gem prize only. A skin shows 0.1 s later, so tests that wait for one use
// SPECIAL_RESULT_TIME or add time.
constexpr double PRIZE_TIME = ChestRoomChestController::GEM_RESULT_TIME + 0.05;

// One visit: how many refills are taken, and what the screen must offer once the last turn is
// over.
struct TurnCase {
  const char* name;
  bool adsEnabled;
  int refills;            // videos watched
  int chestsOpened;
  bool refillOffered;     // at the end
  bool nextShown;
};
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class ChestRoomTurns : public ChestRoomScreenFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ChestRoomTurns, EndAsTheRefillsAndAdsAllow) {
  const TurnCase& c = GetParam();
  services_.adsEnabled = c.adsEnabled;
  // Nine prizes for nine chests, each a different power of two, so each sets its own bit in the
  // gems won. 2 + 8 + 64 = 74 has three bits set, whereas 4 paid twice gives 8, a single bit, and
  // is caught.
  OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
  int32_t gems = gems_->gemCount;
  Open();
  // Runs on across the turns, so each tap meets a closed chest; two refills reach chest 8, the
  // last.
  int chest = 0;
  // One turn more than there are refills, because the visit already opens with three keys.
  for (int turn = 0; turn <= c.refills; ++turn) {
    for (int key = 0; key < 3; ++key) Tap(chest++);
    Advance(PRIZE_TIME);
    if (turn < c.refills) {
      ASSERT_TRUE(Active("KeyRefillButton"));
      EXPECT_FALSE(Active("NoThanksButton")) << "no-thanks waits 3 s";
      Click("ChestRoomMenu/KeyRefillButton");
      ASSERT_TRUE(services_.pendingSuccess);
      // The fake video keeps the success callback; calling it stands for a video watched to the
      // end.
      services_.pendingSuccess();
      Advance(0.5);
      EXPECT_EQ(chest_->keyCount, 3);
      EXPECT_FALSE(Active("KeyRefillButton"));
    }
  }
  // Passes the 3 s wait of the no-thanks button, so its absence afterwards means it is not offered
  // at all.
  Advance(3.1);
  EXPECT_EQ(OpenedPrizes(), c.chestsOpened);
  EXPECT_EQ(Active("KeyRefillButton"), c.refillOffered);
  EXPECT_EQ(Active("NoThanksButton"), c.refillOffered);
  EXPECT_EQ(Active("NextButton"), c.nextShown);
  // Compares with one entry per refill, which checks the number of videos as well as their
  // placement.
  EXPECT_EQ(services_.videoPlacements, std::vector<std::string>(static_cast<size_t>(c.refills), "chest-room-extra-keys"));
  EXPECT_EQ(chest_->keyCount, 0);
  int32_t won = gems_->gemCount - gems;
  EXPECT_EQ(std::popcount(static_cast<uint32_t>(won)), c.chestsOpened) << "each chest pays one prize once";
}

INSTANTIATE_TEST_SUITE_P(Visits, ChestRoomTurns,
                         ::testing::Values(TurnCase{"AdsOffEndAfterThree", false, 0, 3, false, true},
                                           TurnCase{"FirstTurnOffersTheVideo", true, 0, 3, true, false},
                                           TurnCase{"OneRefill", true, 1, 6, true, false},
                                           TurnCase{"TwoRefillsOpenTheGrid", true, 2, 9, false, true}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(ChestRoomScreen, TapsOnAnOpenedChestOrBetweenTurnsDoNothing) {
  OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
  Open();
  Tap(4);
  // Chest 4 is still opening here; the second tap must not use another key.
  Tap(4);
  EXPECT_EQ(menu_->keyUsed, 1);
  Advance(PRIZE_TIME);
  // Chest 4 now shows its prize and is ignored, chests 0 and 1 take the two keys left, and chest 2
  // finds none.
  Tap(4);
  Tap(0);
  Tap(1);
  Tap(2);  // the turn's keys are spent
  EXPECT_EQ(menu_->clickedBlockIndexes, (std::vector<int>{4, 0, 1}));
  Advance(PRIZE_TIME);
  Tap(5);  // refill offered, not taken
  Advance(PRIZE_TIME);
  EXPECT_EQ(OpenedPrizes(), 3);
  EXPECT_EQ(chest_->keyCount, 0);
}

TEST_F(ChestRoomScreen, TheTurnEndsWithTheThirdPrizeWhileAnEarlierChestStillOpens) {
  // The weights make the first draw the skin all but surely, with odds of about 2 in 10^12
  // against. A drawn prize leaves the table, so the next two taps get the gems.
  chest_->config.rewards = {SkinEntry(1e6f)};
  for (int32_t gems : {2, 4}) chest_->config.rewards.push_back(GemEntry(gems, 1e-6f));
  Open();
  Tap(0);  // the skin: shows 0.1 s later than gems
  Advance(0.02);
  Tap(1);
  Advance(0.02);
  Tap(2);
  // The third tap came 0.04 s after the first, so this stops 0.06 s past the first tap's gem time.
  // The skin is due at 0.10 s past it, which leaves exactly one prize pending.
  Advance(ChestRoomChestController::GEM_RESULT_TIME + 0.02);
  EXPECT_TRUE(Active("KeyRefillButton")) << "the third tap's prize ends the turn";
  EXPECT_FALSE(Active("Panel/ChestRect/Blocks/Chest0/Reward")) << "the skin is still opening";
  EXPECT_EQ(menu_->PendingPrizeCount(), 1u);
  Advance(0.1);
  EXPECT_TRUE(Active("Panel/ChestRect/Blocks/Chest0/Reward/Special"));
  EXPECT_EQ(menu_->PendingPrizeCount(), 0u);
}

// One skin token or two: the title's second line; none hides the bar.
TEST_F(ChestRoomScreen, TheBestPrizeBarShowsUpToTwoSkins) {
  // How many skin entries the table gets, and the slots and title expected; three entries still
  // fill only two slots.
  struct Case {
    int skinEntries;
    bool barShown;
    int slotsShown;
    const char* title;
  };
  // A marker written before each opening: with no skin in the table it must still be there, so the
  // hidden bar's title was not touched.
  const char* const before = "untouched";
  for (Case c : {Case{0, false, 0, before}, Case{1, true, 1, "BEST<size=55>\nPRIZES</size>"},
                 Case{3, true, 2, "BEST<size=46>\nPRIZES</size>"}}) {
    // Rebuilds the table on each pass; otherwise the skins of the previous case would add up.
    OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
    for (int i = 0; i < c.skinEntries; ++i)
      chest_->config.rewards.push_back(SkinEntry(1));
    Widget("ChestRoomMenu/Panel/TopBar/SpecialRewards/Title").GetComponent<engine::Text>()->text = before;
    Open();
    EXPECT_EQ(Active("Panel/TopBar"), c.barShown) << c.skinEntries;
    EXPECT_EQ(Active("Panel/TopBar/SpecialRewards/Prize0") + Active("Panel/TopBar/SpecialRewards/Prize1"), c.slotsShown);
    EXPECT_EQ(Widget("ChestRoomMenu/Panel/TopBar/SpecialRewards/Title").GetComponent<engine::Text>()->text, c.title);
    if (c.slotsShown > 0) {
      EXPECT_FALSE(Widget("ChestRoomMenu/Panel/TopBar/SpecialRewards/Prize0/Item").children().empty());
    }
  }
}

TEST_F(ChestRoomScreen, AGemPrizeShowsItsValueAndFliesAThirdAsParticles) {
  for (int32_t value : {2, 50}) {
    OnlyGems({value});
    // Fills the table up to nine entries with gems of weight 0, so the draw still has to pick the
    // value under test.
    for (int i = 0; i < 8; ++i) chest_->config.rewards.push_back(GemEntry(3, 0));
    particles.clear();
    int32_t gems = gems_->gemCount;
    Open();
    Tap(3);
    Advance(PRIZE_TIME);
    EXPECT_EQ(gems_->gemCount, gems + value);
    // The division drops the remainder: 50 gives 16 particles and 2 gives 0, and the event is
    // raised even for 0.
    EXPECT_EQ(particles, std::vector<int32_t>{value / 3});
    EXPECT_EQ(Widget("ChestRoomMenu/Panel/ChestRect/Blocks/Chest3/Reward/Gem/Text").GetComponent<engine::Text>()->text,
              std::to_string(value));
    EXPECT_FALSE(Active("Panel/ChestRect/Blocks/Chest3/Reward/Special"));
  }
}

TEST_F(ChestRoomScreen, ASkinPrizeIsUnlockedAndSwaysUnworn) {
  chest_->config.rewards = {SkinEntry(1)};
  Open();
  // Asked before the tap to learn which skin the chest will give, so its lock can be watched.
  auto best = chest_->GetPossibleSpecialReward();
  ASSERT_EQ(best.size(), 1u);
  UnlockableSkin* skin = skins_->FindSkin(best[0].skinType, best[0].skinId);
  ASSERT_TRUE(skin->IsLocked());
  std::string worn = skins_->GetCurrentSkin(best[0].skinType)->GetId();
  Tap(8);
  // Looks 0.05 s before the prize is due; the next step of 0.1 s ends 0.05 s after it.
  Advance(ChestRoomChestController::SPECIAL_RESULT_TIME - 0.05);
  EXPECT_TRUE(skin->IsLocked()) << "not before the prize shows";
  Advance(0.1);
  EXPECT_FALSE(skin->IsLocked());
  // Winning a skin unlocks it but does not put it on.
  EXPECT_EQ(skins_->GetCurrentSkin(best[0].skinType)->GetId(), worn);
  engine::GameObject& special = Widget("ChestRoomMenu/Panel/ChestRect/Blocks/Chest8/Reward/Special");
  ASSERT_EQ(special.children().size(), 1u);
  EXPECT_NE(special.Child(0)->GetComponent<ChestRoomSpecialRewardController>(), nullptr);
  EXPECT_EQ(special.Child(0)->layer(), *engine::Layers::Find("UI"));
}

TEST_F(ChestRoomScreen, LeavingRestartsIntoNoBonusLevelAndTheBackKeyDoesNothing) {
  // Without ads no refill is offered, so the next button appears after three chests.
  services_.adsEnabled = false;
  OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
  Open();
  // True although nothing closes: the screen takes the key and keeps it from the panels below.
  EXPECT_TRUE(menu_->HandleBackButton());
  EXPECT_TRUE(menu_->Showing());
  for (int chest : {0, 1, 2}) Tap(chest);
  Advance(PRIZE_TIME);
  Click("ChestRoomMenu/NextButton");
  EXPECT_EQ(services_.restarts, 1);
  EXPECT_FALSE(menu_->Showing());
  EXPECT_EQ(levels_->chestRoomLastCloseInitCount, levels_->initCount);
}

// Left before the prize shows (the no-thanks button after a refill's quick taps, a torn-down
// scene): the prize is paid at once with its key.
TEST_F(ChestRoomScreen, AnOpeningCutShortPaysAtOnce) {
  OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
  int32_t gems = gems_->gemCount;
  Open();
  Tap(0);
  Tap(1);
  // Well before either prize is due, so both are still pending when the screen is left.
  Advance(0.5);
  EXPECT_EQ(chest_->keyCount, 3) << "the keys go with their prizes";
  menu_->Exit();
  // Two pending prizes take two of the three keys; the third was never used and stays.
  EXPECT_EQ(chest_->keyCount, 1);
  EXPECT_EQ(std::popcount(static_cast<uint32_t>(gems_->gemCount - gems)), 2);
  // Goes past the time the prizes would have shown, when a timer left running would pay them
  // again.
  Advance(PRIZE_TIME);
  EXPECT_EQ(chest_->keyCount, 1) << "nothing is paid twice";
  EXPECT_EQ(std::popcount(static_cast<uint32_t>(gems_->gemCount - gems)), 2);
}

TEST_F(ChestRoomScreen, WithNothingLeftToDrawAChestStaysShutAndItsKeyUnspent) {
  // A single prize for the whole grid: the first tap takes it and the second finds the table
  // empty.
  OnlyGems({2});
  Open();
  Tap(0);
  Advance(PRIZE_TIME);
  Tap(1);
  Advance(0.5);
  EXPECT_EQ(menu_->clickedBlockIndexes, std::vector<int>{0});
  EXPECT_FALSE(Active("Panel/ChestRect/Blocks/Chest1/Reward"));
  // Only the first chest cost a key. With no prize left the visit ends with two keys still held,
  // so the way out shows instead of a refill.
  EXPECT_EQ(chest_->keyCount, 2);
  EXPECT_TRUE(Active("NextButton"));
  EXPECT_FALSE(Active("KeyRefillButton"));
}

}  // namespace
