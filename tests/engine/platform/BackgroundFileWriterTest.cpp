/*
 * Checks a writer that takes jobs through Start, runs them in the order given and returns a shared
 * handle for each. Wait blocks until that job is done, and the handle then tells whether it
 * succeeded and, if not, why.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include "tests/engine/platform/ScratchFolder.h"

using engine::BackgroundFileWriter;
using engine::FileWriteJob;

namespace {

class BackgroundFileWriterTest : public ScratchFolder {
 protected:
  // The backup sits beside the file under its name plus 1, as in score.bin and score.bin1.
  FileWriteJob WithBackup(const std::string& name, const std::string& text) {
    return {Path(name), Path(name + "1"), Bytes(text)};
  }
};

TEST_F(BackgroundFileWriterTest, BackupHoldsThePreviousContent) {
  Put(Path("score.bin"), "older");
  BackgroundFileWriter writer;

  auto write = writer.Start(WithBackup("score.bin", "newer"));
  write->Wait();

  EXPECT_TRUE(write->Succeeded()) << write->error();
  EXPECT_EQ(Contents(Path("score.bin")), "newer");
  EXPECT_EQ(Contents(Path("score.bin1")), "older");
}

TEST_F(BackgroundFileWriterTest, AMissingOrEmptyFileLeavesTheBackupAlone) {
  Put(Path("gems.bin"), "");
  Put(Path("gems.bin1"), "good backup");
  BackgroundFileWriter writer;

  // gems.bin exists but is empty and new.bin does not exist. Backing up the empty file would wipe
  // out the good backup.
  auto empty = writer.Start(WithBackup("gems.bin", "first"));
  auto missing = writer.Start(WithBackup("new.bin", "first"));
  empty->Wait();
  missing->Wait();

  EXPECT_EQ(Contents(Path("gems.bin1")), "good backup");
  EXPECT_FALSE(std::filesystem::exists(Path("new.bin1")));
  EXPECT_EQ(Contents(Path("new.bin")), "first");
}

TEST_F(BackgroundFileWriterTest, WritesRunInTheOrderStarted) {
  BackgroundFileWriter writer;
  std::shared_ptr<const engine::FileWrite> last;
  for (int i = 0; i < 20; ++i) last = writer.Start({Path("progress.bin"), std::nullopt, Bytes(std::to_string(i))});
  // Waiting for the last job is enough: the 19 before it have run by then, and the file holds the
  // last number written.
  last->Wait();
  EXPECT_EQ(Contents(Path("progress.bin")), "19");
}

TEST_F(BackgroundFileWriterTest, FailureIsReportedToThePoller) {
  // A folder that is not empty stands in the file's place, so the final rename fails and the error
  // has to come through the handle.
  std::filesystem::create_directories(Path("gems.bin") / "occupied");
  BackgroundFileWriter writer;

  auto write = writer.Start({Path("gems.bin"), std::nullopt, Bytes("x")});
  write->Wait();

  EXPECT_TRUE(write->IsDone());
  EXPECT_FALSE(write->Succeeded());
  EXPECT_FALSE(write->error().empty());
}

TEST_F(BackgroundFileWriterTest, DestructionFinishesEveryStartedWrite) {
  std::shared_ptr<const engine::FileWrite> write;
  {
    BackgroundFileWriter writer;
    // Nothing waits here, so the writer's destructor at the end of the block must finish all five
    // jobs. The handle is shared and stays usable after the writer is gone.
    for (int i = 0; i < 5; ++i) write = writer.Start({Path("file" + std::to_string(i)), std::nullopt, Bytes("x")});
  }
  EXPECT_TRUE(write->IsDone());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Contents(Path("file" + std::to_string(i))), "x");
}

}  // namespace
