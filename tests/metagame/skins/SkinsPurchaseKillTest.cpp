// A child process buys skin after skin on the skins screen and is killed with SIGKILL at a random
// moment, often during the picks between the press and the result. After every kill, as the next
// start reads the files, the gems spent equal the price times the skins bought: no kill keeps the
// gems of a bought skin or loses a skin paid for.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>

#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"
#include "tests/metagame/skins/SkinsMenuFixture.h"

namespace {

constexpr int KILL_COUNT = 24;
constexpr int32_t PRICE = 70;
constexpr int32_t GEMS_AT_START = 1000;

class BuyingChild : public SkinsMenuFixture {
 public:
  void TestBody() override {}
  [[noreturn]] void Run(int reportFd) {
    SetUp();
    services_.adsEnabled = false;
    OpenGame(Config({Pack("ball", 9, {PRICE})}));
    for (UnlockableSkin& skin : skins_->config.skinPacks[0].skins) skin.locked = skin.id != "s0";
    skins_->Save();
    SetGems(GEMS_AT_START);
    gems_->Save();
    Open();
    saves_->FlushNow();
    std::string folder = engine::Paths::DataDir().string();
    uint32_t length = static_cast<uint32_t>(folder.size());
    bool sent = ::write(reportFd, &length, sizeof length) == sizeof length &&
                ::write(reportFd, folder.data(), length) == static_cast<ssize_t>(length);
    while (sent && Pages().GetLockedSkinCount(0) > 0) {
      TapPath("Panel/Buttons/BuyButton");
      Slowly(1.9);
    }
    saves_->FlushNow();
    for (;;) ::pause();
  }

 private:
  // Frames of 1/60 s with a short real pause each, so that a kill can land anywhere.
  void Slowly(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Advance(1.0 / 60);
      ::usleep(1500);
    }
  }
};

// The folder the child reported; empty when it never got to the screen.
std::string RunAndKill(std::mt19937& random) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    BuyingChild().Run(fds[1]);
  }
  ::close(fds[1]);
  pollfd poller{fds[0], POLLIN, 0};
  uint32_t length = 0;
  std::string folder;
  if (::poll(&poller, 1, 20000) == 1 && ::read(fds[0], &length, sizeof length) == sizeof length && length < 4096) {
    folder.resize(length);
    if (::read(fds[0], folder.data(), length) != static_cast<ssize_t>(length)) folder.clear();
  }
  // Eight purchases take about 2.5 s of real time.
  ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 2500000)(random)));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(fds[0]);
  return folder;
}

// Skins the next start holds as unlocked: a record still locked but with its challenge done is
// one whose purchase was saved at the press and is unlocked as the file is read.
int32_t UnlockedInSkinsFile() {
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SkinsManager::SAVE_FILE_NAME);
  int32_t unlocked = 0;
  for (int32_t pack = save.ReadInt(0); pack > 0; --pack) {
    save.ReadString("");
    save.ReadString("");
    for (int32_t skin = save.ReadInt(0); skin > 0; --skin) {
      save.ReadString("");
      bool locked = save.ReadBool(true);
      save.ReadBool(false);
      if (save.ReadInt(0) >= 1 || !locked) ++unlocked;
    }
  }
  return unlocked;
}

TEST(SkinsPurchaseKills, LeaveTheGemsSpentEqualToThePriceOfTheSkinsBought) {
  std::mt19937 random(2612);
  std::filesystem::path ownFolder = engine::Paths::DataDir();
  std::set<int32_t> boughtCounts;
  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    std::string folder = RunAndKill(random);
    ASSERT_FALSE(folder.empty()) << "the child never reached the skins screen";
    engine::Paths::SetDataDir(folder);
    Internal::GameSaveManager::RecoverInterruptedGroup();  // as the next start does first
    GameSave gems(GameSave::Type::READ, -1);
    gems.Load(GemManager::SAVE_FILE_NAME);
    int32_t spent = GEMS_AT_START - gems.ReadInt(-1);
    int32_t bought = UnlockedInSkinsFile() - 1;  // "s0" was worn from the start
    engine::Paths::SetDataDir(ownFolder);
    std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
    EXPECT_EQ(spent, PRICE * bought) << bought << " skins bought, kill " << kill;
    boughtCounts.insert(bought);
  }
  EXPECT_GE(boughtCounts.size(), 3u) << "the kills all landed at one stage of the buying";
}

}  // namespace
