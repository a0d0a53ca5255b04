// Current skins, the one unlock path, equipping, prices, counts and the skin events.
#include "metagame/skins/SkinsManager.h"

#include "tests/metagame/skins/SkinsFixture.h"

namespace {

class SkinsManagerTest : public SkinsFixture {};

// A first run has no file to read, so the state comes from the configuration: in each pack index 0
// is unlocked and counts as worn, and the rest are locked.
TEST_F(SkinsManagerTest, FirstRunWearsEachPacksFirstSkinWithEverythingElseLocked) {
  SkinsManager& skins = Start();

  EXPECT_EQ(SkinsManager::instance.Get(), &skins);
  for (const char* pack : {"ball", "track"}) {
    SCOPED_TRACE(pack);
    EXPECT_EQ(skins.GetCurrentSkin(pack), skins.GetSkin(pack, 0));
    for (int32_t i = 0; i < skins.GetSkinCount(pack); ++i) {
      const UnlockableSkin* skin = skins.GetSkin(pack, i);
      EXPECT_EQ(skin->locked, i != 0);
      EXPECT_EQ(skin->selectedOnce, i == 0);
      EXPECT_EQ(skins.FindChallenge(pack, skin->id)->GetProgress(), 0);
    }
  }
  // One challenge exists per skin, the first skins included: three for ball plus two for track
  // make 5. Taking away the two unlocked first skins leaves the 3 locked ones below.
  EXPECT_EQ(skins.challenges().size(), 5u);
  EXPECT_EQ(skins.GetLockedSkinCount(), 3);
  // A skin is new while it is unlocked but was never selected. The first skins start with
  // selectedOnce set, so a fresh player sees no badge. Passing nullopt counts over both packs.
  EXPECT_EQ(skins.GetNewUnplayedSkinCount(std::nullopt), 0);
}

// Gameplay asks for the ball and track skins even before the loading step has run.
TEST_F(SkinsManagerTest, APackWithoutACurrentEntryWearsItsFirstSkinAndAnUnknownPackHasNone) {
  SkinsManager& skins = Create();

  EXPECT_EQ(skins.GetCurrentSkin("ball"), skins.FindSkin("ball", "default"));
  EXPECT_EQ(skins.GetCurrentSkin("track"), skins.FindSkin("track", "default"));
  EXPECT_EQ(skins.GetCurrentSkin("hat"), nullptr);
  EXPECT_TRUE(skins.currentSkins().empty());  // asking adds no empty entry
}

TEST_F(SkinsManagerTest, TheUnlockPathUnlocksOnceMarksNewRaisesOneEventAndWritesOnce) {
  SkinsManager& skins = Start();
  // Starting already writes the file on a first run, so writes are compared with a count taken
  // after it.
  int writesBefore = Writes();
  SampleSkinChallenge* challenge = skins.FindChallenge("ball", "red");
  ASSERT_NE(challenge, nullptr);

  challenge->SetProgress(1);
  // The second call finds the challenge finished and must add neither an event nor a write.
  challenge->SetProgress(1);

  const UnlockableSkin* red = skins.FindSkin("ball", "red");
  EXPECT_FALSE(red->locked);
  EXPECT_FALSE(red->selectedOnce);
  EXPECT_EQ(events_->unlocked, std::vector<std::string>{"red"});
  EXPECT_EQ(Writes(), writesBefore + 1);
  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, "default");  // winning does not equip
  EXPECT_EQ(skins.GetNewUnplayedSkinCount("ball"), 1);
  EXPECT_EQ(skins.GetNewUnplayedSkinCount("track"), 0);
  EXPECT_EQ(skins.GetNewUnplayedSkinCount(std::nullopt), 1);
}

TEST_F(SkinsManagerTest, ALowerProgressIsStoredButTheChallengeStaysFinished) {
  SkinsManager& skins = Start();
  SampleSkinChallenge* challenge = skins.FindChallenge("track", "grass");
  challenge->SetProgress(5);
  EXPECT_EQ(challenge->GetProgress(), 1);  // clamped to the target

  // Finishing is latched: going back to 0 and up to 1 again crosses the target a second time, yet
  // the skin is announced once.
  challenge->SetProgress(0);
  challenge->SetProgress(1);

  EXPECT_TRUE(challenge->IsFinished());
  EXPECT_EQ(events_->unlocked.size(), 1u);
}

