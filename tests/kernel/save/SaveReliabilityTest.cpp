// A child process saves a growing sequence as fast as it can and is killed with SIGKILL at random
// moments. After every kill each file and its backup must hold one complete version, and no file
// may be older than the last write the child saw acknowledged.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "kernel/save/SaveDataReader.h"
#include "tests/kernel/save/SaveFixture.h"

namespace {

constexpr int KILL_COUNT = 50;
constexpr int FIRST_ACK_TIMEOUT_MS = 5000;
const std::vector<std::string> FILES = {"progress.bin", "gems.bin", "score.bin"};

// Long enough that a write is several blocks, and different for every value.
std::string PaddingFor(int32_t value) { return std::string(600 + (value * 37) % 2400, static_cast<char>('a' + value % 26)); }

// The value of a file that holds exactly one complete version; empty otherwise.
std::optional<int32_t> CompleteValue(const Bytes& bytes) {
  SaveDataReader reader(bytes);
  auto version = reader.ReadInt32();
  auto value = reader.ReadInt32();
  auto padding = reader.ReadString();
  if (version != 0 || !value || padding != PaddingFor(*value) || reader.remaining() != 0) return std::nullopt;
  return value;
}

class SaveReliabilityTest : public SaveFixture {
 protected:
  [[noreturn]] void RunChild(int ackFd, int32_t firstValue) {
    auto& manager = AddSaveManager();
    manager.StartWriter();
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int32_t value = firstValue; std::chrono::steady_clock::now() < giveUp; ++value) {
      for (const std::string& name : FILES) {
        GameSave save(GameSave::Type::WRITE, 0);
        save.WriteInt(value);
        save.WriteString(PaddingFor(value));
        save.Save(name);
      }
      while (manager.IsWriting() || !manager.saveQueue().IsEmpty()) RunFrames(1);
      if (::write(ackFd, &value, sizeof value) != sizeof value) break;
    }
    ::_exit(1);
  }

  // Blocks until the child acknowledged its first write, then lets it run a little longer.
  static bool AwaitFirstAck(int fd, int32_t& lastAck) {
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, FIRST_ACK_TIMEOUT_MS) != 1) return false;
    return ::read(fd, &lastAck, sizeof lastAck) == sizeof lastAck;
  }
  static int32_t LastAck(int fd, int32_t lastAck) {
    int32_t value = 0;
    while (::read(fd, &value, sizeof value) == sizeof value) lastAck = value;
    return lastAck;
  }
};

TEST_F(SaveReliabilityTest, KilledWritersLeaveOnlyCompleteAndAcknowledgedFiles) {
  std::mt19937 random(1107);
  std::uniform_int_distribution<int> killDelayMicroseconds(0, 8000);
  std::map<std::string, int32_t> previous;
  int32_t newest = 0;

  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      RunChild(fds[1], newest + 1);
    }
    ::close(fds[1]);
    int32_t lastAck = 0;
    bool acknowledged = AwaitFirstAck(fds[0], lastAck);
    ::usleep(static_cast<useconds_t>(killDelayMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(acknowledged) << "the child never finished a write";
    lastAck = LastAck(fds[0], lastAck);
    ::close(fds[0]);

    for (const std::string& name : FILES) {
      std::optional<int32_t> current = CompleteValue(FileBytes(name));
      ASSERT_TRUE(current) << name << " is not one complete version after kill " << kill;
      EXPECT_GE(*current, lastAck) << name << " lost an acknowledged write after kill " << kill;
      EXPECT_GE(*current, previous[name]) << name << " went back in time after kill " << kill;
      if (FileExists(name + "1")) {
        std::optional<int32_t> backup = CompleteValue(FileBytes(name + "1"));
        ASSERT_TRUE(backup) << name << "1 is not one complete version after kill " << kill;
        EXPECT_LE(*backup, *current);
      }
      previous[name] = *current;
      newest = std::max(newest, *current);
    }
  }
  EXPECT_GE(newest, KILL_COUNT);
}

}  // namespace
