// The prize wheel's screen driven as a player would: a period of one free and two extra spins,
// the payouts, the skin sectors, the clock, the resting angle and the refresh when the timer
// runs out while the screen shows.
#include <numeric>
#include <set>

#include "kernel/save/GameSave.h"
#include "tests/ui/game/roulette/RouletteMenuFixture.h"

namespace {

// Plays whole visits to the wheel through its buttons, then compares the widgets with the state in
// Roulette, the gem balance and the saved file. A press fixes the winner, readable through
// PendingWinner; the sector joins GetUsedRewards when the wheel stops, so tests advance time
// before they look. OnlyDraw forces a result, and offset_ jumps the local clock without running a
// frame. The derived fixtures replace the prize table through WheelConfig, which is applied before
// the managers become active.
class RouletteScreen : public RouletteMenuFixture {};

// Sector i pays 2 << i, so sectors 0, 3 and 7 give 2 + 16 + 256 = 274. This holds for PowersConfig
// only.
int32_t Paid(const std::vector<int32_t>& sectors) {
  return std::accumulate(sectors.begin(), sectors.end(), 0, [](int32_t sum, int32_t i) { return sum + (2 << i); });
}

// maxAdSpins 2: the free spin, then two extra spins for a video each, never one sector twice.
TEST_F(RouletteScreen, APeriodPaysThreeDifferentSectorsAndOffersTheButtonsBetween) {
  Open();
  EXPECT_EQ(MenuServices::Get().badgeCount(MenuServices::Badge::ROULETTE), 1) << "the start menu's badge";
  EXPECT_TRUE(Shown("SpinButton"));
  EXPECT_FALSE(Shown("ExtraSpinButton"));
  SpinFree();
  EXPECT_EQ(MenuServices::Get().badgeCount(MenuServices::Badge::ROULETTE), 0);
  EXPECT_FALSE(Shown("SpinButton"));
  EXPECT_TRUE(Shown("ExtraSpinButton"));
  Click("RouletteMenu/ExtraSpinButton");
  // Dropping the callback stands for a video closed early; the used count must stay 1 and the
  // button must remain.
  services_.pendingSuccess = nullptr;  // a video not watched to its end pays nothing
  Advance(0.5);
  EXPECT_EQ(roulette_->GetUsedRewardsCount(), 1);
  EXPECT_TRUE(Shown("ExtraSpinButton"));
  SpinExtra();
  EXPECT_TRUE(Shown("ExtraSpinButton"));
  SpinExtra();
  EXPECT_FALSE(Shown("ExtraSpinButton")) << "three sectors won: more than maxAdSpins";
  EXPECT_FALSE(Shown("SpinButton"));

  std::vector<int32_t> won = roulette_->GetUsedRewards();
  // Sector 0 twice would pay 4, just like sector 1 once, so the balance identifies the sectors
  // only while none repeats.
  EXPECT_EQ(std::set<int32_t>(won.begin(), won.end()).size(), 3u);
  EXPECT_EQ(Balance(), Paid(won));
  EXPECT_EQ(spins_, 3);
  // Two videos were watched and one abandoned; each press asked for one.
  EXPECT_EQ(services_.videoPlacements, (std::vector<std::string>(3, "roulette")));
  EXPECT_EQ(haptics_->rumbles().size(), 3u);
  saves_->FlushNow();
  GameSave file(GameSave::Type::READ, -1);
  file.Load(Roulette::SAVE_FILE_NAME);
  // Reads must follow the file's order: next time, period count, number of sectors, then the
  // sectors. The leading version is already behind the reader after Load.
  EXPECT_EQ(file.ReadLong(0), roulette_->NextTime());
  // One free and two extra spins still make one period: extra spins leave this count alone.
  EXPECT_EQ(file.ReadInt(0), 1);
  EXPECT_EQ(file.ReadInt(0), 3);
  for (int32_t sector : won) EXPECT_EQ(file.ReadInt(-1), sector);
}

TEST_F(RouletteScreen, ASpinWithNoSectorToDrawEndsUnpaid) {
  Open();
  // No index equals -1, so every chance becomes 0.
  OnlyDraw(-1);
  Click("RouletteMenu/SpinButton");
  EXPECT_EQ(spins_, 0) << "no spin is offered without a sector to draw";
  // Calls the spin directly, since the button did not start one, to reach the menu's own handling
  // of an empty draw.
  menu_->Spin();
  EXPECT_FALSE(menu_->spinning);
  EXPECT_EQ(menu_->PendingWinner(), -1);
  // Longer than a normal spin takes to stop and pay, so a late payout would show.
  Advance(6);
  EXPECT_EQ(roulette_->GetUsedRewardsCount(), 0);
  EXPECT_EQ(Balance(), 0);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "The prize wheel has no sector to draw; the spin ends unpaid"));
}

