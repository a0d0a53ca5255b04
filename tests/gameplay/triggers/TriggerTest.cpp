/*
 * Checks how behaviours wait for a trigger and start when it fires, first by calling Init and
 * OnTrigger by hand, then with a ball that physics carries through a pooled trigger volume. Each
 * listener appends its object's name to one shared list, so the list shows who started, how often
 * and in what order. The fixture empties that list before every test because it outlives them.
 * Linking a listener to a trigger does not subscribe it; Init does, and it has to run before the
 * trigger fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/ball/BallController.h"
#include "gameplay/triggers/ColliderTrigger.h"
#include "gameplay/triggers/DisableOnTrigger.h"
#include "gameplay/triggers/Triggerable.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"

using engine::GameObject;

namespace {

std::vector<std::string> started;

class Recorder final : public gameplay::Triggerable {
  COMPONENT_TYPE(Recorder)
 public:
  void OnTrigger() override { started.push_back(gameObject().name()); }
};

class PlainTrigger final : public gameplay::Trigger {
  COMPONENT_TYPE(PlainTrigger)
};

class Triggers : public gameplay_test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    started.clear();
  }
  // Only sets the link, leaving Init to the test, so that a test can choose the order of
  // subscriptions or destroy the trigger in between.
  Recorder& Listener(const std::string& name, gameplay::Trigger* trigger) {
    auto& recorder = GameObject::Create(name).AddComponent<Recorder>();
    recorder.trigger = trigger;
    return recorder;
  }
};

TEST_F(Triggers, ListenersStartOnceInTheOrderTheySubscribed) {
  auto& trigger = GameObject::Create("Trigger").AddComponent<PlainTrigger>();
  Recorder& a = Listener("a", &trigger);
  Recorder& b = Listener("b", &trigger);
  a.Init();
  b.Init();
  a.Init();  // subscribed twice: starts twice
  EXPECT_TRUE(started.empty());
  trigger.OnTrigger();
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "a"}));
  // The first firing used up the subscriptions, so the list stays at its three entries.
  trigger.OnTrigger();
  EXPECT_EQ(started.size(), 3u);
}

TEST_F(Triggers, UnsubscribeRemovesOneOccurrenceAndAGoneListenerIsSkipped) {
  auto& trigger = GameObject::Create("Trigger").AddComponent<PlainTrigger>();
  Recorder& a = Listener("a", &trigger);
  Recorder& b = Listener("b", &trigger);
  a.Init();
  a.Init();
  b.Init();
  // Two subscriptions of a minus one leave a single start. b is still subscribed when its object
  // is destroyed, and the firing has to pass over it.
  trigger.Unsubscribe(a);
  GameObject::DestroyImmediate(&b.gameObject());
  trigger.OnTrigger();
  EXPECT_EQ(started, (std::vector<std::string>{"a"}));
}

TEST_F(Triggers, WithoutATriggerOrWithItGoneTheBehaviourStartsAtOnce) {
  Listener("alone", nullptr).Init();
  auto& trigger = GameObject::Create("Trigger").AddComponent<PlainTrigger>();
  Recorder& late = Listener("late", &trigger);
  // A trigger destroyed before Init can never fire, so waiting for it would leave the listener
  // idle for good.
  GameObject::DestroyImmediate(&trigger.gameObject());
  late.Init();
  EXPECT_EQ(started, (std::vector<std::string>{"alone", "late"}));
}

TEST_F(Triggers, AVanishingObstacleGoesAtItsFirstFrameOrWhenItsTriggerFires) {
  auto& trigger = GameObject::Create("Trigger").AddComponent<PlainTrigger>();
  auto& alone = GameObject::Create("Alone").AddComponent<gameplay::DisableOnTrigger>();
  auto& waiting = GameObject::Create("Waiting").AddComponent<gameplay::DisableOnTrigger>();
  // Must be set before the first frame, in which an obstacle without a trigger switches itself
  // off.
  waiting.trigger = &trigger;
  RunFrames(1);
  EXPECT_FALSE(alone.gameObject().activeSelf());
  EXPECT_TRUE(waiting.gameObject().activeSelf());
  trigger.OnTrigger();
  EXPECT_FALSE(waiting.gameObject().activeSelf());
}

// The level's trigger obstacle and a ball rolling through it.
class ColliderTriggerTest : public Triggers {
 protected:
  GameObject& Ball(bool withBallController) {
    auto& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({0, 0.5f, -3});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    // Without gravity or other forces the ball keeps its height and its 5 units per second, so a
    // change in speed would mean the volume pushed back.
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 5});
    // Only its presence matters here; a disabled controller does nothing of its own.
    if (withBallController) ball.AddComponent<gameplay::BallController>().SetEnabled(false);
    return ball;
  }
  GameObject& TriggerObstacle() {
    GameObject* volume = pool().GetObstacle(gameplay::ObstacleType::TRIGGER, nullptr);
    volume->transform().SetPosition({0, 0.5f, 0});
    volume->transform().SetLocalScale({9, 2, 1});
    return *volume;
  }
};

TEST_F(ColliderTriggerTest, TheBallPassesThroughUnseenAndStartsEachListenerOnce) {
  GameObject& volume = TriggerObstacle();
  auto* trigger = volume.GetComponent<gameplay::ColliderTrigger>();
  Listener("a", trigger).Init();
  Listener("b", trigger).Init();
  GameObject& ball = Ball(true);
  RunFrames(1);
  EXPECT_FALSE(volume.GetComponent<engine::MeshRenderer>()->enabled());
  RunFrames(90);
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
  // From z = -3 to beyond 3 is more than 6 units, which takes 1.2 s at this speed.
  EXPECT_GT(ball.transform().position().z, 3);  // not stopped by the volume
  EXPECT_NEAR(ball.GetComponent<engine::Rigidbody>()->velocity().z, 5, 1e-3f);
}

TEST_F(ColliderTriggerTest, SomethingElseEnteringStartsNothing) {
  GameObject& volume = TriggerObstacle();
  Listener("a", volume.GetComponent<gameplay::ColliderTrigger>()).Init();
  // The same body on the same path, lacking just the BallController, so that component is what
  // tells the ball from other objects.
  Ball(false);
  RunFrames(90);
  EXPECT_TRUE(started.empty());
}

}  // namespace
