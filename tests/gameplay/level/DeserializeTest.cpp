// Building a level's scene objects from its decoded stream.

#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <sstream>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/triggers/DisableOnTrigger.h"
#include "gameplay/triggers/MovingObject.h"
#include "gameplay/triggers/RetainRotation.h"
#include "gameplay/triggers/RotatingObject.h"
#include "gameplay/triggers/Trigger.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"
#include "tools/levelgen/core/LevelDesigner.h"

using engine::GameObject;
using gameplay::LevelLayout;
using gameplay::LevelUtils;
using gameplay::ObstacleColor;
using gameplay::ObstacleController;
using gameplay::ObstacleType;

namespace {

// A type byte holds the shape in its low seven bits and the second colour in the top bit: 0x85 is
// SECOND_COLOUR with shape 5.
constexpr uint8_t SMALL_SPHERE = 5, TRIGGER = 37, CUBE = 2, SECOND_COLOUR = 0x80;

// A group with the weight and height that the pose test expects again later. The positions are x
// and z; the height is shared by the whole group.
gameplay::ObstacleGroupRecord Group(uint8_t typeByte, std::vector<glm::vec2> positions) {
  gameplay::ObstacleGroupRecord group;
  group.typeByte = typeByte;
  group.weight = 4;
  group.y = 0.5f;
  group.positions = std::move(positions);
  return group;
}

// Returns an empty stream when writing fails, after recording the error. ASSERT cannot be used in
// a function that returns a value, and an empty stream is refused by Deserialize, so the caller
// fails too.
std::vector<uint8_t> StreamOf(const LevelLayout& layout) {
  std::string error;
  auto stream = gameplay::WriteLevelStream(layout, error);
  EXPECT_TRUE(stream) << error;
  return stream.value_or(std::vector<uint8_t>{});
}

class Deserialize : public gameplay_test::LevelFixture {
 protected:
  // Goes through the real writer and reader, so values arrive as the stream stores them. The name
  // is what the error log is searched for when a build fails.
  GameObject* Build(const LevelLayout& layout) { return LevelUtils::Deserialize(StreamOf(layout), "test level"); }
  static std::vector<ObstacleController*> Obstacles(GameObject& root) {
    // The flag includes inactive objects, needed because a level is built with its root switched
    // off. The tests rely on the order: the result is indexed with the obstacle numbers of the
    // layout.
    return root.GetComponentsInChildren<ObstacleController>(true);
  }
  // Counted before and after a failed build to show that no half-built level stays in the scene.
  size_t SceneRoots() { return engine().scenes().activeScene().roots().size(); }
};

// Zero counts make a valid, empty level, which is not the same as an empty stream: that one is
// refused. The root stays inactive until the caller switches it on.
TEST_F(Deserialize, TwelveZeroBytesGiveAnInactiveRootWithOnlyGems) {
  GameObject* root = LevelUtils::Deserialize(std::vector<uint8_t>(12, 0));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "Level");
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(root->parent(), nullptr);
  ASSERT_EQ(root->children().size(), 1u);
  EXPECT_EQ(root->children()[0]->name(), "Gems");
  EXPECT_TRUE(Obstacles(*root).empty());
}

struct TypeByteCase {
  const char* name;
  uint8_t typeByte;
  ObstacleType expectedType;
  ObstacleColor expectedColour;
};
void PrintTo(const TypeByteCase& c, std::ostream* os) { *os << c.name; }

class TypeByte : public Deserialize, public ::testing::WithParamInterface<TypeByteCase> {};

TEST_P(TypeByte, GivesTheShapeAndTheColour) {
  const TypeByteCase& c = GetParam();
  LevelLayout layout;
  layout.groups.push_back(Group(c.typeByte, {{1, 2}}));
  GameObject* root = Build(layout);
  ASSERT_NE(root, nullptr);
  auto obstacles = Obstacles(*root);
  ASSERT_EQ(obstacles.size(), 1u);
  EXPECT_EQ(obstacles[0]->obstacleType, c.expectedType);
  EXPECT_EQ(obstacles[0]->type, c.expectedColour);
  // Expected for byte 100 too: the unnamed type borrows the small sphere's template, while the
  // controller keeps the number 100 as its type.
  EXPECT_EQ(obstacles[0]->gameObject().name(), "PrimitiveSmallSphere");
  const engine::MaterialPtr& material =
      c.expectedColour == ObstacleColor::FIRST ? pool().GetFirstMaterial() : pool().GetSecondMaterial();
  EXPECT_EQ(obstacles[0]->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);
}

