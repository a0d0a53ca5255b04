// Saves made inside a SaveGroup: queued as one unit when it closes, and written so that a kill
// at any moment leaves all of its files new or all old.
#include "kernel/save/SaveGroup.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/kernel/save/KilledWriter.h"

using engine::LogLevel;
using killed_writer::CompleteValue;

namespace {

// The members of each group the killed child writes. The first one is the reference the others are
// compared with after a kill.
const std::vector<std::string> FILES = {"progress.bin", "gems.bin", "skins.bin"};

// Produces the same image as IntImage(value), so the tests can compare whole files with it.
void SaveInt(const std::string& name, int32_t value) {
  GameSave save(GameSave::Type::WRITE, 0);
  save.WriteInt(value);
  save.Save(name);
}

class SaveGroupTest : public SaveFixture {
 protected:
  // Makes writing the file fail by putting a folder under its name. The "x" inside keeps that
  // folder from being empty, so it can't simply be replaced by a rename or removed as an empty
  // one.
  void BlockFile(const std::string& name) { std::filesystem::create_directories(GameSave::Folder() / name / "x"); }
  void UnblockFile(const std::string& name) { std::filesystem::remove_all(GameSave::Folder() / name); }
  // Looks for the journal and the .group files of progress.bin and gems.bin only; a test with
  // other members would have to extend it.
  bool LeftOvers() {
    return FileExists(Internal::GameSaveManager::GROUP_JOURNAL_NAME) || FileExists("progress.bin.group") ||
           FileExists("gems.bin.group");
  }
};

TEST_F(SaveGroupTest, TheSavesOfAGroupAndItsInnerGroupsAreQueuedTogetherWhenItCloses) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  // Old versions on disk, so that the backups can be checked at the end.
  PutFile("progress.bin", IntImage(1));
  PutFile("gems.bin", IntImage(1));
  {
    SaveGroup group;
    SaveInt("progress.bin", 2);
    {
      SaveGroup inner;
      SaveInt("gems.bin", 2);
    }
    // The inner group has closed but the outer one is still open, so even after two frames nothing
    // may have reached the queue or the writer.
    RunFrames(2);
    EXPECT_TRUE(manager.saveQueue().IsEmpty());
    EXPECT_FALSE(manager.IsWriting());
    // Replaces the 2 saved above within the same group, which is why the unit below has two
    // elements and not three.
    SaveInt("progress.bin", 3);
  }
  ASSERT_EQ(manager.saveQueue().Size(), 1u);
  EXPECT_EQ(manager.saveQueue().units().front().size(), 2u);
  EXPECT_FALSE(manager.IsGroupOpen());

  RunUntilWritten(manager);
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(3));
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(2));
  // The backup holds 1, not 2: the image replaced inside the group never reached the disk.
  EXPECT_EQ(FileBytes("progress.bin1"), IntImage(1));
  EXPECT_EQ(FileBytes("gems.bin1"), IntImage(1));
  EXPECT_FALSE(LeftOvers());
}

TEST_F(SaveGroupTest, AMemberSavedAgainBeforeTheGroupIsWrittenStaysInIt) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  // Keeps the writer busy with another file, so the group below is still waiting in the queue when
  // gems.bin is saved again.
  SaveInt("score.bin", 1);
  RunFrames(1);
  ASSERT_TRUE(manager.IsWriting());
  {
    SaveGroup group;
    SaveInt("progress.bin", 1);
    SaveInt("gems.bin", 1);
  }
  SaveInt("gems.bin", 2);
  // Still one unit: the later save changed the group's own element instead of queuing gems.bin a
  // second time.
  ASSERT_EQ(manager.saveQueue().Size(), 1u);
  EXPECT_EQ(manager.saveQueue().Find("gems.bin")->data, IntImage(2));
  RunUntilWritten(manager);
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(2));
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(1));
}

