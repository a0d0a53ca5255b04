// Gems and keys on the track: the pull and pick-up contacts, the flight, the collection and a
// reused gem, with the real templates of the level pool.

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/collectibles/CollectibleComponents.h"
#include "gameplay/collectibles/GemController.h"
#include "gameplay/collectibles/KeyController.h"
#include "gameplay/obstacles/ObstacleComponents.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/pool/LevelPoolComponents.h"
#include "gameplay/triggers/TriggerComponents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/pool/ReusableObject.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace {

using gameplay::CollectibleState;
using gameplay::GemController;
using gameplay::KeyController;
using gameplay::LevelPool;

// The ball's three triggers, as the ball lays them out: the pull spheres under "Physics".
struct FakeBall {
  engine::GameObject* root = nullptr;
  // Parent of the two pull spheres and the object a following gem is expected to fly to.
  engine::GameObject* physics = nullptr;
  engine::SphereCollider* gemPull = nullptr;
  engine::SphereCollider* keyPull = nullptr;
  engine::SphereCollider* pickUp = nullptr;
  // Same parent, layer and radius as pickUp. The name alone differs, so a contact with it shows
  // that the name decides.
  engine::SphereCollider* other = nullptr;
};

class Collectibles : public testing_support::EngineFixture {
 protected:
  // The asset directory is set and the component types are registered before the pool prefab is
  // loaded. A fatal failure in here keeps the test body from running.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    GameTime::ResetForTests();
    // Two levels up from the test data: with /p/tests/data the assets are taken from
    // /p/assets/data.
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
    engine::PhysicsWorld::Install(engine(), engine::PhysicsSettings::Load());
    engine::TweenManager::Install(engine());
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    ReusableObject::RegisterType<ReusableObject>();
    gameplay::RegisterObstacleComponents();
    gameplay::RegisterTriggerComponents();
    gameplay::RegisterLevelPoolComponents();
    gameplay::RegisterCollectibleComponents();
    auto& managers = engine::GameObject::Create("Managers");
    bus_ = &managers.AddComponent<EventManager>();
    managers.AddComponent<GameTime>();
    auto pool = engine::Prefab::Load("prefabs/obstacles/LevelPool.json");
    ASSERT_TRUE(pool && pool->Instantiate());
    level_ = &engine::GameObject::Create("Level");
    ball_ = MakeBall();
    EventOwner owner = EventOwner::Plain(this, "test");
    // Sums the count carried by the event, so a single event worth two gems would show as well as
    // two events. The key listener counts calls.
    bus_->AddListener<Events::Progression::AddGems>(
        owner, [this](const Events::Progression::AddGems& e) { gemsAdded_ += e.count; });
    bus_->AddListener<Events::ChestRoom::AddKey>(owner, [this] { ++keysAdded_; });
    RunFrames(1);
    // Gem and Key use the instance without a check of their own.
    ASSERT_TRUE(LevelPool::instance);
  }
  // Logging comes back last, so the teardown of the engine stays as quiet as the test was.
  void TearDown() override {
    EngineFixture::TearDown();
    GameTime::ResetForTests();
    engine::Log::SetStderrEnabled(true);
  }

  FakeBall MakeBall() {
    FakeBall ball;
    ball.root = &engine::GameObject::Create("Ball");
    // 20 units from the origin, where Gem and Key place things by default. The largest sphere has
    // a radius of 3.6, so in the contact tests the contacts come from Touch and not from the
    // physics.
    ball.root->transform().SetPosition({0, 0.5f, -20});
    ball.physics = &engine::GameObject::Create("Physics", ball.root);
    auto trigger = [](const char* name, engine::GameObject* parent, float radius) {
      auto& object = engine::GameObject::Create(name, parent);
      object.SetLayer(*engine::Layers::Find("BallTrigger"));
      auto& sphere = object.AddComponent<engine::SphereCollider>();
      sphere.SetTrigger(true);
      sphere.SetRadius(radius);
      return &sphere;
    };
    ball.gemPull = trigger("GemGravityTrigger", ball.physics, 2.4f);
    ball.keyPull = trigger("KeyGravityTrigger", ball.physics, 3.6f);
    ball.pickUp = trigger("CollectibleTrigger", ball.root, 0.6f);
    ball.other = trigger("SomethingElse", ball.root, 0.6f);
    return ball;
  }

  // Takes a gem from the pool and places it without running a frame, unlike Key. A test that needs
  // the gem to have lived for a frame has to run one itself.
  GemController& Gem(glm::vec3 at = {0, 0, 0}) {
    engine::GameObject* gem = LevelPool::instance->GetGem(level_);
    gem->transform().SetPosition(at);
    return *gem->GetComponent<GemController>();
  }
  KeyController& Key(glm::vec3 at = {0, 0, 0}) {
    engine::GameObject* key = LevelPool::instance->GetKey(level_);
    key->transform().SetPosition(at);
    RunFrames(1);  // its first frame starts the bob and sway
    return *key->GetComponent<KeyController>();
  }
  // A contact as the physics world reports it after a step.
  static void Touch(engine::Component& collectible, engine::Collider& other) {
    // The listener is a separate base of the component, hence the cast across. A component that is
    // no listener throws std::bad_cast here instead of being skipped.
    dynamic_cast<engine::CollisionListener&>(collectible).OnTriggerEnter(other);
  }

  EventManager* bus_ = nullptr;
  engine::GameObject* level_ = nullptr;
  FakeBall ball_;
  int gemsAdded_ = 0;
  int keysAdded_ = 0;
};

