// Uploads killed with SIGKILL at random moments: one or two child processes commit a growing
// value to one account folder as fast as they can. After every kill the account's snapshot must be
// one whole bundle, never older than the last commit a child saw answered; two processes sharing
// the folder never tear it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/platform/DesktopGameServices.h"
#include "engine/platform/SnapshotFile.h"
#include "kernel/save/SaveDataReader.h"
#include "kernel/save/SaveDataWriter.h"
#include "services/cloudsave/MonolithBundle.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr int KILL_COUNT = 30;
constexpr int FIRST_ACK_TIMEOUT_MS = 10000;
constexpr const char* SNAPSHOT = "monolith.bin";

// Long enough that a commit is several blocks, and different for every value.
Bytes ImageOf(int32_t value) {
  SaveDataWriter writer;
  writer.WriteInt32(0);
  writer.WriteInt32(value);
  // For value 60 the length is 800 + 3180 % 3000 = 980 and the letter is 'i', since 60 % 26 is 8.
  writer.WriteString(std::string(800 + (value * 53) % 3000, static_cast<char>('a' + value % 26)));
  return writer.bytes();
}

// The value of a snapshot file holding one whole bundle of one whole image; none otherwise.
std::optional<int32_t> WholeValue(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  auto snapshot = engine::SnapshotFile::DecodeMetadata(bytes, error);
  if (!snapshot) return std::nullopt;
  // The bundle starts where the snapshot's metadata ends, so both layers must decode before the
  // image is looked at.
  auto files = MonolithBundle::Unpack(std::span(bytes).subspan(snapshot->dataOffset), error);
  const Bytes* image = files ? files->Find("progress.bin") : nullptr;
  if (!image || files->size() != 1) return std::nullopt;
  SaveDataReader reader(*image);
  reader.ReadInt32();
  int32_t value = reader.ReadInt32().value_or(-1);
  // Rebuilds the image from the value it claims and compares every byte. A file mixed from two
  // commits differs in length or letter and counts as torn.
  if (*image != ImageOf(value)) return std::nullopt;
  return value;
}

class KilledUploads : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id keeps test runs side by side out of each other's folders, and remove_all
    // clears what an earlier run with the same id left.
    cloud_ = fs::temp_directory_path() / ("tumbleball-killed-uploads-" + std::to_string(getpid()));
    fs::remove_all(cloud_);
    fs::create_directories(cloud_);
  }
  void TearDown() override {
    fs::remove_all(cloud_);
    EngineFixture::TearDown();
  }

  // Commits value after value; each one answered is acknowledged on `ackFd`.
  [[noreturn]] void RunChild(int ackFd, int32_t firstValue) {
    engine::DesktopGameServices account(cloud_);
    auto answerOf = [&](bool& done) {
      for (int frame = 0; frame < 600 && !done; ++frame) {
        RunFrames(1);
        account.Poll();
      }
      // _exit ends the forked copy at once, without running the parent's tear-down, which would
      // delete the shared folder. The child must not return into the test body.
      if (!done) ::_exit(2);
    };
    bool signedIn = false;
    bool over = false;
    account.Authenticate([&](bool success) {
      signedIn = success;
      over = true;
    });
    answerOf(over);
    if (!signedIn) ::_exit(3);
    // The child ends by itself after 30 s if nobody kills it.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int32_t value = firstValue; std::chrono::steady_clock::now() < giveUp; ++value) {
      std::optional<engine::SnapshotHandle> handle;
      bool opened = false;
      account.Open(SNAPSHOT, engine::SnapshotSource::CACHE_OR_NETWORK, [&](engine::SnapshotStatus, auto h) {
        handle = h;
        opened = true;
      });
      answerOf(opened);
      if (!handle) continue;
      SaveDictionary files;
      files.Put("progress.bin", ImageOf(value));
      bool committed = false;
      bool ok = false;
      account.Commit(*handle, MonolithBundle::Pack(files), {handle->playedTimeMilliseconds + 60000, "Saved"},
                     [&](engine::SnapshotStatus status) {
                       ok = status == engine::SnapshotStatus::SUCCESS;
                       committed = true;
                     });
      answerOf(committed);
      // Written only after SUCCESS, so a number in the pipe stands for an answered commit. Four
      // bytes are far below PIPE_BUF, so a kill leaves a whole number or none.
      if (ok && ::write(ackFd, &value, sizeof value) != sizeof value) break;
    }
    ::_exit(1);
  }

  struct Child {
    pid_t pid;
    int ackFd;
  };
  // The caller owns the result: it must kill the child and close ackFd.
  Child Start(int32_t firstValue) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      RunChild(fds[1], firstValue);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so the child's death gives the reader an end of
    // file.
    return {pid, fds[0]};
  }
  static bool AwaitFirstAck(int fd, int32_t& lastAck) {
    pollfd poller{fd, POLLIN, 0};
    // poll gives 0 on timeout and -1 on error, and both count as no acknowledgement.
    if (::poll(&poller, 1, FIRST_ACK_TIMEOUT_MS) != 1) return false;
    return ::read(fd, &lastAck, sizeof lastAck) == sizeof lastAck;
  }
  // Call it after Kill. It drains the pipe to its end and would block on a living child that
  // writes nothing; with nothing left it returns the value passed in.
  static int32_t LastAck(int fd, int32_t lastAck) {
    int32_t value = 0;
    while (::read(fd, &value, sizeof value) == sizeof value) lastAck = value;
    return lastAck;
  }
  static void Kill(const Child& child) {
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, nullptr, 0);
  }

  fs::path cloud_;
};

