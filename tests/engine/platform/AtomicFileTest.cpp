/*
 * Checks writing and copying by way of a temporary file that is renamed over the target, so the
 * target keeps its old content until the new one is complete. Failures to open the temporary file,
 * to rename it and to find the source come back in the result instead of being thrown.
 */
#include "engine/platform/AtomicFile.h"

#include "tests/engine/platform/ScratchFolder.h"

using engine::CopyFileAtomically;
using engine::TemporaryPathFor;
using engine::WriteFileAtomically;

namespace {

class AtomicFileTest : public ScratchFolder {};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  auto path = Path("score.bin");
  // Longer than the new text, so leftover bytes of the old content would show.
  Put(path, "old content that is longer");

  auto result = WriteFileAtomically(path, Bytes("new"));

  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Contents(path), "new");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST_F(AtomicFileTest, FailedReplaceKeepsWhatWasThere) {
  // A folder in the file's place cannot be renamed over.
  auto path = Path("gems.bin");
  std::filesystem::create_directories(path / "occupied");

  auto result = WriteFileAtomically(path, Bytes("new"));

  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("gems.bin"), std::string::npos) << result.error;
  EXPECT_TRUE(std::filesystem::is_directory(path / "occupied"));
  // Here the temporary file could be written and only the rename failed, so the writer has to
  // remove it itself.
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(path)));
}

TEST_F(AtomicFileTest, FailureToOpenTheTemporaryFileIsReported) {
  auto result = WriteFileAtomically(Path("missing-folder/gems.bin"), Bytes("x"));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

TEST_F(AtomicFileTest, CopyTakesTheWholeSource) {
  // The explicit length of 4 keeps the zero byte, which would otherwise end the string after the
  // first letter.
  std::string binary("a\0b\xff", 4);
  Put(Path("from"), binary);
  Put(Path("to"), "previous");

  EXPECT_TRUE(CopyFileAtomically(Path("from"), Path("to")).ok);
  EXPECT_EQ(Contents(Path("to")), binary);
}

TEST_F(AtomicFileTest, CopyOfAMissingFileFailsAndKeepsTheTarget) {
  Put(Path("to"), "previous");
  EXPECT_FALSE(CopyFileAtomically(Path("absent"), Path("to")).ok);
  EXPECT_EQ(Contents(Path("to")), "previous");
}

}  // namespace
