// Moving, rotating and orientation-keeping obstacles, driven by the engine's frames.

#include <gtest/gtest.h>

#include <numbers>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/triggers/MovingObject.h"
#include "gameplay/triggers/RetainRotation.h"
#include "gameplay/triggers/RotatingObject.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"

using engine::GameObject;
using gameplay::MovingObject;
using gameplay::RotatingObject;

namespace {

// Half turns and quarter turns below are written as fractions of this, because the rotation tests
// expect radians per second while the authored angles are in degrees.
constexpr float PI = std::numbers::pi_v<float>;

class AnimatedObstacle : public gameplay_test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // One physics step per frame, so every step sees exactly one frame of tweening.
    engine().clock().SetVirtualFrameTime(engine::Clock::FIXED_STEP);
  }
  // A level root that starts inactive, as the reader leaves it, with one piece under it.
  GameObject& Piece(bool withBody) {
    // The level is switched off before the piece exists, so the components a test adds do not run
    // while it is still filling in their fields. Each test decides when they start by calling
    // level_->SetActive(true).
    level_ = &GameObject::Create("Level");
    level_->SetActive(false);
    auto& piece = GameObject::Create("Piece", level_);
    piece.transform().SetPosition({0, 0.5f, 0});
    if (withBody) {
      // Gravity is off here so that a later useGravity() of true can only come from the obstacle
      // reacting to a hit.
      piece.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
      piece.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    }
    return piece;
  }
  // Rounds to the nearest whole frame: a float division that lands just under a whole number would
  // lose one if it were cut off.
  void Seconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / engine::Clock::FIXED_STEP))); }
  // Fills in only the other object, which lets a test call OnCollisionEnter directly instead of
  // staging a real contact. The pointer is borrowed, so the object must outlive the call.
  static engine::Collision ContactWith(GameObject& other) {
    engine::Collision collision;
    collision.gameObject = &other;
    return collision;
  }

  GameObject* level_ = nullptr;
};