TEST_F(KilledUploads, TheSnapshotIsAlwaysOneWholeBundleNoOlderThanTheLastAnsweredCommit) {
  // The fixed seed repeats the same delays in each run, though the moment a kill hits inside a
  // commit still varies.
  std::mt19937 random(1106);
  std::uniform_int_distribution<int> killDelayMicroseconds(0, 8000);
  int32_t newest = 0;
  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    // Starting above the newest value seen makes the values grow across kills, so a smaller one
    // later means that an old snapshot came back.
    Child child = Start(newest + 1);
    int32_t lastAck = 0;
    bool acknowledged = AwaitFirstAck(child.ackFd, lastAck);
    ::usleep(static_cast<useconds_t>(killDelayMicroseconds(random)));
    // Killed before the assertion, so a failure leaves no child running.
    Kill(child);
    ASSERT_TRUE(acknowledged) << "the child never finished a commit";
    lastAck = LastAck(child.ackFd, lastAck);
    ::close(child.ackFd);

    std::optional<int32_t> value = WholeValue(cloud_ / SNAPSHOT);
    ASSERT_TRUE(value) << "not one whole bundle after kill " << kill;
    // Greater is allowed: a commit can reach the file and be killed before its answer. With 7
    // acknowledged, 8 in the file is fine and 6 is a loss.
    EXPECT_GE(*value, lastAck) << "an answered commit was lost after kill " << kill;
    EXPECT_GE(*value, newest) << "the snapshot went back in time after kill " << kill;
    newest = std::max(newest, *value);
  }
}

TEST_F(KilledUploads, TwoProcessesSharingTheAccountNeverTearTheSnapshot) {
  constexpr auto WATCH = std::chrono::milliseconds(60);
  for (int kill = 0; kill < KILL_COUNT / 3; ++kill) {
    Child first = Start(1);
    // The number ranges start a million apart, so bytes mixed from both writers do not add up to
    // the image of one value.
    Child second = Start(1000000);
    int32_t ack = 0;
    bool acknowledged = AwaitFirstAck(first.ackFd, ack) && AwaitFirstAck(second.ackFd, ack);
    // Both commit over each other meanwhile; whoever looks sees one whole bundle.
    int torn = 0;
    // Reads the file again and again for 60 ms while both children write, and counts each look
    // that finds no whole bundle.
    for (auto end = std::chrono::steady_clock::now() + WATCH; std::chrono::steady_clock::now() < end;)
      torn += !WholeValue(cloud_ / SNAPSHOT);
    Kill(first);
    Kill(second);
    ::close(first.ackFd);
    ::close(second.ackFd);
    ASSERT_TRUE(acknowledged) << "a child never finished a commit";
    EXPECT_EQ(torn, 0) << "round " << kill;
    // Checked once more after the kills, since these may have hit both writers in the middle of a
    // commit.
    ASSERT_TRUE(WholeValue(cloud_ / SNAPSHOT)) << "torn after kill " << kill;
  }
}

}  // namespace