// 0x85 is 128 + 5, so it gives shape 5 in the second colour. 100 is below 128, so its colour bit
// is clear and the whole number is the shape.
INSTANTIATE_TEST_SUITE_P(Bytes, TypeByte,
                         ::testing::Values(TypeByteCase{"SecondColour", 0x85, ObstacleType::PRIMITIVE_SMALL_SPHERE, ObstacleColor::SECOND},
                                           TypeByteCase{"FirstColour", 0x05, ObstacleType::PRIMITIVE_SMALL_SPHERE, ObstacleColor::FIRST},
                                           TypeByteCase{"UnnamedTypeIsASmallSphere", 100, static_cast<ObstacleType>(100),
                                                        ObstacleColor::FIRST}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Deserialize, PlacesEachObstacleWithItsGroupsPoseAndSetsItUp) {
  LevelLayout layout;
  auto group = Group(CUBE | SECOND_COLOUR, {{1.5f, 7}});
  group.rotation = {-90, 0, 0};  // stored as -900
  group.scale = {2.5f, 1, 1};    // stored as 250
  layout.groups.push_back(group);
  GameObject* root = Build(layout);
  ASSERT_NE(root, nullptr);
  // The vector is a temporary, but it holds pointers, so the reference stays good as long as the
  // level lives.
  ObstacleController& cube = *Obstacles(*root)[0];
  glm::vec3 position = cube.transform().position();
  EXPECT_NEAR(position.x, 1.5f, 1e-5f);
  EXPECT_NEAR(position.y, 0.5f, 1e-5f);
  EXPECT_NEAR(position.z, 7, 1e-5f);
  glm::quat expected = engine::Transform::EulerToQuat({-90, 0, 0});
  // A quaternion and its negative are the same turn, so the absolute value of the dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(cube.transform().localRotation(), expected)), 1, 1e-5f);
  EXPECT_FLOAT_EQ(cube.transform().localScale().x, 2.5f);
  EXPECT_FLOAT_EQ(cube.weightMultiplier, 4);
  // The layer follows the colour: the group has the second-colour bit set.
  EXPECT_EQ(engine::Layers::Name(cube.gameObject().layer()), "Obstacle2");  // Init ran
  EXPECT_EQ(cube.gameObject().parent()->name(), "Group0");
  // Every renderer of the obstacle takes the colour's material, its rounded child too.
  EXPECT_EQ(cube.gameObject().Find("RoundedCube")->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            pool().GetSecondMaterial());
}

// Group names carry the index from the stream. An empty group still gets its object; if it were
// skipped, the third group would be called Group1.
TEST_F(Deserialize, AnEmptyGroupKeepsTheNamesOfTheGroupsAfterIt) {
  LevelLayout layout;
  layout.groups = {Group(SMALL_SPHERE, {{0, 1}}), Group(SMALL_SPHERE, {}), Group(SMALL_SPHERE, {{0, 3}})};
  GameObject* root = Build(layout);
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->Find("Group1"), nullptr);
  EXPECT_TRUE(root->Find("Group1")->children().empty());
  ASSERT_NE(root->Find("Group2"), nullptr);
  EXPECT_EQ(root->Find("Group2")->children().size(), 1u);
}

TEST_F(Deserialize, GemsComeFromThePoolUnderGems) {
  LevelLayout layout;
  layout.gemRows.push_back({0.5f, {{1, 2}, {1, 3}}});
  GameObject* root = Build(layout);
  ASSERT_NE(root, nullptr);
  GameObject* gems = root->Find("Gems");
  ASSERT_EQ(gems->children().size(), 2u);
  // The component marks an object of the pool, as opposed to one made on the spot.
  EXPECT_NE(gems->children()[1]->GetComponent<ReusableObject>(), nullptr);
  EXPECT_NEAR(gems->children()[1]->transform().position().z, 3, 1e-5f);
}

