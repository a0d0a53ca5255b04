// The "skins" console commands: typed lines reach the manager and write only on a change.
#include "kernel/console/DebugConsole.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/metagame/skins/SkinsFixture.h"

namespace {

class SkinsConsoleTest : public SkinsFixture {
 protected:
  // Lock flags in the pack's own order: for "ball" that is default, red, blue.
  std::vector<bool> Locks(SkinsManager& skins, const char* pack) {
    std::vector<bool> locks;
    for (int32_t i = 0; i < skins.GetSkinCount(pack); ++i) locks.push_back(skins.GetSkin(pack, i)->locked);
    return locks;
  }
};

TEST_F(SkinsConsoleTest, UnlockAllThenLockAllSparesTheDefaultSkinsAndKeepsTheCurrentOnes) {
  SkinsManager& skins = Start();
  skins.FindChallenge("ball", "red")->SetProgress(1);
  skins.SetCurrentSkin("ball", "red");
  // Drops the events of winning and wearing "red", so the empty lists below speak for the two
  // commands alone.
  events_->unlocked.clear();
  events_->changed.clear();

  DebugConsole::Execute("skins.unlockall");
  EXPECT_EQ(Locks(skins, "ball"), (std::vector<bool>{false, false, false}));
  // Unlocking from the console also marks a skin as selected once, though "blue" was never worn;
  // lockall takes the mark away again, as the check on "red" shows.
  EXPECT_TRUE(skins.FindSkin("ball", "blue")->selectedOnce);
  DebugConsole::Execute("skins.lockall");

  EXPECT_EQ(Locks(skins, "ball"), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Locks(skins, "track"), (std::vector<bool>{false, true}));
  EXPECT_FALSE(skins.FindSkin("ball", "red")->selectedOnce);
  EXPECT_EQ(skins.GetCurrentSkin("ball")->id, "red");  // worn though locked now
  EXPECT_TRUE(events_->unlocked.empty());
  EXPECT_TRUE(events_->changed.empty());
  EXPECT_EQ(skins.FindChallenge("ball", "red")->GetProgress(), 1);  // challenges untouched
}

TEST_F(SkinsConsoleTest, PackAndSingleSkinCommandsWriteOnlyWhenSomethingChanged) {
  SkinsManager& skins = Start();
  int writes = Writes();

  DebugConsole::Execute("skins.unlockpack track");
  // The increment moves the expected count along with the check, so each such line demands exactly
  // one write since the last.
  EXPECT_EQ(Writes(), ++writes);
  DebugConsole::Execute("skins.unlockpack track");  // nothing left to change
  EXPECT_EQ(Writes(), writes);
  DebugConsole::Execute("skins.lock ball default");  // one skin: "default" is not spared
  EXPECT_TRUE(skins.FindSkin("ball", "default")->locked);
  EXPECT_EQ(Writes(), ++writes);
  // An unknown skin in a known pack, then an unknown pack: neither may cause a write.
  DebugConsole::Execute("skins.unlock ball nothing");
  DebugConsole::Execute("skins.unlock hat red");
  EXPECT_EQ(Writes(), writes);
  EXPECT_EQ(Locks(skins, "track"), (std::vector<bool>{false, false}));
}

TEST_F(SkinsConsoleTest, AnUnknownPackIsReportedAndNothingIsWritten) {
  Start();
  int writes = Writes();
  log_.Clear();

  DebugConsole::Execute("skins.lockpack hat");

  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Skin pack \"hat\" not found"));
  EXPECT_EQ(Writes(), writes);
}

// A skin taken back by the console is won again at the next load: its saved challenge still
// reached the target.
TEST_F(SkinsConsoleTest, ASkinLockedAfterItWasWonUnlocksAgainAsNewAtTheNextLoad) {
  SkinsManager& skins = Start();
  skins.FindChallenge("ball", "blue")->SetProgress(1);
  DebugConsole::Execute("skins.lock ball blue");
  // Forgets the event of the first win, so the list at the end holds what the load raised.
  events_->unlocked.clear();

  // Loads again on the same manager instead of building a second one. The unlock is announced
  // again and selectedOnce is false, so "blue" counts as newly won even though it was unlocked
  // once before.
  skins.Load();

  EXPECT_FALSE(skins.FindSkin("ball", "blue")->locked);
  EXPECT_FALSE(skins.FindSkin("ball", "blue")->selectedOnce);
  EXPECT_EQ(events_->unlocked, std::vector<std::string>{"blue"});
}

}  // namespace