enum class Touched { GEM_PULL, KEY_PULL, PICK_UP, OTHER };

struct ContactCase {
  const char* name;
  // Played in this order to both the gem and the key.
  std::vector<Touched> contacts;
  CollectibleState gemState;
  int gemsCounted;
  CollectibleState keyState;
  int keysCounted;
};
void PrintTo(const ContactCase& c, std::ostream* out) { *out << c.name; }

class CollectibleContacts : public Collectibles, public testing::WithParamInterface<ContactCase> {
 protected:
  engine::Collider& ColliderOf(Touched touched) {
    switch (touched) {
      case Touched::GEM_PULL: return *ball_.gemPull;
      case Touched::KEY_PULL: return *ball_.keyPull;
      case Touched::PICK_UP: return *ball_.pickUp;
      default: return *ball_.other;
    }
  }
};

// Gem and key receive the same contacts, so each case also shows that one ignores the pull sphere
// of the other. No frame runs between contacts, so the result comes from the contact handlers
// alone.
TEST_P(CollectibleContacts, CountOnceAndOnlyInTheRightState) {
  const ContactCase& c = GetParam();
  GemController& gem = Gem();
  KeyController& key = Key({2, 0, 0});
  for (Touched touched : c.contacts) {
    Touch(gem, ColliderOf(touched));
    Touch(key, ColliderOf(touched));
  }
  EXPECT_EQ(gem.state(), c.gemState);
  EXPECT_EQ(gemsAdded_, c.gemsCounted);
  EXPECT_EQ(key.state(), c.keyState);
  EXPECT_EQ(keysAdded_, c.keysCounted);
  // Holds for GemPullOnly, the one case that leaves the gem in flight.
  if (gem.state() == CollectibleState::FOLLOWING) {
    EXPECT_TRUE(gem.collider->isTrigger()) << "a flying gem passes through everything";
    EXPECT_EQ(gem.motion.ball.Get(), ball_.physics) << "it flies to the ball's centre";
  }
}