// A trigger at index 0 and three animated obstacles after it; index 4 (the count) is no trigger.
LevelLayout AnimatedLevel(uint16_t trigger) {
  // Obstacles are numbered through all groups in stream order: the trigger is 0 and the cubes are
  // 1, 2 and 3. Each animated record names its obstacle first and then its trigger, so every cube
  // gets one kind of behaviour.
  LevelLayout layout;
  layout.groups = {Group(TRIGGER, {{0, 1}}), Group(CUBE, {{-2, 5}, {0, 5}, {2, 5}})};
  layout.moving.push_back({1, trigger, {1, 0, 0}, 0.75f, -2, 0.25f});
  layout.rotating.push_back({2, trigger, {0, 90, 0}, 2, 5, 2});
  layout.vanishing.push_back({3, trigger});
  return layout;
}

TEST_F(Deserialize, AnimatedRecordsBecomeTheirBehavioursWithTheirTrigger) {
  GameObject* root = Build(AnimatedLevel(0));
  ASSERT_NE(root, nullptr);
  auto obstacles = Obstacles(*root);
  ASSERT_EQ(obstacles.size(), 4u);
  auto* trigger = obstacles[0]->gameObject().GetComponent<gameplay::Trigger>();
  ASSERT_NE(trigger, nullptr);
  auto* moving = obstacles[1]->gameObject().GetComponent<gameplay::MovingObject>();
  ASSERT_NE(moving, nullptr);
  // Compared by address: the behaviour must hold the very component of obstacle 0, not just one of
  // the same kind.
  EXPECT_EQ(moving->trigger.Get(), trigger);
  EXPECT_FLOAT_EQ(moving->duration, 0.75f);
  EXPECT_FLOAT_EQ(moving->delay, 0.25f);
  // The record carries -2 here; the behaviour ends up without oscillation and with a count of -1.
  EXPECT_FALSE(moving->oscillate);
  EXPECT_EQ(moving->oscillateCount, -1);
  EXPECT_EQ(moving->ease, engine::Ease::InOutQuad);
  auto* rotating = obstacles[2]->gameObject().GetComponent<gameplay::RotatingObject>();
  ASSERT_NE(rotating, nullptr);
  EXPECT_EQ(rotating->trigger.Get(), trigger);
  EXPECT_EQ(rotating->easeType, engine::Ease::InQuad);
  EXPECT_TRUE(rotating->doLoop);
  EXPECT_EQ(rotating->loopType, engine::LoopType::Incremental);
  EXPECT_NEAR(rotating->rotationChange.y, 90, 1e-4f);
  auto* vanishing = obstacles[3]->gameObject().GetComponent<gameplay::DisableOnTrigger>();
  ASSERT_NE(vanishing, nullptr);
  EXPECT_EQ(vanishing->trigger.Get(), trigger);
}

// A trigger index past the last obstacle is legal and means that the behaviour has no trigger. The
// level still builds, while the same number used as an obstacle index makes the stream invalid.
TEST_F(Deserialize, ATriggerIndexEqualToTheObstacleCountIsNoTrigger) {
  GameObject* root = Build(AnimatedLevel(4));
  ASSERT_NE(root, nullptr);
  auto obstacles = Obstacles(*root);
  // WasSet tells a reference that never had a target from one whose target is gone.
  EXPECT_FALSE(obstacles[1]->gameObject().GetComponent<gameplay::MovingObject>()->trigger.WasSet());
  EXPECT_FALSE(obstacles[3]->gameObject().GetComponent<gameplay::DisableOnTrigger>()->trigger.WasSet());
}

// The index is in range here, but the obstacle it names has no Trigger component. This too leaves
// the reference unset and does not stop the build.
TEST_F(Deserialize, ATriggerIndexOfAnObstacleWithoutATriggerIsNoTrigger) {
  GameObject* root = Build(AnimatedLevel(3));  // the last cube: no trigger component
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(Obstacles(*root)[1]->gameObject().GetComponent<gameplay::MovingObject>()->trigger.WasSet());
}

