// Praise in fever mode: the ring that spreads flat from the ball and fades, and the shove of the
// obstacles within reach.
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/fever/FeverMode.h"
#include "kernel/events/GameEvents.h"
#include "tests/gameplay/ball/BallEffectsFixture.h"

namespace {

// Fever mode is created after the ball here, so the ball hears praise first unless a test
// recreates its controller.
class BallFeverShockwaveTest : public BallEffectsFixture {
 protected:
  void SetUp() override {
    BallEffectsFixture::SetUp();
    fever_ = &engine::GameObject::Create("FeverMode").AddComponent<gameplay::FeverMode>();
    RunFrames(1);
  }
  void Praise() { bus_->Call(Events::Game::VerbalRewardGiven(1)); }
  // Sets the mode directly instead of earning it through praise. The level has to be raised along
  // with the flag, because fever mode ends at its next frame when the level is 0.
  void EnterFever() {
    fever_->feverModeActive = true;
    fever_->feverLevel = 1;
  }
  engine::GameObject& Shockwave() { return *Effect("FeverShockwave"); }
  float ShockwaveAlpha() { return Shockwave().GetComponent<engine::MeshRenderer>()->material()->colour.a; }

  gameplay::FeverMode* fever_ = nullptr;
};

// Fever mode hears praise before the ball in the game scene, so the praise that starts fever
// mode already sends the ring, before the ball's own copy of the flag has followed.
TEST_F(BallFeverShockwaveTest, ThePraiseThatStartsFeverModeSendsTheRing) {
  // A new controller registers its listeners behind those of fever mode, which gives the order
  // this test is about. The frame after it lets the registration happen.
  engine::GameObject::DestroyImmediate(ballController_);
  ballController_ = &ball_->AddComponent<gameplay::BallController>();
  RunFrames(1);
  Init();
  // From 0.6 a single praise is enough to switch the mode on.
  fever_->feverLevel = 0.6f;
  bus_->Call(Events::Game::VerbalRewardGiven(1));
  EXPECT_TRUE(fever_->feverModeActive);
  EXPECT_FALSE(ballController_->feverModeActive);
  EXPECT_TRUE(Shockwave().activeSelf());
}

TEST_F(BallFeverShockwaveTest, TheBallFollowsFeverModeWithFireAndWiderPullSpheres) {
  auto pull = [this](const char* name) {
    return ball_->Find(std::string("Physics/") + name)->GetComponent<engine::SphereCollider>()->radius();
  };
  auto& physics = engine::GameObject::Create("Physics", ball_);
  engine::GameObject::Create("GemGravityTrigger", &physics).AddComponent<engine::SphereCollider>().SetTrigger(true);
  engine::GameObject::Create("KeyGravityTrigger", &physics).AddComponent<engine::SphereCollider>().SetTrigger(true);
  // Recreated once the two triggers exist, so the new controller starts with both in place.
  engine::GameObject::DestroyImmediate(ballController_);
  ballController_ = &ball_->AddComponent<gameplay::BallController>();
  RunFrames(1);
  Init();
  Tap();
  // Fever doubles both radii: 2.4 becomes 4.8 for gems and 3.6 becomes 7.2 for keys. The last
  // check sees the key radius back at 3.6, so the widening must not build up from one fever to the
  // next.
  EXPECT_NEAR(pull("GemGravityTrigger"), 2.4f, 1e-5f);
  EnterFever();
  RunFrames(1);
  EXPECT_TRUE(ballController_->feverModeActive);
  EXPECT_TRUE(Plays("FeverFire"));
  // The normal trail is silenced through its rate and not switched off, so particles already in
  // the air can fade out.
  EXPECT_EQ(Particles("TrailLine").rateOverDistance, 0);
  EXPECT_NEAR(pull("GemGravityTrigger"), 4.8f, 1e-5f);
  EXPECT_NEAR(pull("KeyGravityTrigger"), 7.2f, 1e-5f);
  fever_->feverLevel = 0;  // fever mode ends at its next frame, the ball follows at its own
  RunFrames(2);
  EXPECT_EQ(Particles("FeverFire").rateOverDistance, 0);
  EXPECT_GT(Particles("TrailLine").rateOverDistance, 0);
  EXPECT_NEAR(pull("KeyGravityTrigger"), 3.6f, 1e-5f);
}

TEST_F(BallFeverShockwaveTest, NothingHappensOutsideFeverMode) {
  Init();
  Praise();
  RunFrames(5);
  EXPECT_FALSE(Shockwave().activeSelf());
}

TEST_F(BallFeverShockwaveTest, TheRingSpreadsFlatFadesAndGoes) {
  Init();
  Tap();
  EnterFever();
  Praise();
  EXPECT_TRUE(Shockwave().activeSelf());
  // Read before any frame has run: the ring is already active but still has no size, so it grows
  // out of the ball.
  EXPECT_EQ(Shockwave().transform().localScale(), glm::vec3(0));
  RunFrames(9);  // 0.15 s, half way
  EXPECT_NEAR(Shockwave().transform().localScale().x, 3, 0.25f);
  EXPECT_NEAR(ShockwaveAlpha(), 0.5f, 0.05f);
  glm::quat flat = engine::Transform::EulerToQuat({-90, 0, 0});
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1. The world rotation is used because the ring's parent turns with
  // the rolling ball.
  EXPECT_NEAR(std::abs(glm::dot(Shockwave().transform().rotation(), flat)), 1, 1e-4f)
      << "lies flat on the track while the ball rolls";
  // The ring lives 0.3 s, or 18 frames; 9 and 10 make 19, one frame past its end.
  RunFrames(10);
  EXPECT_FALSE(Shockwave().activeSelf());
}

TEST_F(BallFeverShockwaveTest, PraiseAgainRestartsTheRing) {
  Init();
  EnterFever();
  Praise();
  RunFrames(12);
  Praise();
  // Without a restart the ring would be 15 of its 18 frames old, wide and almost faded out.
  // Restarted, it is 3 frames old: small and still mostly opaque.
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
  // Read after Init, which puts the ball at its start. No tap follows, so the ball stays where the
  // offsets are measured from.
  glm::vec3 ball = ball_->transform().position();
  auto& obstacle = engine::GameObject::Create("Obstacle", environment_);
  obstacle.SetLayer(*engine::Layers::Find(c.layer));
  obstacle.transform().SetPosition(ball + c.offset);
  auto& body = obstacle.AddComponent<engine::Rigidbody>();
  // With gravity off, the shove is the only thing that gives the body a speed.
  body.SetUseGravity(false);
  // In the child case the collider and the body are on different objects, and the shove has to
  // find its way from one to the other. Both objects get the layer.
  engine::GameObject& shape = c.colliderOnChild ? engine::GameObject::Create("Shape", &obstacle) : obstacle;
  shape.SetLayer(*engine::Layers::Find(c.layer));
  shape.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.2f));
  RunFrames(1);
  EnterFever();
  Praise();
  // Read straight after the praise, before a physics step can change it, so with mass 1 it equals
  // the impulse.
  glm::vec3 velocity = body.velocity();
  EXPECT_NEAR(glm::length(velocity), c.expectedSpeed, 0.05f);
  // An obstacle that was not pushed has zero velocity, for which the direction check could not
  // hold.
  if (c.expectedSpeed > 0) {
    EXPECT_GT(glm::dot(velocity, c.offset), 0) << "away from the ball";
  }
}

// The impulse falls off in a line from 25 at the ball to 0 at 3 units: distance 1 gives 16.7,
// distance 2 gives 8.3, and the offset (-1.5, 0, 1.5), at 2.12 units, gives 7.3. At 3.4 units the
// near face of the 0.2 box is still 3.3 away and out of reach.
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
