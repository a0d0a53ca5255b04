// The fifteen challenges: a try from its start to the end of challenge mode, the file and the locks.

#include "progression/challenges/ChallengeLocks.h"
#include "progression/challenges/Challenges.h"
#include "tests/progression/ProgressionFixture.h"

namespace {

// Version 1, count, `count` flag pairs, the played flag.
Bytes ChallengesImage(int32_t version, int32_t count, const std::vector<std::pair<bool, bool>>& flags, bool played) {
  // The header is two int32 values of four bytes, followed by two bytes per pair and one closing
  // byte, so fifteen pairs give 4 + 4 + 30 + 1 = 39 bytes. The count is written as passed and is
  // not taken from the size of `flags`, which lets a case claim 99 challenges while holding
  // fifteen pairs.
  Bytes bytes = Int32Bytes({version, count});
  for (auto [finished, video] : flags) {
    bytes.push_back(finished);
    bytes.push_back(video);
  }
  bytes.push_back(played);
  return bytes;
}

// `finished` is a count, not an index: FinishedUpTo(15, 4) marks 0 to 3. It must not exceed
// `count`, since the loop writes into the vector without a bounds check. The video flags stay
// false.
std::vector<std::pair<bool, bool>> FinishedUpTo(int32_t count, int32_t finished) {
  std::vector<std::pair<bool, bool>> flags(static_cast<size_t>(count), {false, false});
  for (int32_t i = 0; i < finished; ++i) flags[static_cast<size_t>(i)].first = true;
  return flags;
}

// The process already runs when a test body begins, so the managers have read their files by then.
// Tests that must put a file in place first derive from ProgressionFixture and call StartProcess
// themselves.
class ChallengeTries : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    StartProcess();
  }
  // Looks at the waiting saves instead of the file, because StoredBytes would flush and hide when
  // the save was requested. Call FlushNow before the step under test, or an older request for the
  // same file answers true.
  bool IsChallengeFileQueued() const { return saves_->saveQueue().Find(ChallengesManager::SAVE_FILE_NAME) != nullptr; }
};

TEST_F(ChallengeTries, AFreshInstallWritesThirtyNineBytesOfUnfinishedChallenges) {
  EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME), ChallengesImage(1, 15, FinishedUpTo(15, 0), false));
  EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME).size(), 39u);
  EXPECT_EQ(challenges_->GetActiveChallengeNumber(), 0);
  EXPECT_FALSE(MessageManager::instance->AskBool("IsChallengeLevel"));
}

// The played flag queues a save of its own at the first start, so the queue is flushed before the
// win; what is found afterwards comes from the win itself. The second try repeats the same steps
// on a challenge that is already finished.
TEST_F(ChallengeTries, AFirstWinSavesAtTheWinAndASecondWinSavesNothing) {
  challenges_->StartChallenge(3);
  StartGameScene();
  EXPECT_TRUE(MessageManager::instance->AskBool("IsChallengeLevel"));
  saves_->FlushNow();
  Win();
  EXPECT_TRUE(IsChallengeFileQueued());
  EXPECT_TRUE(challenges_->WasCurrentChallengeFinishedForFirstTime());
  EXPECT_TRUE(challenges_->GetChallenge(3)->IsFinishedOnce());

  StartGameScene();  // the try is over: challenge mode ends
  EXPECT_EQ(challenges_->GetActiveChallenge(), nullptr);
  // A newly started try lives through the End and PreInit of StartGameScene, while a finished one
  // is dropped by them. That is why the start comes before the scene restart here.
  challenges_->StartChallenge(3);
  StartGameScene();
  saves_->FlushNow();
  Win();
  EXPECT_FALSE(IsChallengeFileQueued());
  EXPECT_FALSE(challenges_->WasCurrentChallengeFinishedForFirstTime());
}

TEST_F(ChallengeTries, TheFirstStartMarksAChallengePlayedAndIsSaved) {
  EXPECT_FALSE(challenges_->HasAnyChallengeBeenPlayed());
  challenges_->StartChallenge(0);
  EXPECT_TRUE(challenges_->HasAnyChallengeBeenPlayed());
  // The played flag is the last byte of the file, so back() reads it whatever the number of flag
  // pairs before it.
  EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME).back(), 1);
}

// The failed try stays the active challenge until the next scene start, so GetActiveChallenge can
// still be dereferenced after the revive. The second StartGameScene then clears it.
TEST_F(ChallengeTries, AFailEndsTheTryWithoutFinishingAndAReviveKeepsItOver) {
  challenges_->StartChallenge(1);
  StartGameScene();
  Fail();
  events_->Call<Events::Progression::Revive>();
  EXPECT_TRUE(challenges_->GetActiveChallenge()->IsTryOver());
  EXPECT_FALSE(challenges_->GetChallenge(1)->IsFinishedOnce());
  StartGameScene();
  // Zero stands for no active challenge. Numbers are one above the index, so the challenge with
  // index 0 does not collide with it.
  EXPECT_EQ(challenges_->GetActiveChallengeNumber(), 0);
  EXPECT_FALSE(challenges_->GetChallenge(1)->IsActive());
}

