// The in-level score panel with the shipped layout: the score and high score, and the judge of
// verbal praise over knocks on a driven clock.

#include "engine/data/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/fever/FeverMode.h"
#include "gameplay/score/ScoreComponents.h"
#include "gameplay/score/ScoreGroup.h"
#include "kernel/events/GameEvents.h"
#include "progression/score/ScoreManager.h"
#include "tests/gameplay/RunFixture.h"
#include "ui/framework/FrameworkComponents.h"

namespace {

using gameplay::ScoreGroup;
using State = gameplay::GameManager::State;

// Drives the panel through the event bus: a test knocks, runs frames, then reads the panel's
// fields and what the two listeners collected. Both the score manager and the fever mode exist
// before the panel is instantiated, and the component types are registered before the prefab is
// loaded.
class ScoreGroupTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    gameplay::RegisterScoreComponents();
    scores_ = &engine::GameObject::Create("Scores").AddComponent<ScoreManager>();
    scores_->highscore = 120;
    fever_ = &engine::GameObject::Create("FeverMode").AddComponent<gameplay::FeverMode>();
    auto prefab = engine::Prefab::Load("prefabs/ui/ScoreGroup.json");
    ASSERT_TRUE(prefab);
    engine::GameObject* panel = prefab->Instantiate(&engine::GameObject::Create("Canvas"));
    ASSERT_TRUE(panel);
    group_ = panel->GetComponent<ScoreGroup>();
    ASSERT_TRUE(group_);
    EventOwner owner = EventOwner::Plain(this, "praise");
    bus_->AddListener<Events::Game::VerbalRewardGiven>(
        owner, [this](const Events::Game::VerbalRewardGiven& e) { tiers_.push_back(e.tier); });
    bus_->AddListener<Events::Progression::AddScore>(
        owner, [this](const Events::Progression::AddScore& e) { bonuses_.push_back(e.count); });
    RunFrames(1);
    StartRun();
    // Points raised while the run starts are dropped, so a test's list holds what came after its
    // own first step.
    bonuses_.clear();
  }
  void Knock(int32_t amount) { bus_->Call(Events::Game::ObstacleDisturbed(amount)); }
  // Turns seconds into frames at 60 a second. The cast truncates, so the added half rounds to the
  // nearest frame: 0.4 gives 24 frames and 1.05 gives 63, even if the float product lands just
  // below the whole number.
  void Seconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  // The bonuses raised, leaving out the distance points of the rolling ball.
  std::vector<int32_t> Bonuses() const {
    std::vector<int32_t> big;
    // A count of 1 is taken for a distance point, so a bonus of 1 would be lost here as well. The
    // bonuses expected below start at 25.
    for (int32_t b : bonuses_)
      if (b > 1) big.push_back(b);
    return big;
  }
  std::string PopupScore() {
    return group_->gameObject().Find("AddedScore/Score")->GetComponent<engine::Text>()->text;
  }
  template <size_t N>
  static bool OneOf(const std::string& text, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), text) != words.end();
  }

  ScoreManager* scores_ = nullptr;
  gameplay::FeverMode* fever_ = nullptr;
  ScoreGroup* group_ = nullptr;
  std::vector<int32_t> tiers_;
  std::vector<int32_t> bonuses_;
};

TEST_F(ScoreGroupTest, ShowsTheHighScoreUntilTheRunStartsAndPulsesOnEachScoreChange) {
  InitLevel(100);
  RunFrames(1);
  EXPECT_EQ(group_->highscoreGroup->alpha, 1);
  EXPECT_EQ(group_->gameObject().Find("HighscoreGroup/Text")->GetComponent<engine::Text>()->text, "120");
  RunFrames(40);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  Seconds(0.4f);
  EXPECT_EQ(group_->highscoreGroup->alpha, 0);
  // Two changes fall within one frame, and the text must end on the later one. The pulse is caught
  // one frame after, above 1.2 times the size, and has settled back to 1 within 18 more frames.
  bus_->Call(Events::Progression::ScoreChanged(41));
  bus_->Call(Events::Progression::ScoreChanged(42));
  RunFrames(1);
  EXPECT_EQ(group_->scoreText->text, "42") << "refreshed once per frame";
  EXPECT_GT(group_->scoreText->transform().localScale().x, 1.2f);
  Seconds(0.3f);
  EXPECT_NEAR(group_->scoreText->transform().localScale().x, 1, 1e-4f);
}

// The sum of 50 earns tier 1 and a bonus of 25, while 49 earns nothing. The second knock comes
// half a second after the first, so both still count together.
TEST_F(ScoreGroupTest, KnocksAddUpWithinASecondAndAreJudgedATenthAfterTheLast) {
  Knock(49);
  Seconds(0.5f);
  EXPECT_TRUE(tiers_.empty()) << "49 earns nothing";
  Knock(1);
  // Three frames are 0.05 s, short of the tenth of a second of quiet that the judging waits for.
  // The next six bring it to 0.15 s.
  RunFrames(3);
  EXPECT_TRUE(tiers_.empty()) << "the knocking may go on";
  Seconds(0.1f);
  EXPECT_EQ(tiers_, (std::vector<int32_t>{1}));
  EXPECT_EQ(Bonuses(), (std::vector<int32_t>{25}));
  EXPECT_TRUE(OneOf(group_->VerbalRewardText(), ScoreGroup::VERBAL_REWARDS_TIER_1));
  EXPECT_EQ(group_->disturbanceRecordCount, 0u) << "the knocks that earned it are used up";
}