TEST_F(SkinsManagerTest, TheUnlockPathToleratesAnUnlockedSkinAndUnknownIds) {
  SkinsManager& skins = Start();
  int writesBefore = Writes();

  // The default skin is unlocked from the start but its challenge is still at 0, so this finishes
  // a challenge with nothing left to unlock. It must not turn a worn skin into a new one or write
  // the file.
  skins.FindChallenge("ball", "default")->SetProgress(1);
  skins.UnlockSkin("ball", "nothing");
  skins.UnlockSkin("hat", "red");

  EXPECT_TRUE(skins.FindSkin("ball", "default")->selectedOnce);
  EXPECT_TRUE(events_->unlocked.empty());
  EXPECT_EQ(Writes(), writesBefore);
  EXPECT_EQ(skins.FindChallenge("hat", "red"), nullptr);
  EXPECT_EQ(skins.FindChallenge("ball", "nothing"), nullptr);
}

TEST_F(SkinsManagerTest, SetCurrentSkinOnTheWornSkinDoesNothing) {
  SkinsManager& skins = Start();
  int writesBefore = Writes();

  skins.SetCurrentSkin("ball", "default");
  // Unknown skin and pack ids are ignored just as the worn skin is, without an event or a write.
  skins.SetCurrentSkin("ball", "missing");
  skins.SetCurrentSkin("hat", "default");

  EXPECT_TRUE(events_->changed.empty());
  EXPECT_EQ(Writes(), writesBefore);
}

TEST_F(SkinsManagerTest, SetCurrentSkinEquipsMarksWornWritesAndRaisesSkinChanged) {
  SkinsManager& skins = Start();
  skins.FindChallenge("track", "grass")->SetProgress(1);
  // The count is taken after the win, because unlocking grass writes the file as well.
  int writesBefore = Writes();
  UnlockableSkin* grass = skins.FindSkin("track", "grass");

  skins.SetCurrentSkin("track", "grass");

  EXPECT_EQ(skins.GetCurrentSkin("track"), grass);
  EXPECT_TRUE(grass->selectedOnce);
  EXPECT_EQ(Writes(), writesBefore + 1);
  // An ASSERT, since the lines below index the first element.
  ASSERT_EQ(events_->changed.size(), 1u);
  EXPECT_EQ(events_->changed[0].first, "track");
  EXPECT_EQ(events_->changed[0].second, grass);
  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, "default");
}

TEST_F(SkinsManagerTest, PagesPastThePriceListUseItsLastPrice) {
  SkinsManager& skins = Start();
  EXPECT_EQ(skins.GetSkinPrice("ball", 0), 100);
  EXPECT_EQ(skins.GetSkinPrice("ball", 1), 200);
  EXPECT_EQ(skins.GetSkinPrice("ball", 2), 300);
  // With prices 100, 200 and 300, page 7 falls back to index 2 and costs 300.
  EXPECT_EQ(skins.GetSkinPrice("ball", 7), 300);
}

// The data loader refuses both; a configuration built in code still must not crash the game.
TEST_F(SkinsManagerTest, APackWithoutSkinsOrPricesIsLoggedAndAnswersNothing) {
  SkinsConfig config = SmallConfig();
  config.skinPacks.push_back(Pack("hat", {}, ""));
  // One pack covers both gaps: it has neither a skin to wear nor a price to ask.
  config.skinPacks.back().prices.clear();
  SkinsManager& skins = Start(config);
  EXPECT_EQ(skins.GetCurrentSkin("hat"), nullptr);
  EXPECT_EQ(skins.GetSkinPrice("hat", 0), 0);
  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, "default");
  // Saving has to cope with a pack whose current skin is null.
  skins.Save();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Skin pack \"hat\" has no skins"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Skin pack \"hat\" has no prices"));
}

TEST_F(SkinsManagerTest, PacksAreFoundByIdInConfigurationOrder) {
  SkinsManager& skins = Start();
  EXPECT_EQ(skins.GetSkinPackCount(), 2);
  EXPECT_EQ(skins.GetSkinPackId(1), "track");
  EXPECT_EQ(skins.GetSkinPackIndex("track"), 1);
  EXPECT_EQ(skins.GetSkinPackIndex("Track"), -1);  // ids compare exactly
  EXPECT_EQ(skins.GetSkinPack("hat"), nullptr);
  EXPECT_EQ(skins.GetSkinCount(), 5);
}

TEST_F(SkinsManagerTest, TheEndOfEveryLevelWritesTheFile) {
  Start();
  // Nothing about the skins changes between this count and the event, so the extra write comes
  // from the end of the level alone.
  int writesBefore = Writes();
  EventManager::instance->Call<Events::Core::End>();
  EXPECT_EQ(Writes(), writesBefore + 1);
}

}  // namespace