// SetTryOver ends the try without a Win or Fail event. The last announcement comes from the second
// scene start, and it is common level 1 because no common level has been won.
TEST_F(ChallengeTries, MarkingTheTryOverEndsChallengeModeAtTheNextEnd) {
  challenges_->StartChallenge(6);
  StartGameScene();
  challenges_->SetTryOver();
  StartGameScene();
  EXPECT_EQ(announced_.back(), (AnnouncedLevel{LevelType::COMMON, 1}));
}

TEST_F(ChallengeTries, AWinOnACommonLevelChangesNoChallenge) {
  StartGameScene();
  Win();
  for (int32_t i = 0; i < ChallengesManager::CHALLENGE_COUNT; ++i)
    EXPECT_FALSE(challenges_->GetChallenge(i)->IsFinishedOnce()) << i;
}

// Valid indices run from 0 to 14, so 15 is the first one past the end. A refused start must leave
// the played flag alone as well as the active challenge.
TEST_F(ChallengeTries, AnIndexOutsideTheFifteenIsRefused) {
  challenges_->StartChallenge(15);
  challenges_->StartChallenge(-1);
  EXPECT_EQ(challenges_->GetActiveChallenge(), nullptr);
  EXPECT_FALSE(challenges_->HasAnyChallengeBeenPlayed());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "There is no challenge with the index -1"));
}

TEST_F(ChallengeTries, TheGameHandsOverFifteenDescriptions) {
  kept_->AddComponent<Challenges>();
  RunFrames(1);
  EXPECT_EQ(challenges_->GetChallengeDescription(14), "Reach the finish line");
  // One description is not fifteen, so the call logs an error. Index 1 lies past the end of that
  // list, and the lookup must still return a string.
  challenges_->SetChallengesData({std::make_shared<DefaultChallengeData>()});
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Challenge data must have 15 elements"));
  EXPECT_EQ(challenges_->GetChallengeDescription(1), "");
}

// One file put in place before start-up and the state it must load as. `rewritten` picks the
// comparison: either the bytes of a fresh file or exactly the bytes that were put there.
struct FileCase {
  std::string name;
  Bytes file;
  int32_t expectedFinished;  // challenges 0 .. n-1 finished, the rest not
  bool expectedPlayed;
  bool rewritten;  // the file is replaced by a fresh version-1 file
};
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class ChallengesFile : public ProgressionFixture, public ::testing::WithParamInterface<FileCase> {};

// The file has to be in place before StartProcess, because the managers load while it runs. Unless
// `rewritten` is set, loading must not normalise the file: one with a count of 10 or a missing
// tail keeps its own bytes.
TEST_P(ChallengesFile, IsReadWithItsCountAndFallbacks) {
  const FileCase& c = GetParam();
  PutFile(ChallengesManager::SAVE_FILE_NAME, c.file);
  StartProcess();
  for (int32_t i = 0; i < ChallengesManager::CHALLENGE_COUNT; ++i)
    EXPECT_EQ(challenges_->GetChallenge(i)->IsFinishedOnce(), i < c.expectedFinished) << "challenge " << i;
  EXPECT_EQ(challenges_->HasAnyChallengeBeenPlayed(), c.expectedPlayed);
  if (c.rewritten)
    EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME), ChallengesImage(1, 15, FinishedUpTo(15, 0), false));
  else
    EXPECT_EQ(StoredBytes(ChallengesManager::SAVE_FILE_NAME), c.file);
}

// The short file ends after the bytes 1, 0, 1 of its flags: challenge 0 is finished without its
// video, challenge 1 is finished, and every later flag reads as false, the played flag included.
// With a count of -3 no pairs are read, so the byte right after the header is the played flag.
// With 99, fifteen pairs are read and the played flag follows them.
INSTANTIATE_TEST_SUITE_P(
    Files, ChallengesFile,
    ::testing::Values(
        FileCase{"AllFifteen", ChallengesImage(1, 15, FinishedUpTo(15, 4), true), 4, true, false},
        FileCase{"CountTenLeavesTheRestUnfinished", ChallengesImage(1, 10, FinishedUpTo(10, 10), true), 10, true,
                 false},
        FileCase{"ACountAboveFifteenReadsFifteen", ChallengesImage(1, 99, FinishedUpTo(15, 15), true), 15, true,
                 false},
        FileCase{"ANegativeCountReadsNone", ChallengesImage(1, -3, {}, true), 0, true, false},
        FileCase{"AShortFileFallsBackToFalse", Bytes{1, 0, 0, 0, 15, 0, 0, 0, 1, 0, 1}, 2, false, false},
        FileCase{"LegacyVersionZeroStartsAfresh", ChallengesImage(0, 15, FinishedUpTo(15, 15), true), 0, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProgressionFixture, ACountAboveFifteenIsLoggedAsAnError) {
  PutFile(ChallengesManager::SAVE_FILE_NAME, ChallengesImage(1, 99, FinishedUpTo(15, 0), false));
  StartProcess();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "\"challenges.bin\" holds 99 challenges; reading at most 15"));
}

