/*
 * Checks which contact and trigger messages objects receive as their colliders meet and part.
 * ContactLog components record the callbacks during Steps, and the tests then compare the lists
 * with what the motion should have produced. Solid pairs report a collision with velocity, normal
 * and point, while pairs with a trigger report entering and leaving and do not block. Changes made
 * from inside a callback, or by switching an object off, are covered too.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

using engine::GameObject;
using physics_test::ContactLog;
using physics_test::PhysicsFixture;

namespace {

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, HeadOnContactReportsTheRelativeVelocityBeforeTheHit) {
  auto& left = Sphere("left", {-2, 0, 0}, 0.5f);
  Body(left).SetVelocity({5, 0, 0});
  auto& right = Sphere("right", {2, 0, 0}, 0.5f);
  Body(right).SetVelocity({-3, 0, 0});
  auto& leftLog = left.AddComponent<ContactLog>();
  auto& rightLog = right.AddComponent<ContactLog>();
  Steps(40);

  ASSERT_EQ(leftLog.collisions.size(), 1u);
  ASSERT_EQ(rightLog.collisions.size(), 1u);
  // Relative velocity is the other body's minus the receiver's own: -3 - 5 = -8 for the left one
  // and 5 - (-3) = 8 for the right. It is taken before the hit, since the solver changes both
  // speeds.
  EXPECT_NEAR(leftLog.collisions[0].relativeVelocity.x, -8.0f, 1e-3f);
  EXPECT_NEAR(rightLog.collisions[0].relativeVelocity.x, 8.0f, 1e-3f);
  EXPECT_EQ(leftLog.others[0], "right");
  EXPECT_EQ(leftLog.collisions[0].rigidbody, right.GetComponent<engine::Rigidbody>());
  ASSERT_FALSE(leftLog.collisions[0].contacts().empty());
  // Normals point from the other collider towards the receiver.
  EXPECT_LT(leftLog.collisions[0].contacts()[0].normal.x, -0.9f);
  EXPECT_GT(rightLog.collisions[0].contacts()[0].normal.x, 0.9f);
  // The surfaces start 3 apart and close at 8 per second, so they touch after 0.375 s. The left
  // centre is then at -2 + 5 * 0.375 = -0.125, and its surface is 0.5 further on.
  EXPECT_NEAR(leftLog.collisions[0].contacts()[0].point.x, 0.375f, 0.2f);  // where they meet
}

TEST_F(ContactTest, StaticColliderOfAContactHasNoBody) {
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& ball = Sphere("ball", {0, 1, 0}, 0.5f);
  Body(ball, true);
  auto& log = ball.AddComponent<ContactLog>();
  Steps(50);
  ASSERT_EQ(log.collisions.size(), 1u);  // a resting contact is entered once
  EXPECT_EQ(log.others[0], "ground");
  // The ground has a collider but no Rigidbody, so a receiver must expect a null pointer here.
  EXPECT_EQ(log.collisions[0].rigidbody, nullptr);
}

TEST_F(ContactTest, DestroyingBothBodiesInsideTheCallbackIsSafe) {
  auto& left = Sphere("left", {-1, 0, 0}, 0.5f);
  Body(left).SetVelocity({5, 0, 0});
  auto& right = Sphere("right", {1, 0, 0}, 0.5f);
  Body(right).SetVelocity({-5, 0, 0});
  auto& log = left.AddComponent<ContactLog>();
  right.AddComponent<ContactLog>();
  // A handle turns false once its object is destroyed, so the end of the test can ask about both
  // without touching the dead references.
  engine::Handle<GameObject> leftHandle(&left), rightHandle(&right);
  // Destroys the other object and then the receiver itself while their contact is still being
  // reported. The right sphere has a log too, so its own message must cope with both being gone.
  log.onCollision = [&](const engine::Collision& collision) {
    GameObject::DestroyImmediate(collision.gameObject);
    GameObject::DestroyImmediate(leftHandle.Get());
  };
  Steps(30);
  EXPECT_FALSE(leftHandle);
  EXPECT_FALSE(rightHandle);
  EXPECT_EQ(world().bodyCount(), 0u);
}

TEST_F(ContactTest, ChildCollidersFormOneCompoundBodyAndReportTheirOwnCollider) {
  auto& crate = GameObject::Create("crate");
  // The body exists before its children have colliders, so parts added later must still join it.
  Body(crate);
  auto& left = GameObject::Create("leftPart", &crate);
  left.transform().SetLocalPosition({-1, 0, 0});
  left.AddComponent<engine::BoxCollider>();
  auto& right = GameObject::Create("rightPart", &crate);
  right.transform().SetLocalPosition({1, 0, 0});
  right.AddComponent<engine::BoxCollider>();
  auto& ball = Sphere("ball", {1, 3, 0}, 0.5f);
  Body(ball).SetVelocity({0, -10, 0});
  auto& log = ball.AddComponent<ContactLog>();
  auto& crateLog = crate.AddComponent<ContactLog>();
  Steps(20);

  ASSERT_EQ(log.collisions.size(), 1u);
  EXPECT_EQ(log.collisions[0].collider->gameObject().name(), "rightPart");
  EXPECT_EQ(log.others[0], "crate");  // the object of the body, as the part belongs to it
  ASSERT_EQ(crate.GetComponent<engine::Rigidbody>()->colliders().size(), 2u);
  // The parent hears of a contact made by its child's collider.
  EXPECT_EQ(crateLog.others, std::vector<std::string>{"ball"});
  EXPECT_LT(crate.transform().position().y, -0.1f);  // the hit moved the whole body
}

// Runs the same passage with a solid visitor and with one that is itself a trigger; both must give
// the same messages.
struct TriggerCase {
  const char* name;
  bool visitorIsTrigger;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerOverlap : public PhysicsFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerOverlap, ReportsEnterOnceAndExitOnce) {
  auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone.GetComponent<engine::Collider>()->SetTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  auto& visitor = Sphere("visitor", {-4, 0, 0}, 0.5f);
  visitor.GetComponent<engine::Collider>()->SetTrigger(GetParam().visitorIsTrigger);
  Body(visitor).SetVelocity({4, 0, 0});
  auto& visitorLog = visitor.AddComponent<ContactLog>();

  Steps(50);  // inside from about step 32
  EXPECT_EQ(zoneLog.entered, std::vector<std::string>{"visitor"});
  EXPECT_EQ(visitorLog.entered, std::vector<std::string>{"zone"});
  EXPECT_TRUE(zoneLog.exited.empty());
  EXPECT_NEAR(visitor.transform().position().x, 0.0f, 0.1f);  // triggers do not block

  // The visitor covers 0.08 per step and ends at x = 4. It leaves the zone at x = 1.5, the zone's
  // half width plus its own radius, around step 69.
  Steps(50);
  EXPECT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_EQ(zoneLog.exited, std::vector<std::string>{"visitor"});
  EXPECT_EQ(visitorLog.exited, std::vector<std::string>{"zone"});
  EXPECT_TRUE(zoneLog.collisions.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerOverlap,
                         ::testing::Values(TriggerCase{"SolidVisitor", false}, TriggerCase{"TriggerVisitor", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, TriggerMovedByItsTransformMeetsAnotherTrigger) {
  auto& zone = Box("zone", {0, 0, 0}, {1, 1, 1});
  zone.GetComponent<engine::Collider>()->SetTrigger(true);
  auto& log = zone.AddComponent<ContactLog>();
  // Neither object has a Rigidbody, so the overlap must be found although the probe is moved only
  // through its transform.
  auto& probe = Sphere("probe", {5, 0, 0}, 0.5f);
  probe.GetComponent<engine::Collider>()->SetTrigger(true);
  Steps(2);
  probe.transform().SetPosition({0, 0, 0});
  Steps(2);
  EXPECT_EQ(log.entered, std::vector<std::string>{"probe"});
}

TEST_F(ContactTest, DisablingATriggerEndsItsOverlapWithoutAnExit) {
  auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
  zone.GetComponent<engine::Collider>()->SetTrigger(true);
  auto& log = zone.AddComponent<ContactLog>();
  auto& visitor = Sphere("visitor", {0, 0, 0}, 0.5f);
  Body(visitor);
  Steps(2);
  ASSERT_EQ(log.entered.size(), 1u);
  // Switching the visitor off drops the overlap silently. A receiver that counts enters against
  // exits would therefore be one too high after the visitor returns.
  visitor.SetActive(false);
  Steps(2);
  visitor.SetActive(true);
  Steps(2);
  EXPECT_TRUE(log.exited.empty());
  EXPECT_EQ(log.entered.size(), 2u);  // back inside: a new overlap
}

}  // namespace