TEST_F(RouletteScreen, TheBackKeyIsTakenButIgnoredWhileTheWheelTurns) {
  Open();
  Click("RouletteMenu/SpinButton");
  Advance(1);
  // The return value is true both during and after the turn; only IsUp tells an ignored key from
  // one that closes the panel.
  EXPECT_TRUE(menu_->HandleBackButton());
  Advance(0.5);
  EXPECT_TRUE(IsUp("RouletteMenu"));
  Advance(5);
  EXPECT_TRUE(menu_->HandleBackButton());
  Advance(0.5);
  EXPECT_FALSE(IsUp("RouletteMenu"));
  EXPECT_TRUE(IsUp("StartMenu"));
}

struct PayCase {
  const char* name;
  int32_t count;
  int32_t particles;
};

// All sectors pay the same count, so the result does not depend on which one is drawn.
class RouletteGemPayout : public RouletteMenuFixture, public ::testing::WithParamInterface<PayCase> {
 protected:
  RouletteConfig WheelConfig() override {
    RouletteConfig config = PowersConfig();
    for (auto& prize : config.prizes) prize.count = GetParam().count;
    return config;
  }
};

TEST_P(RouletteGemPayout, AThirdOfTheGemsFly) {
  Open();
  SpinFree();
  // The third is rounded down: 100 gives 33 and 2 gives 0. The event is still sent once with zero
  // particles, and the gems are paid in full.
  EXPECT_EQ(particles_, (std::vector<int32_t>{GetParam().particles}));
  EXPECT_EQ(Balance(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Counts, RouletteGemPayout,
                         ::testing::Values(PayCase{"Hundred", 100, 33}, PayCase{"Two", 2, 0}),
                         [](const ::testing::TestParamInfo<PayCase>& info) { return info.param.name; });

// Sectors 0, 2, 4 and 6 pay skins (or 50 gems), with only two skins locked.
class RouletteSkins : public RouletteMenuFixture {
 protected:
  RouletteConfig WheelConfig() override {
    RouletteConfig config = PowersConfig();
    // The 50 is what a skin sector pays in gems when it has no locked skin to give.
    for (size_t i = 0; i < config.prizes.size(); i += 2) config.prizes[i] = {RoulettePrizeType::SKIN, 10, 50};
    return config;
  }
  // Leaves b2 and t1 as the only locked skins. Call it before Open, because opening the screen
  // assigns skins to sectors.
  void LockTwo() {
    for (auto& pack : skins_->config.skinPacks)
      for (auto& skin : pack.skins) skin.SetLocked(false);
    for (const char* id : {"b2", "t1"}) {
      UnlockableSkin* skin = skins_->FindSkin(id[0] == 'b' ? "ball" : "track", id);
      skin->SetLocked(true);
      // Cleared so that a later check can tell a skin that was won from one that was worn.
      skin->SetSelectedOnce(false);
    }
  }
  bool SkinFace(int32_t sector) { return Shown("Roulette/Parts/" + std::to_string(sector) + "/Skin"); }
  std::string GemCount(int32_t sector) {
    return Widget("RouletteMenu/Roulette/Parts/" + std::to_string(sector) + "/Gem/Count").GetComponent<engine::Text>()->text;
  }
};

TEST_F(RouletteSkins, TheFirstSkinSectorsGetTheLockedSkinsAndTheRestPayGems) {
  LockTwo();
  Open();
  // Four skin sectors share two locked skins: 0 and 2 get them, 4 and 6 fall back to gems.
  EXPECT_EQ(std::vector<bool>({SkinFace(0), SkinFace(2), SkinFace(4), SkinFace(6)}),
            std::vector<bool>({true, true, false, false}));
  EXPECT_EQ(GemCount(4), "50");
  ASSERT_EQ(menu_->selectedSkinPrizes.size(), 2u);
  EXPECT_FALSE(Widget("RouletteMenu/Roulette/Parts/0/Skin/Item").children().empty()) << "the skin's model";

  // A copy, so the prize can still be examined after the spin, whatever happens to the menu's map.
  const RouletteMenu::SkinPrize prize = menu_->selectedSkinPrizes.at(0);
  OnlyDraw(0);
  SpinFree();
  EXPECT_FALSE(prize.skin->IsLocked());
  EXPECT_FALSE(prize.skin->IsSelectedOnce()) << "won, new, not worn";
  EXPECT_NE(skins_->GetCurrentSkin(prize.packId), prize.skin);
  EXPECT_EQ(Balance(), 0);
  EXPECT_TRUE(particles_.empty());
  EXPECT_GT(Widget("RouletteMenu/Effects/SkinEffect").GetComponent<engine::ParticleSystem>()->particleCount(), 0);
}

TEST_F(RouletteSkins, APrizeSkinUnlockedElsewherePaysTheSectorsGems) {
  LockTwo();
  Open();
  const RouletteMenu::SkinPrize prize = menu_->selectedSkinPrizes.at(2);
  // The sector was given this skin at opening; unlocking it now makes the prize stale before the
  // wheel is spun.
  skins_->FindChallenge(prize.packId, prize.skin->GetId())->SetProgress(1);  // bought meanwhile
  OnlyDraw(2);
  SpinFree();
  EXPECT_EQ(Balance(), 50);
  // A third of 50, rounded down.
  EXPECT_EQ(particles_, (std::vector<int32_t>{16}));
}

TEST_F(RouletteSkins, AnOpeningDrawsAgainWhenAPrizeSkinWasUnlockedElsewhere) {
  LockTwo();
  Open();
  OnlyDraw(4);  // a gem sector: the skin prizes stay to be won in this period
  SpinFree();
  Close();
  const RouletteMenu::SkinPrize first = menu_->selectedSkinPrizes.at(0);
  const RouletteMenu::SkinPrize second = menu_->selectedSkinPrizes.at(2);
  Open();
  EXPECT_EQ(menu_->selectedSkinPrizes.at(0).skin, first.skin) << "the same seed, nothing changed: kept";
  Close();
  skins_->FindChallenge(first.packId, first.skin->GetId())->SetProgress(1);
  Open();
  // The one skin still locked moves from sector 2 to sector 0, the first skin sector, and sector 2
  // shows gems.
  ASSERT_EQ(menu_->selectedSkinPrizes.size(), 1u);
  EXPECT_EQ(menu_->selectedSkinPrizes.at(0).skin, second.skin);
  EXPECT_FALSE(SkinFace(2));
}

// ---- Timelines ----

TEST_F(RouletteScreen, TheWheelRestsOnTheWinnerAndTheClockCountsDownFromTheStop) {
  Open();
  // Before a spin the wheel rests halfway between two sectors' RestOn angles, at a place derived
  // from the period count.
  EXPECT_FLOAT_EQ(RotaryAngle(), SeededRest(roulette_->WaitCycleCount()));
  EXPECT_EQ(ClockText(), "00:00:00");
  Click("RouletteMenu/SpinButton");
  int32_t winner = menu_->PendingWinner();
  ASSERT_GE(winner, 0);
  Advance(2.5);
  EXPECT_EQ(ClockText(), "00:00:00") << "unchanged while the wheel turns";
  // 5.05 seconds after the press the wheel has stopped and the sector is recorded.
  Advance(2.55);
  EXPECT_NEAR(RotaryAngle(), RestOn(winner), 0.01);
  EXPECT_EQ(roulette_->GetUsedRewards(), (std::vector<int32_t>{winner}));
  Advance(1.5);
  // Six hours less the moments since the stop already reads 05:59.
  EXPECT_EQ(ClockText().substr(0, 3), "05:");
  EXPECT_EQ(Widget("RouletteMenu/Time/Text").GetComponent<engine::Text>()->color, glm::vec4(1));
}

TEST_F(RouletteScreen, TheReadyClockBlinksRedAndWhite) {
  Open();
  // Collects whether each sample was red; two entries mean both states were seen, whatever the
  // phase of the blink.
  std::set<bool> reds;
  for (int i = 0; i < 6; ++i) {
    Advance(0.25);
    reds.insert(Widget("RouletteMenu/Time/Text").GetComponent<engine::Text>()->color == glm::vec4(1, 0, 0, 1));
  }
  EXPECT_EQ(reds.size(), 2u);
}

TEST_F(RouletteScreen, AFreeSpinKeepsItsRestingAngleAnExtraSpinGivesItBack) {
  Open();
  SpinFree();
  float stopped = RotaryAngle();
  Close();
  Open();
  EXPECT_FLOAT_EQ(RotaryAngle(), stopped);
  SpinExtra();
  // Winners are appended in order, so the last entry belongs to this extra spin.
  EXPECT_NEAR(RotaryAngle(), RestOn(roulette_->GetUsedRewards().back()), 0.01);
  Close();
  Open();
  // The free spin moved the period count on, so this is the new count's seeded angle.
  EXPECT_FLOAT_EQ(RotaryAngle(), SeededRest(roulette_->WaitCycleCount()));
}

TEST_F(RouletteScreen, TheTimerRunningOutOnScreenRefreshesTheWheel) {
  Open();
  SpinFree();
  SpinExtra();
  // The clock already passed the free spin by a few seconds, so six more hours run the timer out.
  offset_ += 6 * HOUR;
  Advance(0.3);
  EXPECT_FALSE(Shown("Roulette")) << "hidden for the refresh";
  Advance(0.2);
  EXPECT_TRUE(Shown("SpinButton"));
  EXPECT_EQ(roulette_->GetUsedRewardsCount(), 0);
  for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i)
    EXPECT_FALSE(Shown("Roulette/Parts/" + std::to_string(i) + "/UsedOverlay")) << i;
  saves_->FlushNow();
  GameSave file(GameSave::Type::READ, -1);
  file.Load(Roulette::SAVE_FILE_NAME);
  file.ReadLong(0);
  file.ReadInt(0);
  // The default -1 would betray a missing count; 0 must really be in the file.
  EXPECT_EQ(file.ReadInt(-1), 0) << "the emptied list is written";
}

TEST_F(RouletteScreen, OpeningWhenReadyEmptiesTheLastPeriodsSectors) {
  Open();
  SpinFree();
  Close();
  // Past the six-hour wait, and no frame runs before Open, so the opening itself must empty the
  // list.
  offset_ += 7 * HOUR;
  Open();
  EXPECT_EQ(roulette_->GetUsedRewardsCount(), 0);
  EXPECT_TRUE(Shown("SpinButton"));
  EXPECT_FALSE(Shown("ExtraSpinButton"));
}

}  // namespace
