// A child spins the wheel period after period, as fast as it can, and is killed at a random
// moment. Its sectors pay 2, 4, ... 256 gems and each period starts from a zero balance, so the
// balance names the sectors paid; after every kill the files must agree: the sectors paid are
// those "roulette.bin" lists as won, and the timer moved only together with a won sector.
#include <random>
#include <set>

#include "kernel/console/DebugConsole.h"

#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveGroup.h"
#include "tests/kernel/save/KilledWriter.h"
#include "tests/ui/game/roulette/RouletteMenuFixture.h"

namespace {

constexpr int KILL_COUNT = 16;
constexpr int64_t PERIOD = 7 * RouletteMenuFixture::HOUR;
// Long frames: the child gets through many spins before it is killed.
constexpr double FRAME = 0.1;

// Period k runs at the fixed local time T0 + k periods (one tick later once the timer is reset).
class SpinningChild final : public RouletteMenuFixture {
 public:
  void TestBody() override {}
  // One extra spin a period: free spins, whose timer is the point, come often.
  RouletteConfig WheelConfig() override {
    RouletteConfig config = PowersConfig();
    config.maxAdSpins = 1;
    return config;
  }

  [[noreturn]] void Run(int ackFd) {
    SetUp();
    LocalDateTime::SetSource([this] { return T0 + period_ * PERIOD + tick_; });
    // Started, its first files on the disk: a slow start under load is not a failure to spin.
    Drain();
    Acknowledge(ackFd, 0);
    for (int32_t round = 1;; ++period_) {
      tick_ = 0;
      DebugConsole::Execute("roulette.reset");
      tick_ = 1;
      {
        SaveGroup group;
        roulette_->ResetRewards();
        events_->Call(Events::Progression::SpendGems(Balance()));
      }
      UiManagerBase::main->Invoke("ShowRouletteMenu");
      Advance(0.5, FRAME);
      Click("RouletteMenu/SpinButton");
      Drain();  // whatever the press wrote is on the disk while the wheel turns
      Turn(ackFd, round++);
      while (Shown("ExtraSpinButton")) {
        Click("RouletteMenu/ExtraSpinButton");
        if (auto success = std::move(services_.pendingSuccess)) success();
        Turn(ackFd, round++);
      }
      UiManagerBase::main->Invoke("HideRouletteMenu");
      Advance(0.5, FRAME);
    }
  }

  // Runs the spin to its end in long frames, waits for its files, and tells the parent.
  void Turn(int ackFd, int32_t round) {
    Advance(RouletteMenu::SPIN_SECONDS + RouletteMenu::SPIN_END_PAUSE + 0.2, FRAME);
    Drain();
    Acknowledge(ackFd, round);
  }
  static void Acknowledge(int ackFd, int32_t round) {
    if (::write(ackFd, &round, sizeof round) != sizeof round) ::_exit(1);
  }

  // Waits for the disk in frames that take next to no time, so the wheel stays where it is.
  void Drain() {
    engine().clock().SetVirtualFrameTime(1e-6);
    while (saves_->IsWriting() || !saves_->saveQueue().IsEmpty()) RunFrames(1);
  }

  // The data folder a child with this process id uses.
  static std::filesystem::path DataDirOf(pid_t pid) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() / ("tumbleball-save-" + std::to_string(pid)) /
           (std::string(info->test_suite_name()) + "." + info->name()) / GameSave::SAVE_FOLDER;
  }

 private:
  int32_t period_ = 0;
  int64_t tick_ = 0;
};

struct WheelFile {
  int64_t nextTime = 0;
  int32_t waitCycleCount = 0;
  std::vector<int32_t> won;
};

std::optional<WheelFile> ReadWheel(const Bytes& bytes) {
  SaveDataReader reader(bytes);
  WheelFile file;
  auto version = reader.ReadInt32();
  auto ticks = reader.ReadInt64();
  auto cycles = reader.ReadInt32();
  auto count = reader.ReadInt32();
  if (version != 0 || !ticks || !cycles || !count) return std::nullopt;
  file.nextTime = *ticks;
  file.waitCycleCount = *cycles;
  for (int32_t i = 0; i < *count; ++i) {
    auto sector = reader.ReadInt32();
    if (!sector) return std::nullopt;
    file.won.push_back(*sector);
  }
  if (reader.remaining() != 0) return std::nullopt;
  return file;
}

int32_t ReadBalance(const Bytes& bytes) {
  SaveDataReader reader(bytes);
  reader.ReadInt32();
  return reader.ReadInt32().value_or(0);
}

TEST(RouletteKilled, AfterEveryKillThePaidSectorsAreTheWonOnesAndTheTimerMovedOnlyWithOne) {
  using H = RouletteMenuFixture;
  std::mt19937 random(25);
  int spins = 0;
  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    killed_writer::Outcome run = killed_writer::RunAndKill(
        [&](int ackFd) {
          SpinningChild spinning;
          spinning.Run(ackFd);
        },
        random, 1'200'000);
    ASSERT_TRUE(run.acknowledged) << "the child never started";
    spins += run.lastAck;
    std::filesystem::path folder = SpinningChild::DataDirOf(run.pid);
    std::filesystem::path previous = engine::Paths::DataDir();
    engine::Paths::SetDataDir(folder.parent_path());
    Internal::GameSaveManager::RecoverInterruptedGroup();
    engine::Paths::SetDataDir(previous);

    std::optional<WheelFile> wheel = ReadWheel(SaveFixture::FileBytes((folder / Roulette::SAVE_FILE_NAME).string()));
    ASSERT_TRUE(wheel) << "roulette.bin is not one whole image after kill " << kill;
    int32_t balance = ReadBalance(SaveFixture::FileBytes((folder / GemManager::SAVE_FILE_NAME).string()));
    int32_t paid = 0;
    for (int32_t sector : wheel->won) paid += 2 << sector;
    std::set<int32_t> distinct(wheel->won.begin(), wheel->won.end());
    EXPECT_EQ(distinct.size(), wheel->won.size()) << "a sector won twice, kill " << kill;
    EXPECT_EQ(balance, paid) << "kill " << kill;
    int32_t cycles = wheel->waitCycleCount;
    if (cycles == 0) {  // killed before its first period began: the first start's file
      EXPECT_TRUE(wheel->won.empty()) << "kill " << kill;
      std::filesystem::remove_all(folder.parent_path().parent_path());
      continue;
    }
    int64_t period = (cycles - 1) / 2;
    if (cycles % 2 == 1) {
      EXPECT_TRUE(wheel->won.empty()) << "kill " << kill;
      EXPECT_EQ(wheel->nextTime, H::T0 + period * PERIOD) << "the timer moved without a won sector, kill " << kill;
    } else {
      EXPECT_FALSE(wheel->won.empty()) << "the free spin's timer was written without its sector, kill " << kill;
      EXPECT_EQ(wheel->nextTime, H::T0 + period * PERIOD + 1 + 6 * H::HOUR) << "kill " << kill;
    }
    std::filesystem::remove_all(folder.parent_path().parent_path());
  }
  EXPECT_GE(spins, KILL_COUNT);
}

}  // namespace