TEST_F(ScoreGroupTest, TheTopTierWaitsUntilAPraiseHasCome) {
  // The same 150 is knocked twice. With no praise before it, it gives tier 2 and a bonus of 50;
  // after that praise it gives tier 3 and 100.
  Knock(150);
  Seconds(0.2f);
  EXPECT_EQ(tiers_, (std::vector<int32_t>{2}));
  EXPECT_TRUE(OneOf(group_->VerbalRewardText(), ScoreGroup::VERBAL_REWARDS_TIER_2));
  Seconds(1.1f);  // the praise has gone
  EXPECT_FALSE(group_->verbalRewardActive);
  Knock(150);
  Seconds(0.2f);
  EXPECT_EQ(tiers_, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Bonuses(), (std::vector<int32_t>{50, 100}));
  EXPECT_TRUE(OneOf(group_->VerbalRewardText(), ScoreGroup::VERBAL_REWARDS_TIER_3));
}

TEST_F(ScoreGroupTest, AShowingPraiseGivesWayOnlyToAHigherTier) {
  Knock(50);
  Seconds(1.3f);  // a tier-1 praise came and went
  Knock(90);
  Seconds(0.2f);
  ASSERT_EQ(tiers_, (std::vector<int32_t>{1, 2}));
  // The 90 was used up by its own praise, so the window holds 60 and not 150. That sum is worth
  // tier 1, which can't displace tier 2, and its record stays in the window to count towards the
  // next knock.
  Knock(60);
  Seconds(0.2f);
  EXPECT_EQ(tiers_.size(), 2u) << "a tier-1 sum waits behind the tier-2 praise";
  EXPECT_EQ(group_->disturbanceRecordCount, 1u);
  Knock(90);  // 150 in the window: the top tier
  Seconds(0.2f);
  EXPECT_EQ(tiers_, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ScoreGroupTest, AKnockCountsForOneSecondOfRealTimeWhateverTheTimeScale) {
  // At a tenth of the speed, 1.05 s of real time is about 0.1 s of game time. A window measured in
  // game time would still hold the first 30, and the sum of 60 would earn a praise.
  engine().clock().SetTimeScale(0.1f);
  Knock(30);
  Seconds(1.05f);
  Knock(30);
  Seconds(0.2f);
  EXPECT_TRUE(tiers_.empty());
  EXPECT_EQ(group_->disturbanceRecordCount, 1u);
}

TEST_F(ScoreGroupTest, AFailEndsThePraiseAtTheNextFrameAndRecordsNothing) {
  Knock(60);
  Seconds(0.2f);
  ASSERT_TRUE(group_->verbalRewardActive);
  // The state is written directly and no event is raised, so the panel has to notice the fail by
  // itself during the next frame.
  run_->state = State::FAILED;
  RunFrames(1);
  EXPECT_FALSE(group_->verbalRewardActive);
  Knock(60);
  EXPECT_EQ(group_->disturbanceRecordCount, 0u);
}

TEST_F(ScoreGroupTest, ThePopupShowsTheBonusTimesTheLevelsMultiplier) {
  scores_->scoreMultiplier = 3;
  Knock(100);
  Seconds(0.2f);
  // The event carries the plain bonus of 50 for tier 2, and the multiplier shows up in the popup:
  // 50 times 3 is 150.
  EXPECT_EQ(Bonuses(), (std::vector<int32_t>{50}));
  EXPECT_EQ(PopupScore(), "150");
  EXPECT_EQ(group_->specialAddedScoreGroup->alpha, 1);
}

TEST_F(ScoreGroupTest, OnlyTheNewest420KnocksAreKept) {
  // The first ten knocks carry 5 and the other 420 carry 0, all within one frame so that none
  // expires. Dropping the oldest leaves a sum of 0; dropping the newest would leave 50. A knock of
  // 0 still takes up a record.
  for (int i = 0; i < 430; ++i) Knock(i < 10 ? 5 : 0);
  ASSERT_EQ(group_->disturbanceRecordCount, ScoreGroup::DISTURBANCE_RECORD_CAPACITY);
  int32_t sum = 0;
  for (const auto& record : group_->Records()) sum += record.amount;
  EXPECT_EQ(sum, 0) << "the ten oldest went";
}

TEST_F(ScoreGroupTest, APraiseThatStartsFeverIsReplacedByFeverWithBothBonuses) {
  // The level is preset high enough for a single tier-1 praise to start fever. The praise is still
  // reported and paid first, 25 and then the fever bonus, although its words give way to the fever
  // text.
  fever_->feverLevel = 0.6f;
  fever_->holdTimer = 2;
  Knock(50);
  Seconds(0.2f);
  EXPECT_TRUE(fever_->feverModeActive);
  EXPECT_EQ(tiers_, (std::vector<int32_t>{1}));
  EXPECT_EQ(Bonuses(), (std::vector<int32_t>{25, ScoreGroup::FEVER_BONUS}));
  EXPECT_EQ(group_->VerbalRewardText(), "FEVER!");
  auto* text = group_->verbalReward->GetComponent<engine::Text>();
  EXPECT_EQ(text->color, ScoreGroup::FEVER_MODE_VERBAL_REWARD_COLOR);
  EXPECT_NEAR(text->fontSize, group_->initialVerbalRewardFontSize * 1.4f, 1e-3f);
  EXPECT_EQ(PopupScore(), "150");
}

}  // namespace