// With a movement of 2 along x, each traversal ends at the opposite side: one ends at 2, two at 0,
// three at 2. The stored value -2 stands for a single traversal, so it shares its end with 3.
struct MoveCase {
  const char* name;
  int8_t oscillation;  // as stored in the level file
  float endX;          // after every traversal is done
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that is already a Test. TestWithParam would
// bring in a second Test base.
class MoveOscillation : public AnimatedObstacle, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveOscillation, EndsWhereItsTraversalsLeaveIt) {
  auto& moving = Piece(false).AddComponent<MovingObject>();
  moving.movement = {2, 0, 0};
  moving.duration = 0.5f;
  // One stored byte feeds two conversions, one for whether to oscillate and one for how many
  // times, so both must come from the same value.
  moving.oscillate = gameplay::LevelUtils::ConvertSbyteToOscillate(GetParam().oscillation);
  moving.oscillateCount = gameplay::LevelUtils::ConvertSbyteToOscillateCount(GetParam().oscillation);
  level_->SetActive(true);
  // The longest case takes 3 x 0.5 s = 1.5 s, so three seconds leave ample room for the start as
  // well.
  Seconds(3);
  EXPECT_NEAR(moving.transform().position().x, GetParam().endX, 1e-4f);
  // An idle tweener shows that the position is the final one and not a point passed on the way.
  EXPECT_FALSE(moving.tweener.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Oscillation, MoveOscillation,
                         ::testing::Values(MoveCase{"OnceStaysAtTheTarget", -2, 2}, MoveCase{"TwoGoesThereAndBack", 2, 0},
                                           MoveCase{"ThreeEndsAtTheTarget", 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The times straddle the delay: 0.28 s after the start is still inside the 0.3 s wait, so x is 0.
// Another 0.3 s makes 0.58 s, past the 0.5 s that delay and move take together.
TEST_F(AnimatedObstacle, AMoveWithoutTriggerStartsAFrameAfterTheLevelThenWaitsItsDelay) {
  auto& moving = Piece(false).AddComponent<MovingObject>();
  moving.movement = {1, 0, 0};
  moving.duration = 0.2f;
  moving.oscillate = false;
  moving.delay = 0.3f;
  level_->SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(moving.started);
  RunFrames(1);
  EXPECT_TRUE(moving.started);
  Seconds(0.28f);
  EXPECT_FLOAT_EQ(moving.transform().position().x, 0);
  Seconds(0.3f);
  EXPECT_NEAR(moving.transform().position().x, 1, 1e-4f);
}

TEST_F(AnimatedObstacle, OnAHalfTurnedLevelTheMoveTurnsToo) {
  auto& moving = Piece(false).AddComponent<MovingObject>();
  // The piece sits on the level's y axis, so the half turn leaves its position alone and only
  // flips the direction of the move: +1 along x becomes -1.
  level_->transform().SetRotation(engine::Transform::EulerToQuat({0, 180, 0}));
  moving.movement = {1, 0, 0};
  moving.duration = 0.2f;
  moving.oscillate = false;
  level_->SetActive(true);
  Seconds(1);
  EXPECT_NEAR(moving.transform().position().x, -1, 1e-4f);
}

TEST_F(AnimatedObstacle, AMovingPieceIgnoresTheTrackAndFallsWithItsMomentumWhenHit) {
  GameObject& piece = Piece(true);
  auto& moving = piece.AddComponent<MovingObject>();
  // Four units in two seconds at a linear ease is a constant 2 units per second. The expected
  // velocity therefore does not depend on the exact frame, and after 0.5 s the tween is still
  // running when the contacts arrive.
  moving.movement = {4, 0, 0};
  moving.duration = 2;
  moving.ease = engine::Ease::Linear;
  level_->SetActive(true);
  Seconds(0.5f);
  auto& body = *piece.GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body.useGravity());
  EXPECT_NEAR(moving.velocity.x, 2, 1e-3f);

  // The two contacts differ only in the name of the object touched: "Track" leaves the move
  // running, "Ball" ends it.
  GameObject& track = GameObject::Create("Track");
  moving.OnCollisionEnter(ContactWith(track));
  EXPECT_FALSE(moving.finished);
  EXPECT_TRUE(moving.tweener.IsActive());

  GameObject& ball = GameObject::Create("Ball");
  moving.OnCollisionEnter(ContactWith(ball));
  EXPECT_TRUE(moving.finished);
  EXPECT_FALSE(moving.tweener.IsActive());
  EXPECT_TRUE(body.useGravity());
  // The tween moved the piece until now, so its speed has to be handed to the body or the piece
  // would drop straight down.
  EXPECT_NEAR(body.velocity().x, 2, 1e-3f);
}

// The level is never activated here, so the move has not started. The same ball contact that ends
// a running move must leave finished unset.
TEST_F(AnimatedObstacle, AMoveNotYetStartedIgnoresContacts) {
  auto& moving = Piece(true).AddComponent<MovingObject>();
  GameObject& ball = GameObject::Create("Ball");
  moving.OnCollisionEnter(ContactWith(ball));
  EXPECT_FALSE(moving.finished);
}

struct SpinCase {
  const char* name;
  glm::vec3 fromDegrees, toDegrees;
  float seconds;
  glm::vec3 expected;  // radians per second
};
void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

// Needs no engine or level, since AngularVelocityBetween is a static function of two rotations and
// a time.
class AngularVelocity : public ::testing::TestWithParam<SpinCase> {};

TEST_P(AngularVelocity, IsTheRotationsChangeInRadiansPerSecond) {
  const SpinCase& c = GetParam();
  glm::vec3 w = RotatingObject::AngularVelocityBetween(engine::Transform::EulerToQuat(c.fromDegrees),
                                                       engine::Transform::EulerToQuat(c.toDegrees), c.seconds);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(w[axis], c.expected[axis], 1e-3f) << "axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AngularVelocity,
    ::testing::Values(SpinCase{"QuarterTurnAboutY", {0, 0, 0}, {0, 90, 0}, 1, {0, PI / 2, 0}},
                      // The Euler angle wraps from 350 to 10: a small turn forward, not a spin back.
                      SpinCase{"AcrossTheWrap", {0, 350, 0}, {0, 10, 0}, 0.02f, {0, glm::radians(20.0f) / 0.02f, 0}},
                      SpinCase{"AboutXFromATurnedStart", {0, 0, 30}, {0, 0, -15}, 0.5f, {0, 0, -PI / 2}},
                      SpinCase{"NoChange", {10, 20, 30}, {10, 20, 30}, 0.02f, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoopCase {
  const char* name;
  int8_t loop;     // as stored in the level file
  float seconds;   // of a 0.5 s cycle of +90 degrees about y
  float expectedY; // degrees
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class RotationLoop : public AnimatedObstacle, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(RotationLoop, TurnsAsItsLoopSays) {
  auto& rotating = Piece(false).AddComponent<RotatingObject>();
  rotating.rotationChange = {0, 90, 0};
  rotating.duration = 0.5f;
  rotating.easeType = engine::Ease::Linear;
  // The stored byte again answers two questions, whether to loop and in which way, so both
  // conversions read the same parameter.
  rotating.doLoop = gameplay::LevelUtils::ConvertSbyteToDoLoop(GetParam().loop);
  rotating.loopType = static_cast<engine::LoopType>(gameplay::LevelUtils::ConvertSbyteToLoopType(GetParam().loop));
  level_->SetActive(true);
  RunFrames(2);  // the frame it waits, then the start
  Seconds(GetParam().seconds);
  // A quaternion and its negation are the same rotation, hence the absolute value of the dot
  // product. It is the cosine of half the angle between the two, so a tolerance of 1e-3 allows
  // about 5 degrees.
  glm::quat expected = engine::Transform::EulerToQuat({0, GetParam().expectedY, 0});
  // Within a few degrees: the frame the tween starts in may or may not count.
  EXPECT_NEAR(std::abs(glm::dot(rotating.transform().rotation(), expected)), 1, 1e-3f);
  // Piece(false) adds no body; the component reports that and still turns the object.
  EXPECT_TRUE(LoggedError("No rigidbody attached to moving object \"Piece\""));
}

// The cycle runs at 180 degrees per second. Restart at 0.62 s is 0.12 s into its second cycle,
// about 21.6 degrees, close enough to 22.5. After 1 s, back and forth is at 0 again and
// incremental has added 90 twice.
INSTANTIATE_TEST_SUITE_P(Loops, RotationLoop,
                         ::testing::Values(LoopCase{"OnceStopsAfterOneCycle", -1, 2, 90},
                                           LoopCase{"RestartBeginsTheCycleAgain", 0, 0.62f, 22.5f},
                                           LoopCase{"BackAndForthReturns", 1, 1.0f, 0},
                                           LoopCase{"IncrementalKeepsAdding", 2, 1.0f, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// A linear 90 degrees in one second is PI / 2, about 1.571 rad/s, at every moment of the turn. Had
// degrees been passed on to the body, spin.y would read 90.
TEST_F(AnimatedObstacle, AHitRotatingBodySpinsOnAtTheRateItTurnedInRadians) {
  GameObject& piece = Piece(true);
  auto& rotating = piece.AddComponent<RotatingObject>();
  rotating.rotationChange = {0, 90, 0};
  rotating.duration = 1;
  rotating.easeType = engine::Ease::Linear;
  level_->SetActive(true);
  Seconds(0.5f);
  EXPECT_NEAR(rotating.angularVelocity.y, PI / 2, 1e-2f);
  GameObject& ball = GameObject::Create("Ball");
  rotating.OnCollisionEnter(ContactWith(ball));
  EXPECT_TRUE(rotating.finished);
  EXPECT_FALSE(rotating.tweener.IsActive());
  glm::vec3 spin = piece.GetComponent<engine::Rigidbody>()->angularVelocity();
  EXPECT_NEAR(spin.y, PI / 2, 1e-2f);
  EXPECT_NEAR(spin.x, 0, 1e-3f);
}

TEST_F(AnimatedObstacle, AGroupKeepsItsAuthoredTurnOnAHalfTurnedLevel) {
  GameObject& group = Piece(false);
  group.AddComponent<gameplay::RetainRotation>();
  // Without RetainRotation the group would inherit the level's half turn and face 210 degrees. The
  // authored 30 is set before activation, and must come out as the world rotation.
  group.transform().SetLocalEulerAngles({0, 30, 0});
  level_->transform().SetRotation(engine::Transform::EulerToQuat({0, 180, 0}));
  level_->SetActive(true);
  RunFrames(2);
  glm::quat authored = engine::Transform::EulerToQuat({0, 30, 0});
  EXPECT_NEAR(std::abs(glm::dot(group.transform().rotation(), authored)), 1, 1e-5f);
}

}  // namespace