TEST_F(Deserialize, AnOrientationGroupCentresItsPivotAndLeavesItsMembersInPlace) {
  LevelLayout layout;
  layout.groups = {Group(CUBE, {{-2, 4}, {2, 6}, {0, 9}})};
  // Obstacle 1 is in both lists. An object has one parent, so the second group takes it over and
  // the first keeps obstacle 0 alone.
  layout.retainRotationGroups = {{0, 1}, {1, 2}};  // obstacle 1 in both groups
  GameObject* root = Build(layout);
  ASSERT_NE(root, nullptr);
  auto obstacles = Obstacles(*root);
  GameObject* first = root->Find("RetainRotation0");
  GameObject* second = root->Find("RetainRotation1");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->GetComponent<gameplay::RetainRotation>(), nullptr);
  EXPECT_EQ(obstacles.size(), 3u);
  EXPECT_EQ(first->children().size(), 1u);
  EXPECT_EQ(second->children().size(), 2u);  // the later group wins
  // The members are moved out of their group, not copied; the obstacle count above is still 3.
  EXPECT_EQ(root->Find("Group0")->children().size(), 0u);
  // The second group's members span x -0.5..2.5 and z 5..9.5 (unit cubes at y 0.5).
  glm::vec3 pivot = second->transform().position();
  // The pivot is the centre of the members' bounds, not the mean of their positions. The cubes at
  // x 2 and 0 reach from -0.5 to 2.5, which gives 1; those at z 6 and 9 reach from 5.5 to 9.5,
  // which gives 7.5.
  EXPECT_NEAR(pivot.x, 1, 1e-4f);
  EXPECT_NEAR(pivot.z, 7.5f, 1e-4f);
  // Moving the pivot to the centre must not drag the members along: obstacle 1 is still at x 2, z
  // 6 in the world.
  glm::vec3 member = second->Find("PrimitiveCube")->transform().position();
  EXPECT_NEAR(member.x, 2, 1e-4f);
  EXPECT_NEAR(member.z, 6, 1e-4f);
}

struct DamageCase {
  const char* name;
  // Gets its own copy of an intact stream and returns the broken one.
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStream : public Deserialize, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStream, BuildsNothingAndNamesTheFile) {
  LevelLayout layout = AnimatedLevel(0);
  // AnimatedLevel has no gems; this row gives the cut in the gem rows something to cut.
  layout.gemRows.push_back({0.5f, {{1, 2}}});
  std::vector<uint8_t> stream = GetParam().damage(StreamOf(layout));
  // Counted after the layout is written and before the build, so a difference can only come from
  // Deserialize.
  size_t roots = SceneRoots();
  EXPECT_EQ(LevelUtils::Deserialize(stream, "SerializedLevels/SerializedLevel009.lvl"), nullptr);
  EXPECT_TRUE(LoggedError("SerializedLevels/SerializedLevel009.lvl"));
  EXPECT_EQ(SceneRoots(), roots);
}

