/*
 * Follows a save from GameSave::Save through the manager's queue to the disk. Once StartWriter has
 * been called, queued images are written while frames run, so the tests call RunUntilWritten
 * before they look at a file. FlushNow, destruction, a pause and the loss of focus write the queue
 * without waiting for frames. A write keeps the previous content under the name with "1" added,
 * and a failed image is held for a later attempt.
 */
#include <gtest/gtest.h>

#include "engine/input/Application.h"
#include "tests/kernel/save/SaveFixture.h"

using engine::LogLevel;

namespace {

class GameSaveManagerTest : public SaveFixture {
 protected:
  void SaveInt(const std::string& name, int32_t value) {
    GameSave save(GameSave::Type::WRITE, 0);
    save.WriteInt(value);
    save.Save(name);
  }
  // Makes the next write of `name` fail: a folder stands where the file would be renamed to.
  void BlockFile(const std::string& name) { std::filesystem::create_directories(GameSave::Folder() / name / "x"); }
  // The blocking folder has a child, and a plain remove fails on a folder that is not empty.
  void UnblockFile(const std::string& name) { std::filesystem::remove_all(GameSave::Folder() / name); }
};

TEST_F(GameSaveManagerTest, TheFileChangesOnlyOnceTheWriterRuns) {
  auto& manager = AddSaveManager();
  SaveInt("score.bin", 10);
  EXPECT_FALSE(FileExists("score.bin"));

  manager.StartWriter();
  RunUntilWritten(manager);

  EXPECT_EQ(FileBytes("score.bin"), IntImage(10));
}

TEST_F(GameSaveManagerTest, BackupHoldsTheOlderContentAfterAWrite) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  PutFile("score.bin", IntImage(1));

  SaveInt("score.bin", 2);
  RunUntilWritten(manager);

  EXPECT_EQ(FileBytes("score.bin"), IntImage(2));
  EXPECT_EQ(FileBytes("score.bin1"), IntImage(1));
}

TEST_F(GameSaveManagerTest, SavesWhileAWriteIsInFlightCoalesceBehindIt) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  SaveInt("progress.bin", 1);
  // One frame lets the writer take progress.bin out of the queue, so the size checked below counts
  // gems.bin alone.
  RunFrames(1);
  ASSERT_TRUE(manager.IsWriting());

  SaveInt("gems.bin", 1);
  SaveInt("gems.bin", 2);
  SaveInt("gems.bin", 3);
  // Three saves of one file leave a single entry holding the newest image, 3; the images 1 and 2
  // never reach the disk.
  ASSERT_EQ(manager.saveQueue().Size(), 1u);
  EXPECT_EQ(manager.saveQueue().Find("gems.bin")->data, IntImage(3));

  RunUntilWritten(manager);
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(3));
  EXPECT_FALSE(FileExists("gems.bin1"));  // written once, so nothing older to keep
}

TEST_F(GameSaveManagerTest, AFailedWriteIsLoggedAndRetriedWithTheNextSaveOfThatFile) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  BlockFile("gems.bin");
  SaveInt("gems.bin", 5);
  RunUntilWritten(manager);
  // Stops the test here if nothing was logged, since the next line reads element 0.
  ASSERT_EQ(log_.Texts(LogLevel::Error).size(), 1u);
  // A result of 0 from rfind with position 0 means "starts with"; the reason that follows comes
  // from the failure and is not compared.
  EXPECT_EQ(log_.Texts(LogLevel::Error)[0].rfind("Could not write save \"gems.bin\": ", 0), 0u);

  UnblockFile("gems.bin");
  SaveInt("gems.bin", 6);
  RunUntilWritten(manager);
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(6));
}

// Nothing is saved after the failure, so the 5 can only come from the image the manager kept.
TEST_F(GameSaveManagerTest, AFailedImageIsWrittenByTheNextFlush) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  BlockFile("gems.bin");
  SaveInt("gems.bin", 5);
  RunUntilWritten(manager);

  UnblockFile("gems.bin");
  manager.FlushNow();
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(5));
}

TEST_F(GameSaveManagerTest, FlushNowWritesEverythingQueuedBeforeItReturns) {
  auto& manager = AddSaveManager();
  manager.StartWriter();
  SaveInt("progress.bin", 1);
  SaveInt("gems.bin", 2);
  SaveInt("score.bin", 3);

  manager.FlushNow();

  EXPECT_FALSE(manager.IsWriting());
  EXPECT_TRUE(manager.saveQueue().IsEmpty());
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(1));
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(2));
  EXPECT_EQ(FileBytes("score.bin"), IntImage(3));
}

TEST_F(GameSaveManagerTest, QueuedSavesAreWrittenWhenTheManagerGoesAway) {
  auto& manager = AddSaveManager();
  SaveInt("progress.bin", 4);  // before the writer was ever started
  // The reference is dead after this call, so only the file is checked. As the writer never ran,
  // the write happens during destruction.
  engine::GameObject::DestroyImmediate(&manager.gameObject());
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(4));
}

TEST_F(GameSaveManagerTest, QueuedSavesAreWrittenWhenTheApplicationPausesOrLosesFocus) {
  // The application state is shared by the tests of this process, so it is reset before and after.
  engine::Application::ResetForTests();
  auto& manager = AddSaveManager();
  manager.StartWriter();
  SaveInt("progress.bin", 6);
  // No frame runs between the notice and the check: the write has to be finished when the call
  // returns, because a paused application may get no further frame.
  engine::Application::NotifyPaused(true);
  EXPECT_EQ(FileBytes("progress.bin"), IntImage(6));

  SaveInt("gems.bin", 7);
  engine::Application::NotifyFocused(false);
  EXPECT_EQ(FileBytes("gems.bin"), IntImage(7));
  engine::Application::ResetForTests();
}

TEST_F(GameSaveManagerTest, WithoutAQueueASaveIsReportedNotLostSilently) {
  // No manager was added, so there is no queue to take the image.
  SaveInt("gems.bin", 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "No save queue exists: \"gems.bin\" was not written"));
}

}  // namespace
