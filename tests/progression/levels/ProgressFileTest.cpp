// "progress.bin": its bytes, its fallbacks and the first start without it.

#include "tests/progression/ProgressionFixture.h"

namespace {

using ProgressFile = ProgressionFixture;

// The four integers are the version, the common level, the best progress percent and the bonus
// level.
TEST_F(ProgressFile, AFirstStartWritesLevelOneNoProgressAndBonusOne) {
  StartProcess();
  EXPECT_EQ(StoredBytes(LevelManager::SAVE_FILE_NAME), Int32Bytes({0, 1, 0, 1}));
}

TEST_F(ProgressFile, WinsAndFailsAreWrittenByteForByte) {
  StartProcess();
  StartGameScene();
  Win();
  StartGameScene();
  Win();
  StartGameScene();  // bonus 1
  // Winning the bonus raises the bonus number to 2 and leaves the common level at 3, so each
  // stored field ends with a value of its own and a swapped pair would be noticed.
  Win();
  StartGameScene();
  Fail(37);
  EXPECT_EQ(StoredBytes(LevelManager::SAVE_FILE_NAME), Int32Bytes({0, 3, 37, 2}));
  RestartProcess();
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 3);
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 37);
  EXPECT_EQ(levels_->GetBonusLevelNumber(), 2);
}

// The fallback of 1 applies to the progress too, so a file cut after the level reads 1 percent,
// whereas a start without a file writes 0.
TEST_F(ProgressFile, AShortFileFallsBackToOneForWhatIsMissing) {
  PutFile(LevelManager::SAVE_FILE_NAME, Int32Bytes({0, 42}));
  StartProcess();
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 42);
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 1);
  EXPECT_EQ(levels_->GetBonusLevelNumber(), 1);
}

// Version 7 changes neither the field order nor the values read.
TEST_F(ProgressFile, AnotherVersionIsReadTheSameWay) {
  PutFile(LevelManager::SAVE_FILE_NAME, Int32Bytes({7, 12, 5, 4}));
  StartProcess();
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 12);
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 5);
  EXPECT_EQ(levels_->GetBonusLevelNumber(), 4);
}

// The level is found by remainder: with eight entries, 1999999999 % 8 selects entry 7. A loop that
// subtracted whole passes would take far longer for such a number.
TEST_F(ProgressFile, AHugeLevelNumberFromADamagedFileIsMappedAtOnce) {
  PutFile(LevelManager::SAVE_FILE_NAME, Int32Bytes({0, 2000000000, 0, 2000000000}));
  StartProcess();
  StartGameScene();
  const std::vector<int32_t>& order = levels_->GetShuffledLevelNumbers();
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].number, order[(2000000000 - 1) % order.size()]);
}

// The manager already holds level 1 from its start, so reading 9 and 3 proves that the event
// replaces values in memory.
TEST_F(ProgressFile, ACloudSaveLoadedReadsTheFileAgain) {
  StartProcess();
  saves_->FlushNow();  // the first start's own write must not land on top of the restored file
  PutFile(LevelManager::SAVE_FILE_NAME, Int32Bytes({0, 9, 0, 3}));
  events_->Call<Events::DataStorage::CloudSaveLoaded>();
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 9);
  EXPECT_EQ(levels_->GetBonusLevelNumber(), 3);
}

}  // namespace