// Keeps the first bytes. The number must not exceed the size, since resize would then append zeros
// instead of cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// The cuts at 25 and 46 + 4 count from the start of this very layout, so a change to AnimatedLevel
// or to the gem row moves the places they hit. The other cuts and the overwritten index count from
// the end, where the vanishing record lies.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStream,
    ::testing::Values(DamageCase{"Empty", [](auto) { return std::vector<uint8_t>{}; }},
                      DamageCase{"CutInTheObstacleGroups", [](auto b) { return Cut(b, 25); }},
                      DamageCase{"CutInTheGemRows", [](auto b) { return Cut(b, 46 + 4); }},
                      DamageCase{"CutBeforeTheLastSection", [](auto b) { return Cut(b, b.size() - 5); }},
                      DamageCase{"CutInTheLastRecord", [](auto b) { return Cut(b, b.size() - 1); }},
                      DamageCase{"ObstacleIndexOutOfRange",
                                 [](auto b) {
                                   // Valid obstacle indices are 0 to 3, so 4 is the smallest one
                                   // out of range.
                                   b[b.size() - 4] = 4;  // the vanishing record names obstacle 4 of 4
                                   return b;
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Deserialize, AMissingPoolTemplateBuildsNothing) {
  // Removes the cube's template. The trigger before it can still be made, so the build fails with
  // part of the level already there.
  pool().obstacleTemplates[gameplay::LevelPool::TemplateFieldOf(ObstacleType::PRIMITIVE_CUBE)] = nullptr;
  size_t roots = SceneRoots();
  EXPECT_EQ(Build(AnimatedLevel(0)), nullptr);
  EXPECT_TRUE(LoggedError("test level"));
  // Runs a frame before the count, so that objects whose destruction waits for the end of the
  // frame are gone.
  RunFrames(1);
  EXPECT_EQ(SceneRoots(), roots);
}

TEST_F(Deserialize, EveryDesignedLevelBuildsWithAllItsObstacles) {
  for (const levelgen::LevelId& id : levelgen::AllLevels()) {
    std::string error;
    // A level that cannot be designed stops the whole test, with the designer's reason in the
    // message.
    auto layout = levelgen::DesignLevel(id, error);
    ASSERT_TRUE(layout) << error;
    GameObject* root = Build(*layout);
    ASSERT_NE(root, nullptr) << "kind " << id.kind << " number " << id.number;
    EXPECT_EQ(Obstacles(*root).size(), layout->ObstacleCount());
    // Removes the level before the next one is built, so levels do not pile up in the scene and
    // its physics.
    GameObject::DestroyImmediate(root);
  }
}

// Every Bullet object of the world in its order: kind, pose, mass, filter and the shape's bounds.
std::string DescribeBodies(engine::PhysicsWorld& world) {
  std::ostringstream out;
  // Writes floats exactly. With decimal rounding, two poses that differ in the last bit could give
  // the same text.
  out << std::hexfloat;
  const btCollisionObjectArray& objects = world.bullet().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& object = *objects[i];
    const btTransform& pose = object.getWorldTransform();
    btVector3 low, high;
    // Bounds in the shape's own space, without the pose, so a change of size shows up apart from a
    // move.
    object.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    out << object.getUserIndex() << ' ' << object.getCollisionFlags() << ' ' << object.getActivationState() << ' '
        << object.getBroadphaseHandle()->m_collisionFilterGroup << ' ' << object.getBroadphaseHandle()->m_collisionFilterMask
        << " at " << pose.getOrigin().x() << ' ' << pose.getOrigin().y() << ' ' << pose.getOrigin().z() << " turned "
        << pose.getRotation().x() << ' ' << pose.getRotation().y() << ' ' << pose.getRotation().z() << ' '
        << pose.getRotation().w() << " shape " << object.getCollisionShape()->getShapeType() << ' ' << low.x() << ' '
        << low.y() << ' ' << low.z() << ' ' << high.x() << ' ' << high.y() << ' ' << high.z();
    // Gives null for a collision object that is no rigid body. Such objects have no mass or
    // damping, and their line ends after the shape.
    if (const btRigidBody* body = btRigidBody::upcast(&object))
      out << " inverse mass " << body->getInvMass() << " inertia " << body->getLocalInertia().x() << ' '
          << body->getLocalInertia().y() << ' ' << body->getLocalInertia().z() << " damping " << body->getLinearDamping();
    out << '\n';
  }
  return out.str();
}

// Levels follow one another in a run: the second build of a level makes the very bodies of the
// first, in the same order, so a recorded run replays the same either way.
TEST_F(Deserialize, ALevelBuiltAgainMakesTheSameBodies) {
  std::string error;
  auto layout = levelgen::DesignLevel(levelgen::AllLevels().front(), error);
  ASSERT_TRUE(layout) << error;
  std::string first;
  for (int build = 0; build < 2; ++build) {
    GameObject* root = Build(*layout);
    ASSERT_NE(root, nullptr);
    // The level comes back inactive. It is switched on and its transforms are passed to the
    // physics before the bodies are read.
    root->SetActive(true);
    world().SyncTransforms();
    std::string bodies = DescribeBodies(world());
    // The whole text is compared, so a different order fails just as a different value does.
    if (build == 0) first = bodies;
    else EXPECT_EQ(bodies, first);
    // The first level must be gone before the second is built, or the second list would hold the
    // bodies of both.
    GameObject::DestroyImmediate(root);
  }
  // Two lists without bodies would be equal as well; this makes sure that there was at least one
  // rigid body to compare.
  EXPECT_NE(first.find("inverse mass"), std::string::npos);
}

}  // namespace
