// Track upkeep on a driven camera: the culling budget per frame, what is switched off and what
// stays, a revive that clears ahead of the ball, and a skip that hands out a waiting key.

#include "engine/physics/Rigidbody.h"
#include "engine/render/RendererComponent.h"
#include "gameplay/collectibles/GemController.h"
#include "gameplay/collectibles/KeyController.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/track/EnvironmentController.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/random/QRandom.h"
#include "kernel/utils/QMath.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "tests/gameplay/track/TrackFixture.h"

namespace {

using gameplay::CollectibleState;
using gameplay::EnvironmentController;
using gameplay::LevelPool;
using gameplay::ObstacleType;

// Places single objects under one loose parent and enters them in the track's lists by hand, since
// upkeep looks at those lists. That gives a test full control over what is checked and where it
// lies relative to the camera.
class UpkeepTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    // The shipped camera's height and pitch: it looks down steeply enough to see behind itself.
    cameraController_->transform().SetLocalPosition({0, 18.5f, -13});
    cameraController_->transform().SetLocalEulerAngles({66, 0, 0});
    loose_ = &engine::GameObject::Create("Loose", environment_);
  }
  engine::GameObject& Obstacle(glm::vec3 at, ObstacleType type = ObstacleType::PRIMITIVE_CUBE) {
    engine::GameObject* object = LevelPool::instance->GetObstacle(type, loose_);
    object->transform().SetPosition(at);
    track_->obstacles.emplace_back(object->GetComponent<gameplay::ObstacleController>());
    return *object;
  }
  engine::GameObject& Gem(glm::vec3 at) {
    engine::GameObject* gem = LevelPool::instance->GetGem(loose_);
    gem->transform().SetPosition(at);
    track_->gems.emplace_back(gem->GetComponent<gameplay::GemController>());
    return *gem;
  }
  // The track has room for one key, so a second call would replace the first in its field.
  engine::GameObject& Key(glm::vec3 at) {
    engine::GameObject* key = LevelPool::instance->GetKey(loose_);
    key->transform().SetPosition(at);
    track_->key = key->GetComponent<gameplay::KeyController>();
    return *key;
  }
  void StartUpkeep() { bus_->Call<Events::Progression::Start>(); }
  float CameraZ() { return cameraController_->transform().position().z; }

  engine::GameObject* loose_ = nullptr;
};

TEST_F(UpkeepTest, APassSpreadsOverFramesTwentyFiveChecksAtATime) {
  InitLevel(100);  // no level: nothing but what the test lays out
  std::vector<engine::Handle<engine::GameObject>> items;
  // The items lie 100 units or more behind the start, far out of reach, so that every one of them
  // is due to be switched off and only the budget decides when.
  for (int i = 0; i < 60; ++i) items.emplace_back(&Obstacle({0, 0.5f, -100 - static_cast<float>(i)}));
  engine::GameObject& kept = Obstacle({0, 0.5f, -100}, ObstacleType::PRIMITIVE_MEDIUM_SPHERE_ENABLE_ON_OUT_OF_VIEW);
  for (int i = 0; i < 5; ++i) items.emplace_back(&Gem({0, 0, -100}));
  items.emplace_back(&Key({0, 0, -100}));  // destroyed once switched off
  auto switchedOff = [&] {
    int off = 0;
    // An item counts as off when it is inactive or already destroyed; the handle is tested first
    // because the key is gone after its turn.
    for (auto& item : items) off += item && item->activeSelf() ? 0 : 1;
    return off;
  };
  StartUpkeep();
  // The first entry is taken before any frame runs: the start event itself carries out the first
  // 25 checks.
  std::vector<int> perFrame{switchedOff()};
  int total = perFrame.back();
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    perFrame.push_back(switchedOff() - total);
    total = switchedOff();
  }
  // 60 cubes, 5 gems and a key are 66 items: 25 + 25 + 16, then nothing. Had the exempt sphere
  // cost a check, the third entry would be no different, but the list below shows it is still
  // there.
  EXPECT_EQ(perFrame, (std::vector<int>{25, 25, 16, 0}));
  EXPECT_TRUE(kept.activeSelf()) << "type 39 is never switched off, and costs nothing";
  EXPECT_EQ(track_->obstacles.size(), 1u);
  EXPECT_TRUE(track_->gems.empty());
  EXPECT_FALSE(track_->key);
}

struct BoundsCase {
  const char* name;
  enum Kind { CUBE, BARE_OBSTACLE, GEM, KEY } kind;
  glm::vec3 offset;  // from the camera's ground point for z, absolute for x and y
  bool switchedOff;
  // Matters only for an object that stays and has a body: whether it may still be hit.
  bool collides;
};
void PrintTo(const BoundsCase& c, std::ostream* out) { *out << c.name; }