TEST_F(SaveGroupTest, AFailedGroupIsLoggedWithItsFilesAndWrittenWholeByTheNextFlush) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  // Only one of the two members is blocked, yet the whole group has to fail.
  BlockFile("progress.bin");
  {
    SaveGroup group;
    SaveInt("gems.bin", 4);
    SaveInt("progress.bin", 4);
  }
  RunUntilWritten(manager);
  ASSERT_FALSE(log_.Texts(LogLevel::Error).empty());
  // rfind with position 0 tests for a prefix, leaving the system's reason after the colon open.
  EXPECT_EQ(log_.Texts(LogLevel::Error)[0].rfind("Could not write save \"gems.bin\", \"progress.bin\": ", 0), 0u);

  UnblockFile("progress.bin");
  // Nothing is saved again here, so the images must have been kept from the failed attempt.
  manager.FlushNow();
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(4));
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(4));
  EXPECT_FALSE(LeftOvers());
}

TEST_F(SaveGroupTest, AGroupOpenWhenTheQueueGoesAwayIsWrittenWhole) {
  auto& manager = AddSaveManager();
  SaveGroup group;
  SaveInt("gems.bin", 8);
  SaveInt("progress.bin", 8);
  // The group is still open here and closes only at the end of the test, after the manager is
  // gone. The manager reference must not be used past this line.
  engine::GameObject::DestroyImmediate(&manager.gameObject());
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(8));
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(8));
}

// A child commits groups of three files holding one number, as fast as it can, and is killed
// with SIGKILL at random moments. After each kill and the recovery of the next start, the three
// files agree, are complete, and hold at least the last group the child saw written.
constexpr int KILL_COUNT = 50;

class KilledSaveGroups : public KilledWriterTest {};

TEST_F(KilledSaveGroups, AfterEveryKillAllFilesOfTheGroupAgree) {
  std::mt19937 random(34);
  int32_t newest = 0;
  for (int kill = 0; kill < KILL_COUNT; ++kill) {
    killed_writer::Outcome run =
        killed_writer::RunAndKill([&](int ackFd) {
          // Starting above everything found on disk keeps the numbers rising from one child to the
          // next, which the comparisons of age below rely on.
          RunChild(ackFd, newest + 1, [](int32_t value) {
            SaveGroup group;
            for (const std::string& name : FILES) killed_writer::SavePadded(name, value);
          });
        }, random, 6000);
    ASSERT_TRUE(run.acknowledged) << "the child never finished a group";
    int32_t lastAck = run.lastAck;

    // Must run before any file is read, since the kill may have come when only some of the members
    // had been replaced.
    Internal::GameSaveManager::RecoverInterruptedGroup();
    std::optional<int32_t> first = CompleteValue(FileBytes(FILES.front()));
    ASSERT_TRUE(first) << FILES.front() << " is not one complete version after kill " << kill;
    // May be greater than lastAck: the child can be killed after a group is written but before it
    // acknowledges it.
    EXPECT_GE(*first, lastAck) << "an acknowledged group was lost after kill " << kill;
    for (const std::string& name : FILES) {
      EXPECT_EQ(CompleteValue(FileBytes(name)), first) << name << " disagrees after kill " << kill;
      if (FileExists(name + "1")) {
        std::optional<int32_t> backup = CompleteValue(FileBytes(name + "1"));
        ASSERT_TRUE(backup) << name << "1 is not one complete version after kill " << kill;
        // Strictly older, because no number is saved twice.
        EXPECT_LT(*backup, *first);
      }
    }
    EXPECT_FALSE(FileExists(Internal::GameSaveManager::GROUP_JOURNAL_NAME));
    // Taken from the disk, not from lastAck. If 11 was acknowledged but 12 is on disk, the next
    // child starts at 13; starting at 12 again could leave a file and its backup with the same
    // number.
    newest = std::max(newest, *first);
  }
  // Each run acknowledges at least one number above newest, so 50 kills must bring it to 50 or
  // more.
  EXPECT_GE(newest, KILL_COUNT);
}

}  // namespace
