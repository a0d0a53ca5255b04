// A child process saves a growing sequence as fast as it can and is killed with SIGKILL at random
// moments. After every kill each file and its backup must hold one complete version, and no file
// may be older than the last write the child saw acknowledged.
#include <gtest/gtest.h>

#include <random>

#include "tests/kernel/save/KilledWriter.h"

namespace {

using killed_writer::CompleteValue;

constexpr int KILL_COUNT = 50;
const std::vector<std::string> FILES = {"progress.bin", "gems.bin", "score.bin"};

class SaveReliabilityTest : public KilledWriterTest {};

TEST_F(SaveReliabilityTest, KilledWritersLeaveOnlyCompleteAndAcknowledgedFiles) {
  std::mt19937 random(1107);
  std::map<std::string, int32_t> previous;
  int32_t newest = 0;

  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    killed_writer::Outcome run =
        killed_writer::RunAndKill([&](int ackFd) {
          RunChild(ackFd, newest + 1, [](int32_t value) {
            for (const std::string& name : FILES) killed_writer::SavePadded(name, value);
          });
        }, random, 8000);
    ASSERT_TRUE(run.acknowledged) << "the child never finished a write";
    int32_t lastAck = run.lastAck;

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
