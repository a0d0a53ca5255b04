#pragma once
// A child process that writes save files as fast as it can, acknowledging each finished round
// through a pipe, killed with SIGKILL at a random moment; and the padded one-number images it
// writes, which show a cut or mixed file.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "kernel/save/GameSave.h"
#include "kernel/save/SaveDataReader.h"
#include "tests/kernel/save/SaveFixture.h"

namespace killed_writer {

// Several blocks long and different for every value.
inline std::string PaddingFor(int32_t value) {
  return std::string(600 + (value * 37) % 2400, static_cast<char>('a' + value % 26));
}

inline void SavePadded(const std::string& name, int32_t value) {
  GameSave save(GameSave::Type::WRITE, 0);
  save.WriteInt(value);
  save.WriteString(PaddingFor(value));
  save.Save(name);
}

// The value of a file that holds exactly one complete image; nothing otherwise.
inline std::optional<int32_t> CompleteValue(const std::vector<uint8_t>& bytes) {
  SaveDataReader reader(bytes);
  auto version = reader.ReadInt32();
  auto value = reader.ReadInt32();
  auto padding = reader.ReadString();
  if (version != 0 || !value || padding != PaddingFor(*value) || reader.remaining() != 0) return std::nullopt;
  return value;
}

struct Outcome {
  bool acknowledged = false;  // the child finished at least one round
  int32_t lastAck = 0;
  pid_t pid = 0;  // the child's, which may name what it left behind
};

// Forks `child`, which writes the number of each finished round to the file descriptor it is
// given and never returns; waits for its first acknowledgement, lets it run up to `maxDelay`
// microseconds more, then kills it.
inline Outcome RunAndKill(const std::function<void(int ackFd)>& child, std::mt19937& random, int maxDelay) {
  constexpr int FIRST_ACK_TIMEOUT_MS = 5000;
  Outcome outcome;
  int fds[2];
  if (::pipe(fds) != 0) return outcome;
  pid_t pid = ::fork();
  if (pid < 0) return outcome;
  if (pid == 0) {
    ::close(fds[0]);
    child(fds[1]);
    ::_exit(1);
  }
  ::close(fds[1]);
  outcome.pid = pid;
  pollfd poller{fds[0], POLLIN, 0};
  outcome.acknowledged = ::poll(&poller, 1, FIRST_ACK_TIMEOUT_MS) == 1 &&
                         ::read(fds[0], &outcome.lastAck, sizeof outcome.lastAck) == sizeof outcome.lastAck;
  ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, maxDelay)(random)));
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  int32_t value = 0;
  while (::read(fds[0], &value, sizeof value) == sizeof value) outcome.lastAck = value;
  ::close(fds[0]);
  return outcome;
}

}  // namespace killed_writer

// A test whose children run a save queue of their own over the fixture's folder.
class KilledWriterTest : public SaveFixture {
 protected:
  // The child's loop, for 20 s at most: one round of saves per value, written out by the queue,
  // then the value is acknowledged.
  [[noreturn]] void RunChild(int ackFd, int32_t firstValue, const std::function<void(int32_t)>& saveRound) {
    auto& manager = AddSaveManager();
    manager.StartWriter();
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int32_t value = firstValue; std::chrono::steady_clock::now() < giveUp; ++value) {
      saveRound(value);
      while (manager.IsWriting() || !manager.saveQueue().IsEmpty()) RunFrames(1);
      if (::write(ackFd, &value, sizeof value) != sizeof value) break;
    }
    ::_exit(1);
  }
};
