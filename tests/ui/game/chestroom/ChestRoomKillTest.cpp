// A child process opens chests and is killed with SIGKILL at a random moment. Its reward table
// pays 2, 4, ... 512 gems, so the gems won name the chests paid: after every kill, as the next
// start reads the files, the keys spent equal the prizes in the balance.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <random>

#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"
#include "tests/ui/game/chestroom/ChestRoomFixture.h"

namespace {

constexpr int KILL_COUNT = 24;

// The visit the child plays: three chests a little apart, then the way out; ads off.
class OpeningChild : public ChestRoomScreenFixture {
 public:
  void TestBody() override {}
  [[noreturn]] void Run(int reportFd) {
    SetUp();
    services_.adsEnabled = false;
    OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
    Open();
    saves_->FlushNow();
    std::string folder = engine::Paths::DataDir().string();
    int32_t gems = gems_->gemCount;
    uint32_t length = static_cast<uint32_t>(folder.size());
    bool sent = ::write(reportFd, &gems, sizeof gems) == sizeof gems &&
                ::write(reportFd, &length, sizeof length) == sizeof length &&
                ::write(reportFd, folder.data(), length) == static_cast<ssize_t>(length);
    for (int chest = 0; sent && chest < 3; ++chest) {
      Tap(chest);
      Slowly(0.7);
    }
    Slowly(2);
    Click("ChestRoomMenu/NextButton");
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

int32_t StoredInt(const char* name) {
  GameSave save(GameSave::Type::READ, -1);
  save.Load(name);
  return save.ReadInt(-1);
}

struct Killed {
  bool reported = false;
  int32_t gemsBefore = 0;
  std::string folder;
};

Killed RunAndKill(std::mt19937& random) {
  Killed killed;
  int fds[2];
  if (::pipe(fds) != 0) return killed;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    OpeningChild().Run(fds[1]);
  }
  ::close(fds[1]);
  pollfd poller{fds[0], POLLIN, 0};
  uint32_t length = 0;
  killed.reported = ::poll(&poller, 1, 20000) == 1 &&
                    ::read(fds[0], &killed.gemsBefore, sizeof killed.gemsBefore) == sizeof killed.gemsBefore &&
                    ::read(fds[0], &length, sizeof length) == sizeof length && length < 4096;
  if (killed.reported) {
    killed.folder.resize(length);
    killed.reported = ::read(fds[0], killed.folder.data(), length) == static_cast<ssize_t>(length);
  }
  // The visit lasts about 0.6 s of real time.
  ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 900000)(random)));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(fds[0]);
  return killed;
}

TEST(ChestRoomKills, LeaveTheKeysSpentEqualToThePrizesPaid) {
  std::mt19937 random(2712);
  std::filesystem::path ownFolder = engine::Paths::DataDir();
  std::set<int> paidCounts;
  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    Killed killed = RunAndKill(random);
    ASSERT_TRUE(killed.reported) << "the child never reached the chest room";
    engine::Paths::SetDataDir(killed.folder);
    Internal::GameSaveManager::RecoverInterruptedGroup();  // as the next start does first
    int32_t keys = StoredInt("chestroom.bin");
    int32_t won = StoredInt("gems.bin") - killed.gemsBefore;
    engine::Paths::SetDataDir(ownFolder);
    std::filesystem::remove_all(std::filesystem::path(killed.folder).parent_path());
    ASSERT_GE(won, 0) << "kill " << kill;
    EXPECT_EQ(won & ~0x3FE, 0) << "only whole prizes, once each; kill " << kill;
    EXPECT_EQ(std::popcount(static_cast<uint32_t>(won)), 3 - keys) << "kill " << kill << ", " << won << " gems";
    paidCounts.insert(3 - keys);
  }
  EXPECT_GE(paidCounts.size(), 2u) << "the kills all landed at one stage of the visit";
}

}  // namespace
