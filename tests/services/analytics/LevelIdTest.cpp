/*
 * Checks how a level id is built from a kind and a number, first through the static LevelId and
 * then through GetCurrentLevelId, which takes both from live managers. The fixture puts the level
 * manager, the challenges manager and the analytics component on one game object. The second test
 * changes the managers' fields between calls and watches the prefix change.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "progression/challenges/ChallengeWinLevel.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "services/analytics/AnalyticsExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kind = AnalyticsExtensions::LevelKind;

TEST(LevelIds, NumbersTakeFourDigitsUpTo9999AndAreCappedFrom10000) {
  const std::tuple<Kind, int32_t, const char*> cases[] = {
      {Kind::LEVEL, 7, "Level_0007"},        {Kind::LEVEL, 12, "Level_0012"},
      {Kind::LEVEL, 9999, "Level_9999"},     {Kind::LEVEL, 10000, "Level_9999+"},
      {Kind::LEVEL, 12345, "Level_9999+"},   {Kind::BONUS, 12, "Bonus_0012"},
      {Kind::CHALLENGE, 3, "Challenge_0003"}, {Kind::BONUS, 10000, "Bonus_9999+"},
  };
  for (const auto& [kind, number, id] : cases) EXPECT_EQ(AnalyticsExtensions::LevelId(kind, number), id);
}

class CurrentLevelIdTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto& managers = engine::GameObject::Create("Managers");
    levels_ = &managers.AddComponent<LevelManager>();
    challenges_ = &managers.AddComponent<ChallengesManager>();
    extensions_ = &managers.AddComponent<AnalyticsExtensions>();
  }
  LevelManager* levels_ = nullptr;
  ChallengesManager* challenges_ = nullptr;
  AnalyticsExtensions* extensions_ = nullptr;
};

TEST_F(CurrentLevelIdTest, ABonusLevelCarriesTheCommonNumberAndOutranksAChallenge) {
  ChallengeWinLevel challenge(EventOwner::Plain(this, "test"));
  levels_->commonLevelNumber = 12;
  EXPECT_EQ(extensions_->GetCurrentLevelId(), "Level_0012");
  challenges_->activeChallenge = &challenge;
  // The number is still 12, so an active challenge changes the prefix and not the number.
  EXPECT_EQ(extensions_->GetCurrentLevelId(), "Challenge_0012");
  levels_->bonusActivated = true;
  EXPECT_EQ(extensions_->GetCurrentLevelId(), "Bonus_0012");
  // The challenge is a local that dies with this body, so the manager's pointer to it is cleared
  // first.
  challenges_->activeChallenge = nullptr;
}

}  // namespace
