/*
 * Checks how Init readies an obstacle and when a hit on it counts as a disturbance. Make takes an
 * obstacle from the level pool, sets its scale, colour and weight, and runs Init, after which the
 * tests read its body, layers and disturbance value. The contact tests do not simulate collisions:
 * they build a Collision by hand, pass it to OnCollisionEnter, and then read the disturbances and
 * score kept by the base fixture.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/run/GameManager.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"

using engine::GameObject;
using engine::Rigidbody;
using gameplay::ObstacleColor;
using gameplay::ObstacleController;
using gameplay::ObstacleType;

namespace {

struct WeightCase {
  const char* name;
  glm::vec3 size;
  int32_t expected;
};
void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

class DisturbanceValue : public ::testing::TestWithParam<WeightCase> {};

// A size of 2 in each direction has a volume of 8 with a root of about 2.83, so the value is 2. A
// size of 0.2 has a root of about 0.09, which is raised to 1.
TEST_P(DisturbanceValue, IsTheWholePartOfTheClampedRootOfTheVolume) {
  EXPECT_EQ(ObstacleController::DisturbanceValueFor(GetParam().size), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DisturbanceValue,
                         ::testing::Values(WeightCase{"UnitCube", {1, 1, 1}, 1}, WeightCase{"Two", {2, 2, 2}, 2},
                                           WeightCase{"ThreeCapsAtFive", {3, 3, 3}, 5},
                                           WeightCase{"TinyIsAtLeastOne", {0.2f, 0.2f, 0.2f}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class ObstacleInit : public gameplay_test::LevelFixture {
 protected:
  ObstacleController& Make(ObstacleType type, glm::vec3 scale = glm::vec3(1), ObstacleColor colour = ObstacleColor::FIRST) {
    GameObject* obstacle = pool().GetObstacle(type, nullptr);
    obstacle->transform().SetLocalScale(scale);
    auto& controller = *obstacle->GetComponent<ObstacleController>();
    // Here type holds the colour; the kind of obstacle is in obstacleType. Init works from the
    // scale, colour and weight, so they have to be set before it runs.
    controller.type = colour;
    controller.weightMultiplier = 3;
    controller.Init();
    return controller;
  }
};

struct DetectionCase {
  const char* name;
  ObstacleType type;
  glm::vec3 scale;
  engine::CollisionDetectionMode expected;
  int32_t disturbanceValue;
};
void PrintTo(const DetectionCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter without a second ::testing::Test base. TestWithParam would
// bring one, since ObstacleInit already derives from a fixture.
class CollisionDetectionBySize : public ObstacleInit, public ::testing::WithParamInterface<DetectionCase> {};

TEST_P(CollisionDetectionBySize, IsContinuousOnlyForThinPiecesThatAreNotTiny) {
  const DetectionCase& c = GetParam();
  ObstacleController& obstacle = Make(c.type, c.scale);
  EXPECT_EQ(obstacle.rigidBody->collisionDetectionMode(), c.expected);
  EXPECT_EQ(obstacle.disturbanceValue, c.disturbanceValue);
}

// The two slabs share a size: the volume of 0.6 × 3 × 3 is 5.4, its root about 2.32, and so both
// have the value 2. Only the detection mode differs, because the faded one is kinematic.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CollisionDetectionBySize,
    ::testing::Values(
        DetectionCase{"TinyStaysDiscrete", ObstacleType::PRIMITIVE_CUBE, glm::vec3(0.4f),
                      engine::CollisionDetectionMode::Discrete, 1},
        DetectionCase{"ThinSlabIsContinuous", ObstacleType::PRIMITIVE_CUBE, {0.6f, 3, 3},
                      engine::CollisionDetectionMode::Continuous, 2},
        DetectionCase{"SolidStaysDiscrete", ObstacleType::PRIMITIVE_CUBE, glm::vec3(1),
                      engine::CollisionDetectionMode::Discrete, 1},
        DetectionCase{"BigCubeWeighsFive", ObstacleType::PRIMITIVE_CUBE, glm::vec3(3),
                      engine::CollisionDetectionMode::Discrete, 5},
        DetectionCase{"KinematicFadedSlabStaysDiscrete", ObstacleType::PRIMITIVE_CUBE_FADED, {0.6f, 3, 3},
                      engine::CollisionDetectionMode::Discrete, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstacleInit, ObstaclesSleepExceptTheStartAwakeKind) {
  RunFrames(1);
  EXPECT_TRUE(Make(ObstacleType::PRIMITIVE_MEDIUM_SPHERE).rigidBody->IsSleeping());
  EXPECT_FALSE(Make(ObstacleType::PRIMITIVE_MEDIUM_SPHERE_START_AWAKE).rigidBody->IsSleeping());
}

TEST_F(ObstacleInit, TheBodyIsReadiedForTheRun) {
  ObstacleController& barrel = Make(ObstacleType::COMPLEX_BARREL);
  Rigidbody& body = *barrel.rigidBody;
  EXPECT_FLOAT_EQ(body.drag(), 0.5f);
  EXPECT_FLOAT_EQ(body.angularDrag(), 0.05f);
  EXPECT_EQ(body.interpolation(), engine::RigidbodyInterpolation::Interpolate);
  // The mass of 3 matches the weightMultiplier that Make sets.
  EXPECT_FLOAT_EQ(body.mass(), 3);
  EXPECT_EQ(body.solverIterations(), 6);  // a hull collider
  EXPECT_EQ(body.solverVelocityIterations(), 2);
}

TEST_F(ObstacleInit, TheFadedCubeIsAnInvisibleWallThatNothingPushes) {
  ObstacleController& wall = Make(ObstacleType::PRIMITIVE_CUBE_FADED);
  EXPECT_FALSE(wall.gameObject().GetComponent<engine::MeshRenderer>()->enabled());
  // Forces and hits do not move a kinematic body, and with gravity off as well the wall stays
  // where it was placed.
  EXPECT_TRUE(wall.rigidBody->isKinematic());
  EXPECT_FALSE(wall.rigidBody->useGravity());
}

TEST_F(ObstacleInit, EachColourGoesOnItsLayerWithItsChildren) {
  ObstacleController& first = Make(ObstacleType::PRIMITIVE_CUBE, glm::vec3(1), ObstacleColor::FIRST);
  ObstacleController& second = Make(ObstacleType::PRIMITIVE_CUBE, glm::vec3(1), ObstacleColor::SECOND);
  EXPECT_EQ(engine::Layers::Name(first.gameObject().layer()), "Obstacle1");
  EXPECT_EQ(engine::Layers::Name(first.gameObject().Find("RoundedCube")->layer()), "Obstacle1");
  EXPECT_EQ(engine::Layers::Name(second.gameObject().layer()), "Obstacle2");
  EXPECT_EQ(engine::Layers::Name(second.gameObject().Find("RoundedCube")->layer()), "Obstacle2");
}

TEST_F(ObstacleInit, OnlyTheOutOfViewSphereMustStayLive) {
  for (int t = 0; t < gameplay::NAMED_OBSTACLE_TYPE_COUNT; ++t) {
    // A bare controller is enough, with no game object and no Init, as the answer is asked for
    // with only the type set. Of the named types, 39 alone must answer false.
    ObstacleController controller;
    controller.obstacleType = static_cast<ObstacleType>(t);
    EXPECT_EQ(controller.CanDisableWhenOutOfView(), t != 39) << t;
  }
}

// The contact rule, with contacts handed to the obstacle as the physics world would.
struct ContactCase {
  const char* name;
  // 66 frames make 1.1 s and 59 make about 0.98 s, one on each side of the one-second limit.
  int framesAfterInit;  // at 1/60 s of real time each
  bool otherHasBody;
  float relativeSpeed;
  bool runFailed;
  size_t disturbances;
  int32_t score;
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class ObstacleContact : public ObstacleInit, public ::testing::WithParamInterface<ContactCase> {
 protected:
  void SetUp() override {
    // The base has to be set up first, because Make draws on its pool.
    ObstacleInit::SetUp();
    ListenToKnocks();
    obstacle_ = &Make(ObstacleType::PRIMITIVE_CUBE, glm::vec3(2));
    hammer_ = &GameObject::Create("Hammer").AddComponent<Rigidbody>();
  }
  engine::Collision Hit(float speed, bool withBody = true) {
    engine::Collision collision;
    // A null rigidbody with the game object still set stands for a contact with something like the
    // track, which must not count however hard it is.
    collision.rigidbody = withBody ? hammer_ : nullptr;
    collision.gameObject = &hammer_->gameObject();
    collision.relativeVelocity = {0, 0, -speed};
    return collision;
  }
  void FailTheRun() {
    auto& run = GameObject::Create("Run").AddComponent<gameplay::GameManager>();
    run.SetEnabled(false);  // holds the state only
    run.state = gameplay::GameManager::State::FAILED;
  }

  ObstacleController* obstacle_ = nullptr;
  Rigidbody* hammer_ = nullptr;
};

TEST_P(ObstacleContact, CountsHardHitsByBodiesAfterTheFirstSecond) {
  const ContactCase& c = GetParam();
  // At this scale 66 frames are 1.1 s of real time but only 0.11 s of game time, so a rule that
  // measured game time would ignore the hard hit and fail that case.
  engine().clock().SetTimeScale(0.1f);  // real time decides, not game time
  RunFrames(c.framesAfterInit);
  if (c.runFailed) FailTheRun();
  obstacle_->OnCollisionEnter(Hit(c.relativeSpeed, c.otherHasBody));
  EXPECT_EQ(disturbances.size(), c.disturbances);
  if (!disturbances.empty()) {
    EXPECT_EQ(disturbances[0], 2);  // a 2 × 2 × 2 cube
  }
  EXPECT_EQ(score, c.score);
}

// The speed limit is inclusive: 2.0 counts and 1.99 does not. After a failed run the disturbance
// is still reported, but the score stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Rule, ObstacleContact,
    ::testing::Values(ContactCase{"HardHitCounts", 66, true, 2.0f, false, 1, 1},
                      ContactCase{"JustBelowTwoIsIgnored", 66, true, 1.99f, false, 0, 0},
                      ContactCase{"WithinTheFirstSecondIsIgnored", 59, true, 5.0f, false, 0, 0},
                      ContactCase{"TheTrackHasNoBody", 66, false, 5.0f, false, 0, 0},
                      ContactCase{"AfterAFailNoScore", 66, true, 5.0f, true, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// No frame runs between the three hits, so the motion of the body decides and not the time passed.
// The first counts, the second meets a body moving at 4 and is ignored, and the third, at 0.3,
// counts again.
TEST_F(ObstacleContact, AKnockedObstacleCountsAgainOnlyAfterComingToRest) {
  RunFrames(66);
  obstacle_->OnCollisionEnter(Hit(3));
  // The hits bypass the physics world, so the test itself has to wake the body and give it the
  // speed a real knock would leave.
  obstacle_->rigidBody->WakeUp();
  obstacle_->rigidBody->SetVelocity({0, 0, 4});  // rolling on after the knock
  obstacle_->OnCollisionEnter(Hit(3));
  EXPECT_EQ(disturbances.size(), 1u);
  obstacle_->rigidBody->SetVelocity({0, 0, 0.3f});  // all but at rest
  obstacle_->OnCollisionEnter(Hit(3));
  EXPECT_EQ(disturbances.size(), 2u);
  EXPECT_EQ(score, 2);
}

}  // namespace
