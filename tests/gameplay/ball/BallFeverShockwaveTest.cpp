// Praise in fever mode: the ring that spreads flat from the ball and fades, and the shove of the
// obstacles within reach.
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "kernel/events/GameEvents.h"
#include "tests/gameplay/ball/BallEffectsFixture.h"

namespace {

class BallFeverShockwaveTest : public BallEffectsFixture {
 protected:
  void Praise() { bus_->Call(Events::Game::VerbalRewardGiven(1)); }
  engine::GameObject& Shockwave() { return *Effect("FeverShockwave"); }
  float ShockwaveAlpha() { return Shockwave().GetComponent<engine::MeshRenderer>()->material()->colour.a; }
};

TEST_F(BallFeverShockwaveTest, NothingHappensOutsideFeverMode) {
  Init();
  Praise();
  RunFrames(5);
  EXPECT_FALSE(Shockwave().activeSelf());
}

TEST_F(BallFeverShockwaveTest, TheRingSpreadsFlatFadesAndGoes) {
  Init();
  Tap();
  ballController_->feverModeActive = true;
  Praise();
  EXPECT_TRUE(Shockwave().activeSelf());
  EXPECT_EQ(Shockwave().transform().localScale(), glm::vec3(0));
  RunFrames(9);  // 0.15 s, half way
  EXPECT_NEAR(Shockwave().transform().localScale().x, 3, 0.25f);
  EXPECT_NEAR(ShockwaveAlpha(), 0.5f, 0.05f);
  glm::quat flat = engine::Transform::EulerToQuat({-90, 0, 0});
  EXPECT_NEAR(std::abs(glm::dot(Shockwave().transform().rotation(), flat)), 1, 1e-4f)
      << "lies flat on the track while the ball rolls";
  RunFrames(10);
  EXPECT_FALSE(Shockwave().activeSelf());
}

TEST_F(BallFeverShockwaveTest, PraiseAgainRestartsTheRing) {
  Init();
  ballController_->feverModeActive = true;
  Praise();
  RunFrames(12);
  Praise();
  RunFrames(3);
  EXPECT_LT(Shockwave().transform().localScale().x, 1.5f);
  EXPECT_GT(ShockwaveAlpha(), 0.75f);
}

struct PushCase {
  const char* name;
  const char* layer;
  glm::vec3 offset;      // from the ball
  bool colliderOnChild;  // the body sits on the collider's parent
  float expectedSpeed;   // mass 1: the impulse
};
void PrintTo(const PushCase& c, std::ostream* out) { *out << c.name; }

class FeverShockwavePush : public BallFeverShockwaveTest, public testing::WithParamInterface<PushCase> {};

TEST_P(FeverShockwavePush, ShovesObstaclesWithinReachHarderWhenCloser) {
  const PushCase& c = GetParam();
  Init();
  glm::vec3 ball = ball_->transform().position();
  auto& obstacle = engine::GameObject::Create("Obstacle", environment_);
  obstacle.SetLayer(*engine::Layers::Find(c.layer));
  obstacle.transform().SetPosition(ball + c.offset);
  auto& body = obstacle.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  engine::GameObject& shape = c.colliderOnChild ? engine::GameObject::Create("Shape", &obstacle) : obstacle;
  shape.SetLayer(*engine::Layers::Find(c.layer));
  shape.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.2f));
  RunFrames(1);
  ballController_->feverModeActive = true;
  Praise();
  glm::vec3 velocity = body.velocity();
  EXPECT_NEAR(glm::length(velocity), c.expectedSpeed, 0.05f);
  if (c.expectedSpeed > 0) {
    EXPECT_GT(glm::dot(velocity, c.offset), 0) << "away from the ball";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ball, FeverShockwavePush,
    testing::Values(PushCase{"NearFirstColour", "Obstacle1", {1, 0, 0}, false, 25 * (1 - 1 / 3.0f)},
                    PushCase{"FartherSecondColour", "Obstacle2", {0, 0, 2}, false, 25 * (1 - 2 / 3.0f)},
                    PushCase{"BodyOnTheParent", "Obstacle1", {-1.5f, 0, 1.5f}, true,
                             25 * (1 - std::sqrt(4.5f) / 3.0f)},
                    PushCase{"OutOfReach", "Obstacle1", {0, 0, 3.4f}, false, 0},
                    PushCase{"NotAnObstacle", "Default", {1, 0, 0}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