using S = CollectibleState;
using T = Touched;
// A pick-up contact on its own leaves the collectible waiting, but it is not forgotten: when the
// pull follows, as in PickUpAndPullInOneStep, the collectible is collected at once. Contacts of
// one physics step may arrive in either order, so both orders have to end with a count of 1. After
// the collection, further pick-ups and pulls change nothing.
INSTANTIATE_TEST_SUITE_P(
    Collectibles, CollectibleContacts,
    testing::Values(ContactCase{"GemPullOnly", {T::GEM_PULL}, S::FOLLOWING, 0, S::WAITING, 0},
                    ContactCase{"KeyPullOnly", {T::KEY_PULL}, S::WAITING, 0, S::FOLLOWING, 0},
                    ContactCase{"PullThenPickUp", {T::GEM_PULL, T::KEY_PULL, T::PICK_UP}, S::COLLECTED, 1,
                                S::COLLECTED, 1},
                    ContactCase{"PickUpWhileWaiting", {T::PICK_UP}, S::WAITING, 0, S::WAITING, 0},
                    ContactCase{"OtherNames", {T::OTHER, T::OTHER}, S::WAITING, 0, S::WAITING, 0},
                    ContactCase{"SecondPickUpAndLatePull",
                                {T::GEM_PULL, T::KEY_PULL, T::PICK_UP, T::PICK_UP, T::GEM_PULL, T::KEY_PULL},
                                S::COLLECTED, 1, S::COLLECTED, 1},
                    ContactCase{"PickUpAndPullInOneStep", {T::PICK_UP, T::GEM_PULL, T::KEY_PULL}, S::COLLECTED, 1,
                                S::COLLECTED, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Collectibles, AFollowingGemReachesFifteenUnitsASecondAfterATenthAndFliesIntoThePickUpZone) {
  GemController& gem = Gem({0, 0, 0});
  ball_.root->transform().SetPosition({0, 0.5f, -20});
  // The gem lies 20 units away, outside the pull sphere, so its pull is started by hand. The
  // pick-up at the end is a real contact found by the physics.
  Touch(gem, *ball_.gemPull);
  RunFrames(6);  // 0.1 s
  EXPECT_NEAR(gem.motion.moveSpeed, GemController::MAX_MOVING_SPEED, 1e-3f);
  float before = glm::distance(gem.transform().position(), ball_.physics->transform().position());
  // Six more frames at top speed cover 15 * 0.1 = 1.5 units. The speed-up is already over, so it
  // does not blur the measurement.
  RunFrames(6);
  float after = glm::distance(gem.transform().position(), ball_.physics->transform().position());
  EXPECT_NEAR(before - after, 15 * 0.1f, 0.05f);
  // Two seconds at 15 units a second would cover 30 units, enough for the 20 or so to the ball.
  RunFrames(120);
  EXPECT_EQ(gem.state(), CollectibleState::COLLECTED) << "it flew into the ball's pick-up zone";
  EXPECT_EQ(gemsAdded_, 1);
}

TEST_F(Collectibles, ACollectedGemSwitchesOffAfterTwoSecondsAndComesBackAsNewFromThePool) {
  GemController& gem = Gem();
  // Kept now because the collection sets the rate to 0. It must be above 0 here, or the later
  // checks for 0 and for the restored rate would prove nothing.
  float auraRate = gem.aura->rateOverTime;
  ASSERT_GT(auraRate, 0);
  RunFrames(30);
  EXPECT_GT(gem.angles.y, 0) << "it spins where it lies";
  // Pull first, then pick-up: the pick-up alone would leave the gem waiting.
  Touch(gem, *ball_.gemPull);
  Touch(gem, *ball_.pickUp);
  EXPECT_FALSE(gem.model->activeSelf());
  EXPECT_TRUE(gem.collectEffect->activeSelf());
  EXPECT_FALSE(gem.collider->enabled());
  EXPECT_EQ(gem.aura->rateOverTime, 0);
  // 115 frames are 1.92 s, just short of the two seconds. The ten frames below bring it to 2.08 s.
  RunFrames(115);
  EXPECT_TRUE(gem.gameObject().activeSelf());
  RunFrames(10);
  EXPECT_FALSE(gem.gameObject().activeSelf()) << "two seconds of game time after the pick-up";

  engine::GameObject* object = &gem.gameObject();
  LevelPool::instance->Recycle(*object);
  // The gems the pool prewarmed were parked before it and are handed out first.
  GemController* handedOut = &Gem();
  // Draws gems until the recycled one turns up. The limit of 100 keeps the loop finite if it never
  // does, and the assertion below then fails.
  for (int i = 0; i < 100 && &handedOut->gameObject() != object; ++i) handedOut = &Gem();
  GemController& reused = *handedOut;
  ASSERT_EQ(&reused.gameObject(), object);
  EXPECT_EQ(reused.state(), CollectibleState::WAITING);
  EXPECT_TRUE(reused.collider->enabled());
  // The flight had turned the collider into a trigger, so reuse has to turn it back. The same goes
  // for the spin angles, the model, the effect and the aura.
  EXPECT_FALSE(reused.collider->isTrigger());
  EXPECT_EQ(reused.angles, glm::vec3(0));
  EXPECT_TRUE(reused.model->activeSelf());
  EXPECT_FALSE(reused.collectEffect->activeSelf());
  EXPECT_EQ(reused.aura->rateOverTime, auraRate);
  // Still the one gem from the first life: recycling and handing out again must not count.
  EXPECT_EQ(gemsAdded_, 1);
}

TEST_F(Collectibles, AKeyBobsAndSwaysAroundWhereItWasLaidOut) {
  KeyController& key = Key();
  float restY = key.initialModelPosition.y;
  // Start beyond the reachable heights, so the first frame replaces both.
  float low = 1e9f, high = -1e9f;
  for (int frame = 0; frame < 250; ++frame) {
    RunFrames(1);
    // The bob is measured on the model's local position, relative to the key object that was laid
    // out.
    float y = key.model->transform().localPosition().y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_NEAR(low, restY - 0.25f, 0.02f);
  EXPECT_NEAR(high, restY + 0.25f, 0.02f);
}

// The real physics: a ball rolling through a gem is not blocked by it, and collects it.
TEST_F(Collectibles, ARollingBallPullsAndPicksUpAGemWithoutTouchingIt) {
  auto& body = ball_.root->AddComponent<engine::Rigidbody>();
  ball_.root->SetLayer(*engine::Layers::Find("Ball"));
  ball_.root->AddComponent<engine::SphereCollider>();
  // There is no track under the ball. Without gravity it keeps its height and its speed, so a
  // changed speed could only come from a contact.
  body.SetUseGravity(false);
  body.SetVelocity({0, 0, 5});
  GemController& gem = Gem({0, 0, -14});
  // 100 frames at 5 units a second carry the ball 8.3 units, from z -20 to about -11.7 and so past
  // the gem's place at -14.
  RunFrames(100);
  EXPECT_EQ(gem.state(), CollectibleState::COLLECTED);
  EXPECT_EQ(gemsAdded_, 1);
  EXPECT_NEAR(body.velocity().z, 5, 1e-3f) << "the gem never blocks the ball";
}

}  // namespace
