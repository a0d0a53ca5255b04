// Scripted series of game-scene starts, wins, fails, chest-room closes and challenge starts,
// against the level each start announces.

#include <string>
#include <vector>

#include "tests/progression/ProgressionFixture.h"

namespace {

// Short builders for expected announcements, which keep the script tables below readable next to
// their step letters.
constexpr AnnouncedLevel C(int32_t number) { return {LevelType::COMMON, number}; }
constexpr AnnouncedLevel B(int32_t number) { return {LevelType::BONUS, number}; }
constexpr AnnouncedLevel CH(int32_t number) { return {LevelType::CHALLENGE, number}; }

// S start of the game scene, W win, F fail, X chest room closed, 0-9 a challenge started by index.
struct SequenceCase {
  std::string name;
  std::string script;
  std::vector<AnnouncedLevel> expected;  // one per start
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

// Takes its parameter through WithParamInterface, because ProgressionFixture already brings the
// GoogleTest base class and TestWithParam would add a second one.
class LevelSequence : public ProgressionFixture, public ::testing::WithParamInterface<SequenceCase> {
 protected:
  void Run(const std::string& script) {
    for (char step : script) {
      if (step == 'S') StartGameScene();
      else if (step == 'W') Win();
      else if (step == 'F') Fail(40);
      else if (step == 'X') levels_->OnChestRoomJustClosed();
      else if (step >= '0' && step <= '9') challenges_->StartChallenge(step - '0');
      else FAIL() << "unknown step " << step;
    }
  }
};

TEST_P(LevelSequence, EachStartAnnouncesTheExpectedLevel) {
  StartProcess();
  Run(GetParam().script);
  // Compares the whole list, so a missing or an additional announcement fails as well as a wrong
  // one.
  EXPECT_EQ(announced_, GetParam().expected);
}

// In SWSWSWS two common wins make a bonus due, the third start announces B(1), and its win leads
// back to C(3). In SWSWXSWS the chest room turns that third start into C(3), and the bonus follows
// one start later. In SWS4SSWS the challenge has no result after its first start, so the second
// announces CH(5) again, and the win returns to the unfinished C(2).
INSTANTIATE_TEST_SUITE_P(
    Scripts, LevelSequence,
    ::testing::Values(
        SequenceCase{"BonusAfterTheConfiguredWins", "SWSWSWS", {C(1), C(2), B(1), C(3)}},
        SequenceCase{"FailsDoNotCount", "SWSFSFSWS", {C(1), C(2), C(2), C(2), B(1)}},
        SequenceCase{"AFailedBonusIsOfferedAgain", "SWSWSFSWS", {C(1), C(2), B(1), B(1), C(3)}},
        SequenceCase{"BonusNumbersCycleThroughTheirFiles", "SWSWSWSWSWSWSWSWSWSWSWSWS",
                     {C(1), C(2), B(1), C(3), C(4), B(2), C(5), C(6), B(3), C(7), C(8), B(1), C(9)}},
        SequenceCase{"NoBonusRightAfterTheChestRoom", "SWSWXSWS", {C(1), C(2), C(3), B(1)}},
        SequenceCase{"ChestRoomOnlySuppressesTheNextStart", "SWSWXSFSWS", {C(1), C(2), C(3), C(3), B(1)}},
        SequenceCase{"AChallengeTakesPrecedenceAndTheDueBonusFollows", "SWSW2SWS", {C(1), C(2), CH(3), B(1)}},
        SequenceCase{"AFailedChallengeIsFollowedByTheBonusDueAtItsStart", "SWSWXS0SFS",
                     {C(1), C(2), C(3), CH(1), B(1)}},
        SequenceCase{"AChallengeRestartedBeforeItsEndStaysActive", "SWS4SSWS", {C(1), C(2), CH(5), CH(5), C(2)}},
        SequenceCase{"AChallengeWinDoesNotAdvanceTheCommonLevel", "S0SWSWS", {C(1), CH(1), C(1), C(2)}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ProgressionFixture, PastTheLastLevelTheEndlessOrderIsPlayedAndTheNumberStillGrows) {
  // The file begins at common level 10, so two wins cross from a level played as itself to one
  // taken from the order.
  PutFile(LevelManager::SAVE_FILE_NAME, Int32Bytes({0, 10, 0, 1}));
  StartProcess();
  const std::vector<int32_t>& order = levels_->GetShuffledLevelNumbers();
  ASSERT_EQ(order.size(), 8u);
  StartGameScene();
  Win();
  StartGameScene();
  Win();
  EXPECT_EQ(announced_[0], C(10));
  EXPECT_EQ(announced_[1], C(order[10 % 8]));  // level 11 is entry 10 mod 8
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 12);
  // Evaluated for number 12, where ten levels and eight entries give 1 + (12 - 11) / 8 = 1.
  EXPECT_EQ(levels_->GetPlaythroughIndex(), 1);
}

TEST_F(ProgressionFixture, AFailKeepsTheBestProgressOfCommonLevelsOnlyAndAWinClearsIt) {
  StartProcess();
  StartGameScene();
  Fail(30);
  // A lower result after 30 must not replace it, since the value kept is the maximum.
  Fail(20);
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 30);
  challenges_->StartChallenge(0);
  StartGameScene();
  // The 90 belongs to a challenge and would show up in the next check if it were counted for the
  // common level.
  Fail(90);
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 30);
  StartGameScene();
  Win();
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 0);
}

// After two wins the third start would be a bonus, yet it is C(3) here because the count of wins
// towards it is not stored. The announcements are gathered over both restarts, so the final list
// covers all three processes.
TEST_F(ProgressionFixture, TheSequenceSurvivesARestartOfTheProcessButTheBonusCountDoesNot) {
  StartProcess();
  StartGameScene();
  Win();
  StartGameScene();
  Win();  // a bonus level would come next in this process
  RestartProcess();
  StartGameScene();
  Fail(55);
  RestartProcess();
  EXPECT_EQ(levels_->GetCommonLevelNumber(), 3);
  EXPECT_EQ(levels_->GetCurrentLevelMaxProgressPercent(), 55);
  EXPECT_EQ(levels_->GetBonusLevelNumber(), 1);
  StartGameScene();
  EXPECT_EQ(announced_, (std::vector<AnnouncedLevel>{C(1), C(2), C(3), C(3)}));
}

TEST_F(ProgressionFixture, TheQueriesAnswerTheCommonLevelAndWhetherABonusIsPlayed) {
  StartProcess();
  StartGameScene();
  Win();
  StartGameScene();
  Win();
  StartGameScene();
  // During bonus 1 the query still answers the common level that waits behind it, 3, and not the
  // bonus number.
  EXPECT_EQ(MessageManager::instance->AskInt("CommonLevel"), 3);
  EXPECT_TRUE(MessageManager::instance->AskBool("IsBonusLevel"));
}

}  // namespace
