// The run score and the best score over wins, fails, revives and challenges.

#include "tests/progression/ProgressionFixture.h"

namespace {

class Score : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    // Each test begins with loaded managers and the files of a first start already written.
    StartProcess();
  }
  // Sets the level directly, so a test reaches any multiplier without playing up to it.
  void SetLevel(int32_t level) { levels_->commonLevelNumber = level; }
  void RunStart() { events_->Call<Events::Progression::Start>(); }
  void AddPoints(int32_t count) { events_->Call(Events::Progression::AddScore(count)); }
  void Revive() { events_->Call<Events::Progression::Revive>(); }
  // Changes memory only; the file keeps its old scores until a win, a fail or an explicit Save.
  void SetScores(int32_t score, int32_t highscore) {
    score_->score = score;
    score_->highscore = highscore;
  }
};

TEST_F(Score, AFirstStartWritesZeroScores) {
  // The three integers are the version, the run score and the best score.
  EXPECT_EQ(StoredBytes(ScoreManager::SAVE_FILE_NAME), Int32Bytes({0, 0, 0}));
}

// Level 12 multiplies by 11, so 1 point gives 11 and 2 more give 22. The event carries the new
// total, hence 33 as the second value.
TEST_F(Score, PointsAreMultipliedByTheMultiplierOfTheCommonLevel) {
  SetLevel(12);
  std::vector<int32_t> changes;
  events_->AddListener<Events::Progression::ScoreChanged>(
      EventOwner::Plain(this, "score"), std::function<void(const Events::Progression::ScoreChanged&)>(
                                            [&](const Events::Progression::ScoreChanged& e) { changes.push_back(e.score); }));
  RunStart();
  AddPoints(1);
  AddPoints(2);
  EXPECT_EQ(score_->GetScoreMultiplier(), 11);
  EXPECT_EQ(changes, (std::vector<int32_t>{11, 33}));
}

// The multiplier of level 0 is 0, so 100 points add nothing.
TEST_F(Score, LevelZeroCountsNothing) {
  SetLevel(0);
  RunStart();
  AddPoints(100);
  EXPECT_EQ(score_->GetScore(), 0);
}

TEST_F(Score, AWinKeepsTheScoreForTheNextLevelAndSavesTheBest) {
  RunStart();
  // A first start is at level 1 with multiplier 1, so the 500 points count as 500.
  AddPoints(500);
  Win();
  EXPECT_EQ(StoredBytes(ScoreManager::SAVE_FILE_NAME), Int32Bytes({0, 500, 500}));
  RunStart();
  AddPoints(5);  // level 2: each point counts 2
  EXPECT_EQ(score_->GetScore(), 510);
}

// The fail raises the best from 600 to 800 and stores a run score of 0, while the lost 800 is
// remembered for a revive. The revive puts it back, stores it again and withdraws the new-best
// mark, but the best stays at 800.
TEST_F(Score, AFailDropsTheScoreAndARevivesGivesItBack) {
  SetScores(800, 600);
  Fail();
  EXPECT_EQ(score_->GetHighscore(), 800);
  EXPECT_EQ(score_->GetScore(), 0);
  EXPECT_TRUE(score_->IsHighscore());
  EXPECT_EQ(StoredBytes(ScoreManager::SAVE_FILE_NAME), Int32Bytes({0, 0, 800}));
  Revive();
  EXPECT_EQ(score_->GetScore(), 800);
  EXPECT_FALSE(score_->IsHighscore());
  EXPECT_EQ(StoredBytes(ScoreManager::SAVE_FILE_NAME), Int32Bytes({0, 800, 800}));
}

// Score and best are both 0 here, and a tie at zero does not count as a new best.
TEST_F(Score, AFailWithNoScoreIsNoBest) {
  Fail();
  EXPECT_FALSE(score_->IsHighscore());
}

TEST_F(Score, AFailBelowTheBestIsNoBestAndTheNextStartForgetsTheLostScore) {
  SetScores(300, 600);
  Fail();
  EXPECT_FALSE(score_->IsHighscore());
  // A new run start lies between the fail and the revive, so the 300 is no longer there to give
  // back.
  RunStart();
  Revive();
  EXPECT_EQ(score_->GetScore(), 0);
}

TEST_F(Score, AChallengeChangesNoScoreAndNoFileButTheMultiplierFollowsTheLevel) {
  SetScores(200, 700);
  // SetScores leaves the file alone, so this save creates the state that the bytes are compared
  // with at the end.
  score_->Save();
  Bytes before = StoredBytes(ScoreManager::SAVE_FILE_NAME);
  SetLevel(30);
  challenges_->StartChallenge(0);
  StartGameScene();
  RunStart();
  AddPoints(10);
  Fail();
  Revive();
  Win();
  // Level 30 gives 10 + 20 / 2 = 20, so the multiplier is worked out although the 10 points are
  // not added.
  EXPECT_EQ(score_->GetScoreMultiplier(), 20);
  EXPECT_EQ(score_->GetScore(), 200);
  EXPECT_EQ(score_->GetHighscore(), 700);
  EXPECT_EQ(StoredBytes(ScoreManager::SAVE_FILE_NAME), before);
}

TEST_F(Score, TheScoresSurviveARestartAndMissingValuesReadZero) {
  SetScores(40, 90);
  Win();
  RestartProcess();
  EXPECT_EQ(score_->GetScore(), 40);
  EXPECT_EQ(score_->GetHighscore(), 90);
  // Pending writes must go out before the file is replaced, or they could land on top of it.
  saves_->FlushNow();
  // Version 3 with a score and no best: the score is read as usual and the missing best becomes 0.
  PutFile(ScoreManager::SAVE_FILE_NAME, Int32Bytes({3, 25}));
  RestartProcess();
  EXPECT_EQ(score_->GetScore(), 25);
  EXPECT_EQ(score_->GetHighscore(), 0);
}

}  // namespace
