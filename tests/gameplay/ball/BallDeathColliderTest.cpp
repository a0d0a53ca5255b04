/*
 * Checks when a touch ends the run, in two ways. The parameterised cases hand a made-up collision
 * straight to the ball's death collider, so colour and run state can be combined freely without
 * any physics contact. The other tests let the ball roll through real physics steps and watch the
 * recorded fails, the run state and the skin's parts.
 */
#include "gameplay/ball/BallDeathCollider.h"

#include "engine/physics/Collision.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "tests/gameplay/RunFixture.h"

namespace {

using State = gameplay::GameManager::State;
using Colour = gameplay::ObstacleController::Type;

struct FailRuleCase {
  const char* name;
  Colour colour;
  State state;
  bool fails;
};
// GoogleTest finds this by its name and signature and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FailRuleCase& c, std::ostream* out) { *out << c.name; }

class FailRule : public RunFixture, public testing::WithParamInterface<FailRuleCase> {};

TEST_P(FailRule, OnlyASecondColourTouchDuringTheRunFails) {
  const FailRuleCase& c = GetParam();
  StartRun(100);
  auto& obstacle = engine::GameObject::Create("Obstacle");
  obstacle.AddComponent<gameplay::ObstacleController>().type = c.colour;
  // Forced only after StartRun, so each case begins from the same running scene and differs in
  // nothing but state and colour.
  run_->state = c.state;
  // 0.999 is 99.9 percent: cutting off the fraction reports 99, where rounding would report 100.
  run_->progress = 0.999f;
  engine::Collision touch;
  touch.gameObject = &obstacle;
  ball_->GetComponent<gameplay::BallDeathCollider>()->OnCollisionEnter(touch);
  if (c.fails) {
    ASSERT_EQ(failPercents_.size(), 1u);
    EXPECT_EQ(failPercents_[0], 99) << "the integer part of the progress";
    EXPECT_EQ(run_->state, State::FAILED);
  } else {
    EXPECT_TRUE(failPercents_.empty());
  }
}

// READY_TO_PLAY fails just as PLAYING does; a run that is already won or failed raises no further
// fail.
INSTANTIATE_TEST_SUITE_P(Ball, FailRule,
                         testing::Values(FailRuleCase{"SecondWhilePlaying", Colour::SECOND, State::PLAYING, true},
                                         FailRuleCase{"SecondBeforeTheStart", Colour::SECOND, State::READY_TO_PLAY, true},
                                         FailRuleCase{"FirstWhilePlaying", Colour::FIRST, State::PLAYING, false},
                                         FailRuleCase{"SecondAfterTheWin", Colour::SECOND, State::WON, false},
                                         FailRuleCase{"SecondAfterAFail", Colour::SECOND, State::FAILED, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class BallDeathTest : public RunFixture {};

TEST_F(BallDeathTest, TouchingTheTrackNeverFails) {
  StartRun(100);
  RunFrames(60);
  EXPECT_TRUE(failPercents_.empty());
  EXPECT_EQ(run_->state, State::PLAYING);
}

TEST_F(BallDeathTest, RollingIntoASecondColourObstacleShattersTheBall) {
  auto& obstacle = engine::GameObject::Create("Obstacle", environment_);
  // The ball starts at z = -9 and rolls at 3.7 units per second, so it covers the 3 units to this
  // point in under a second, well within the 120 frames below.
  obstacle.transform().SetPosition({0, 0.5f, -6});
  obstacle.SetLayer(*engine::Layers::Find("Obstacle2"));
  obstacle.AddComponent<engine::BoxCollider>();
  obstacle.AddComponent<gameplay::ObstacleController>().type = Colour::SECOND;
  StartRun(100);
  RunFrames(120);
  // Exactly one entry: contact that goes on after the hit must not raise a second fail.
  ASSERT_EQ(failPercents_.size(), 1u);
  EXPECT_EQ(failPercents_[0], 0) << "the ball was still behind the track's start";
  EXPECT_EQ(run_->state, State::FAILED);
  EXPECT_FALSE(ballBody_->detectCollisions());
  EXPECT_TRUE(ball_->Find("Skin/TestSkin/Dead")->activeSelf());
  EXPECT_FALSE(ball_->Find("Skin/TestSkin/Model")->activeSelf());
}

}  // namespace
