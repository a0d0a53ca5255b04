/*
 * Checks reading, writing, copying and deleting files in the writable data folder and the
 * read-only packed folder. Each test gets a fresh scratch root with both folders, and the engine's
 * paths are pointed at it before QFile is used. Results are mostly checked through the file system
 * itself rather than through QFile, so a mistake in QFile cannot hide itself. One test kills a
 * writing child process again and again to show that a file is replaced whole or not at all.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "kernel/utils/QFile.h"

using Utils::QFile;

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process: several test runs may share the machine's temporary folder.
    root_ = std::filesystem::temp_directory_path() /
            ("qfile-test-" + std::to_string(::getpid()) + "-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run with the same process id and test name may have left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(root_ / "packed");
    engine::Paths::SetDataDir(root_ / "data");
    engine::Paths::SetAssetDir(root_ / "packed");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // test body starts.
    std::ofstream(root_ / "packed" / "Icon.jpg", std::ios::binary) << "icon";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // A missing file reads as an empty string here, so tests check absence with exists instead.
  std::string ReadData(const std::string& path) {
    std::ifstream file(root_ / "data" / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::filesystem::path root_;
};

// Asking whether a file exists has a side effect: it creates the parent folders, but not the file.
// The write that follows depends on it, because WritePersistentData does not create missing
// folders itself.
TEST_F(Files, ExistenceTestCreatesTheFoldersOnTheWay) {
  EXPECT_FALSE(QFile::PersistentDataExists("a/b/c.bin"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "data" / "a" / "b"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "data" / "a" / "b" / "c.bin"));
  QFile::WritePersistentData("a/b/c.bin", QFile::Bytes{1, 2});
  EXPECT_TRUE(QFile::PersistentDataExists("a/b/c.bin"));
  EXPECT_FALSE(QFile::PersistentDataExists("top.bin"));
}

TEST_F(Files, WritingReplacesTheFileAndAbsentDataWritesNothing) {
  QFile::WritePersistentData("f.bin", QFile::Bytes{'l', 'o', 'n', 'g'});
  // The second content is shorter, so bytes left over from "long" would show up in the read.
  QFile::WritePersistentData("f.bin", QFile::Bytes{'x'});
  EXPECT_EQ(ReadData("f.bin"), "x");
  QFile::WritePersistentData("g.bin", std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(root_ / "data" / "g.bin"));
  QFile::DeletePersistentData("f.bin");
  EXPECT_FALSE(std::filesystem::exists(root_ / "data" / "f.bin"));
}

TEST_F(Files, WritingIntoAMissingFolderIsALoggedFailureNotAnException) {
  engine::LogCapture log;
  engine::Log::SetStderrEnabled(false);
  // No existence test has created the folder "missing", so the write fails. It must return false
  // and log exactly one error, and the next write must work as usual.
  EXPECT_FALSE(QFile::WritePersistentData("missing/f.bin", QFile::Bytes{1}));
  engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(QFile::WritePersistentData("f.bin", QFile::Bytes{1}));
}

// A child rewrites one file with two contents of different lengths until it is killed; each kill
// must leave one of them whole.
TEST_F(Files, AWriteKilledMidwayLeavesTheOldOrTheNewContent) {
  // The contents differ in both letter and length, so a cut or mixed file matches neither of them.
  const std::string first(300000, 'a'), second(200000, 'b');
  ASSERT_TRUE(QFile::WritePersistentData("picture.png", QFile::Bytes(first.begin(), first.end())));
  // The fixed seed repeats the same delays on each run, though the point a write has reached when
  // the kill comes still varies.
  std::mt19937 random(34);
  std::uniform_int_distribution<int> killDelayMicroseconds(0, 20000);
  for (int kill = 0; kill < 30; ++kill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no exit, so the child never gets back into the test framework; only the kill
      // ends it.
      for (int i = 0;; ++i) {
        const std::string& text = i % 2 ? first : second;
        QFile::WritePersistentData("picture.png", QFile::Bytes(text.begin(), text.end()));
      }
    }
    ::usleep(static_cast<useconds_t>(killDelayMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so no write can be under way during this read.
    std::string content = ReadData("picture.png");
    ASSERT_TRUE(content == first || content == second) << "a cut file of " << content.size() << " bytes";
  }
}

TEST_F(Files, PackedFilesReadOrComeBackAbsent) {
  auto icon = QFile::ReadStreamingAsset("Icon.jpg");
  ASSERT_TRUE(icon);
  EXPECT_EQ(std::string(icon->begin(), icon->end()), "icon");
  EXPECT_TRUE(QFile::StreamingAssetExists("Icon.jpg"));
  EXPECT_FALSE(QFile::ReadStreamingAsset("Missing.jpg"));
  EXPECT_FALSE(QFile::StreamingAssetExists("Missing.jpg"));
}

// The first copy also creates the SharePictures folder. The second finds a file there and leaves
// its content alone, so a user's own picture survives. A missing source creates no target file.
TEST_F(Files, CopyNeverReplacesAnExistingFile) {
  QFile::CopyFromStreamingToPersistent("Icon.jpg", "SharePictures/Icon.jpg");
  EXPECT_EQ(ReadData("SharePictures/Icon.jpg"), "icon");
  QFile::WritePersistentData("SharePictures/Icon.jpg", QFile::Bytes{'m', 'i', 'n', 'e'});
  QFile::CopyFromStreamingToPersistent("Icon.jpg", "SharePictures/Icon.jpg");
  EXPECT_EQ(ReadData("SharePictures/Icon.jpg"), "mine");
  QFile::CopyFromStreamingToPersistent("Missing.jpg", "Other/Missing.jpg");
  EXPECT_FALSE(std::filesystem::exists(root_ / "data" / "Other" / "Missing.jpg"));
}

}  // namespace