// RestartProcess flushes the queued saves, destroys the managers and refills challenges_, so the
// challenges are fetched anew afterwards. Challenge 5 also has a video lock but was left
// untouched, which shows that the flags are stored per challenge.
TEST_F(ProgressionFixture, TheVideoFlagsSurviveARestart) {
  StartProcess();
  challenges_->GetChallenge(2)->SetSpecialUnlockConditionComplete(true);
  challenges_->OnChallengeVideoWatched();
  RestartProcess();
  EXPECT_TRUE(challenges_->GetChallenge(2)->IsSpecialUnlockConditionComplete());
  EXPECT_FALSE(challenges_->GetChallenge(5)->IsSpecialUnlockConditionComplete());
}

// `finishedUpTo` is a count, so 5 finishes indices 0 to 4. The two expected locks are independent:
// a challenge can be locked and also want its video, or be open with the video still due.
struct LockCase {
  std::string name;
  int32_t finishedUpTo;
  std::vector<int32_t> videosWatched;
  int32_t index;
  bool locked;
  bool videoLocked;
};
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class ChallengeLockRules : public ProgressionFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ChallengeLockRules, OpenWhenEveryEarlierChallengeIsFinished) {
  const LockCase& c = GetParam();
  StartProcess();
  // The flags are set directly on the challenges, without a try or an event, so the lock rules are
  // tested apart from the course of a run.
  for (int32_t i = 0; i < c.finishedUpTo; ++i) challenges_->GetChallenge(i)->SetFinished(true);
  for (int32_t i : c.videosWatched) challenges_->GetChallenge(i)->SetSpecialUnlockConditionComplete(true);
  EXPECT_EQ(ChallengeLocks::IsChallengeLocked(c.index), c.locked);
  EXPECT_EQ(ChallengeLocks::IsVideoLocked(c.index), c.videoLocked);
}

// Indices 2, 5 and 14 want a video here, while 0, 1 and 6 do not. With five finished, index 5 is
// open, but index 6 stays locked: watching the video of 5 does not finish it.
INSTANTIATE_TEST_SUITE_P(Rules, ChallengeLockRules,
                         ::testing::Values(LockCase{"FirstIsNeverLocked", 0, {}, 0, false, false},
                                           LockCase{"SecondWaitsForTheFirst", 0, {}, 1, true, false},
                                           LockCase{"ThirdIsLockedAndWantsItsVideo", 0, {}, 2, true, true},
                                           LockCase{"ThirdOpensWithItsVideoStillDue", 2, {}, 2, false, true},
                                           LockCase{"SixthOpenButVideoLocked", 5, {}, 5, false, true},
                                           LockCase{"SixthAfterItsVideo", 5, {5}, 5, false, false},
                                           LockCase{"SeventhLockedBehindTheSixth", 5, {5}, 6, true, false},
                                           LockCase{"FifteenthWantsItsVideo", 14, {}, 14, false, true}),
                         [](const auto& info) { return info.param.name; });

// A due video counts once its challenge is open. Index 2 wants its video from the start, yet the
// answer stays false until 0 and 1 are finished, and it turns false again when the video flag is
// set. The first query must come before StartProcess to cover the state without a manager.
TEST_F(ProgressionFixture, AnOpenChallengeWaitingForItsVideoIsReported) {
  EXPECT_FALSE(ChallengeLocks::IsAnyChallengeVideoLocked());  // no manager yet
  StartProcess();
  EXPECT_FALSE(ChallengeLocks::IsAnyChallengeVideoLocked());
  challenges_->GetChallenge(0)->SetFinished(true);
  challenges_->GetChallenge(1)->SetFinished(true);
  EXPECT_TRUE(ChallengeLocks::IsAnyChallengeVideoLocked());
  challenges_->GetChallenge(2)->SetSpecialUnlockConditionComplete(true);
  EXPECT_FALSE(ChallengeLocks::IsAnyChallengeVideoLocked());
}

}  // namespace