class UpkeepBounds : public UpkeepTest, public testing::WithParamInterface<BoundsCase> {};

TEST_P(UpkeepBounds, SwitchesOffWhatIsGoneAndKeepsWhatCanStillMatter) {
  const BoundsCase& c = GetParam();
  InitLevel(100);
  // Lets the camera settle for a frame before its z is read, because the case's offset is measured
  // from there.
  RunFrames(1);
  glm::vec3 at{c.offset.x, c.offset.y, CameraZ() + c.offset.z};
  engine::GameObject* object = nullptr;
  switch (c.kind) {
    case BoundsCase::CUBE: object = &Obstacle(at); break;
    // An obstacle made of the controller alone, without the pool's model and collider, to try the
    // plain distance limit instead of the view.
    case BoundsCase::BARE_OBSTACLE: {
      object = &engine::GameObject::Create("Bare", loose_);
      object->transform().SetPosition(at);
      track_->obstacles.emplace_back(&object->AddComponent<gameplay::ObstacleController>());
      break;
    }
    case BoundsCase::GEM: object = &Gem(at); break;
    case BoundsCase::KEY: object = &Key(at); break;
  }
  engine::Handle<engine::GameObject> handle(object);
  RunFrames(1);
  StartUpkeep();
  RunFrames(2);
  if (c.switchedOff) {
    // Being switched off may end in three ways: the object is destroyed, it is inactive, or it has
    // gone back to a parent other than the loose one. The track's lists must have let go of it in
    // any case.
    EXPECT_TRUE(!handle || !handle->activeInHierarchy() || handle->parent() != loose_);
    EXPECT_TRUE(track_->obstacles.empty() && track_->gems.empty() && !track_->key);
    return;
  }
  ASSERT_TRUE(handle);
  EXPECT_TRUE(handle->activeSelf());
  if (auto* body = handle->GetComponent<engine::Rigidbody>()) {
    EXPECT_EQ(body->detectCollisions(), c.collides);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Track, UpkeepBounds,
    testing::Values(BoundsCase{"KnockedFarAside", BoundsCase::CUBE, {25, 0.5f, 20}, true, false},
                    BoundsCase{"PushedBesideTheTrack", BoundsCase::CUBE, {7, 0.5f, 20}, false, false},
                    BoundsCase{"OnTheTrack", BoundsCase::CUBE, {3, 0.5f, 20}, false, true},
                    BoundsCase{"BehindTheCameraYetSeen", BoundsCase::CUBE, {0, 0.5f, -1.2f}, false, true},
                    BoundsCase{"BehindTheCameraUnseen", BoundsCase::CUBE, {0, 0.5f, -8}, true, false},
                    BoundsCase{"FallenOffTheTrack", BoundsCase::CUBE, {0, -21, 20}, true, false},
                    BoundsCase{"BareObstacleJustBehind", BoundsCase::BARE_OBSTACLE, {0, 0.5f, -9.9f}, false, true},
                    BoundsCase{"BareObstacleFarBehind", BoundsCase::BARE_OBSTACLE, {0, 0.5f, -10.1f}, true, false},
                    BoundsCase{"GemFarBehind", BoundsCase::GEM, {0, 0, -10.1f}, true, false},
                    BoundsCase{"GemJustBehind", BoundsCase::GEM, {0, 0, -9.9f}, false, true},
                    BoundsCase{"KeyFarBehind", BoundsCase::KEY, {0, 0, -10.1f}, true, false},
                    BoundsCase{"KeyFallen", BoundsCase::KEY, {0, -21, 5}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpkeepTest, AReviveRebuildsTheLevelAndClearsFiveUnitsAheadOfTheBall) {
  // The random gems beyond the cleared stretch come from the shared source; some draws place none.
  Utils::QRandom::SetSeed(7);
  auto& chest = engine::GameObject::Create("ChestRoom").AddComponent<ChestRoomManager>();
  UseRowsLevel(80, 8);
  InitLevel(0);
  StartUpkeep();
  RunFrames(5);
  size_t gemsBefore = track_->gems.size();
  engine::Handle<engine::GameObject> oldRoot = track_->currentLevel;
  // Allows the rebuilt level a key. Its place is drawn, and it may fall within the cleared
  // stretch, so the check further down accepts a missing key.
  chest.keyAvailable = true;
  ball_->transform().SetPosition({0, 0.5f, 40});
  bus_->Call<Events::Progression::Revive>();
  // Checked with no frame in between: the old level must already be gone when the revive call
  // returns.
  EXPECT_FALSE(oldRoot) << "the level was rebuilt";
  ASSERT_FALSE(track_->obstacles.empty());
  for (auto& obstacle : track_->obstacles) {
    // The ball stands at z 40 and the next five units are cleared, so the near edge of whatever
    // remains must lie beyond 45, not merely its centre.
    EXPECT_GT(Utils::QMath::GetBounds(obstacle->gameObject(), true).min().z, 45);
    // Bodies of the rebuilt level must be asleep, so that they rest where they were laid until
    // something moves them.
    EXPECT_TRUE(obstacle->gameObject().GetComponent<engine::Rigidbody>()->IsSleeping());
  }
  for (auto& gem : track_->gems) EXPECT_GT(Utils::QMath::GetBounds(gem->gameObject(), true).min().z, 45);
  if (track_->key) {
    EXPECT_GT(Utils::QMath::GetBounds(track_->key->gameObject(), true).min().z, 45);
  }
  size_t standing = 0;
  // This search skips inactive objects. If a cleared obstacle had left the list but stayed active,
  // it would be counted here and the two numbers would differ.
  for (auto* obstacle : track_->currentLevel->GetComponentsInChildren<gameplay::ObstacleController>()) {
    (void)obstacle;
    ++standing;
  }
  EXPECT_EQ(standing, track_->obstacles.size()) << "the cleared ones are switched off";
  EXPECT_GT(gemsBefore, 0u);
  EXPECT_FALSE(track_->gems.empty()) << "new random gems beyond the cleared stretch";
  for (auto& gem : track_->gems) EXPECT_EQ(gem->gameObject().parent(), track_->currentLevel->Find("Gems"));

  engine::GameObject& knocked = track_->obstacles.back()->gameObject();
  knocked.transform().SetPosition({25, 0.5f, knocked.transform().position().z});
  // Four frames allow 100 checks. The level has at most 11 rows of 5 cubes, 6 gems and a key, 62
  // in all, so the turn of the last obstacle comes in time.
  RunFrames(4);
  EXPECT_FALSE(knocked.activeSelf()) << "culling goes on after the revive";
}

// One skip of the level: where the key is, how many are held, and the events expected in order.
// The state has no effect when no key is placed.
struct SkipCase {
  const char* name;
  bool keyPlaced;
  CollectibleState state;
  int32_t keysHeld;
  std::vector<std::string> events;
};
void PrintTo(const SkipCase& c, std::ostream* out) { *out << c.name; }

class UpkeepSkip : public UpkeepTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(UpkeepSkip, HandsOutAKeyStillOnTheTrack) {
  const SkipCase& c = GetParam();
  auto& chest = engine::GameObject::Create("ChestRoom").AddComponent<ChestRoomManager>();
  RunFrames(1);
  chest.keyCount = c.keysHeld;
  std::vector<std::string> events;
  EventOwner owner = EventOwner::Plain(this, "skip");
  // Both listeners write to the same list, so the comparison also checks the order: the key is
  // handed out first and the new count follows.
  bus_->AddListener<Events::ChestRoom::AddKey>(owner, [&] { events.push_back("AddKey"); });
  bus_->AddListener<Events::ChestRoom::KeyCountChanged>(
      owner, [&](const Events::ChestRoom::KeyCountChanged& e) { events.push_back(std::to_string(e.keyCount)); });
  InitLevel(100);
  engine::Handle<engine::GameObject> key;
  if (c.keyPlaced) {
    key = &Key({0, 0, 30});
    // The state is set by hand, which spares the test from rolling the ball to the key.
    track_->key->motion.state = c.state;
  }
  bus_->Call<Events::Progression::SkipLevel>();
  EXPECT_EQ(events, c.events);
  // A collected key has been counted before, so the skip must not hand it out again, and nothing
  // is asked about its object. Otherwise the track lets go of the key, which ends up destroyed or
  // inactive.
  if (c.keyPlaced && c.state != CollectibleState::COLLECTED) {
    EXPECT_FALSE(track_->key);
    EXPECT_TRUE(!key || !key->activeSelf());
  }
}

// A key that waits and one that already follows the ball are both handed out, taking the count
// from 1 to 2 and from 0 to 1. With three held the events still come, but the count stays at 3.
INSTANTIATE_TEST_SUITE_P(
    Track, UpkeepSkip,
    testing::Values(SkipCase{"KeyWaiting", true, CollectibleState::WAITING, 1, {"AddKey", "2"}},
                    SkipCase{"KeyFollowing", true, CollectibleState::FOLLOWING, 0, {"AddKey", "1"}},
                    SkipCase{"KeyCollected", true, CollectibleState::COLLECTED, 1, {}},
                    SkipCase{"NoKey", false, CollectibleState::WAITING, 1, {}},
                    SkipCase{"ThreeHeld", true, CollectibleState::WAITING, 3, {"AddKey", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
