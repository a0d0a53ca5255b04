/*
 * Checks how an object pool hands out instances of a prefab, takes them back and prewarms.
 * GetObject reuses a parked instance or builds one, and runs OnStart; Recycle runs OnRecycle,
 * switches the instance off and moves it under the pool, at once or after a delay that passes as
 * frames are run. The ReusableObject on an instance remembers its template, without which it
 * cannot be reused. CountingPiece writes both callbacks to `journal`. The last tests cover Init,
 * which runs as a loading step or, once loading has ended, in the pool's first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/pool/ObjectPool.h"
#include "kernel/time/GameTime.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

std::vector<std::string> journal;

class CountingPiece : public ReusableObject {
  COMPONENT_TYPE(CountingPiece)
 public:
  void OnStart() override { journal.push_back("start " + gameObject().name()); }
  void OnRecycle() override { journal.push_back("recycle " + gameObject().name()); }
};

class TestPool : public ObjectPool {
  COMPONENT_TYPE(TestPool)
 public:
  bool initialised = false;

 protected:
  void Init() override { initialised = true; }
};

// The position is not zero, so a test can see that the pool resets it. An empty componentType
// gives a prefab without components; the id is the key by which GetObject can later find the
// template.
PoolTemplate MakeTemplate(const std::string& name, const std::string& componentType, const std::string& id = "") {
  nlohmann::json components = nlohmann::json::array();
  if (!componentType.empty()) {
    nlohmann::json component{{"type", componentType}};
    if (!id.empty()) component["id"] = id;
    components.push_back(component);
  }
  nlohmann::json data{{"name", name}, {"position", {1, 2, 3}}, {"components", components}};
  return std::make_shared<const engine::Prefab>(engine::Prefab::Parse(data, name));
}

class Pool : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    journal.clear();
    GameTime::ResetForTests();
    // Prefab data names its components as text, so the types are registered before an instance is
    // built from it.
    ReusableObject::RegisterType<ReusableObject>();
    ReusableObject::RegisterType<CountingPiece>();
    auto& managers = GameObject::Create("Managers");
    managers.AddComponent<GameTime>();
    pool_ = &GameObject::Create("Pool").AddComponent<TestPool>();
    holder_ = &GameObject::Create("Holder");
    piece_ = MakeTemplate("Piece", "CountingPiece", "piece");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }

  TestPool* pool_ = nullptr;
  GameObject* holder_ = nullptr;
  PoolTemplate piece_;
};

TEST_F(Pool, NewInstanceStartsAtTheOriginUnderItsHolder) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->parent(), holder_);
  EXPECT_EQ(a->transform().localPosition(), glm::vec3(0));
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->GetComponent<ReusableObject>()->GetTemplate(), piece_);
  EXPECT_EQ(journal, (std::vector<std::string>{"start Piece"}));
}

TEST_F(Pool, ParkedInstancesComeBackFirstInFirstOut) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  GameObject* b = pool_->GetObject(piece_, holder_);
  a->SetName("A");
  b->SetName("B");
  pool_->Recycle(*a);
  pool_->Recycle(*b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), &pool_->gameObject());
  EXPECT_EQ(pool_->GetObject(piece_, holder_), a);
  EXPECT_EQ(pool_->GetObject(piece_, holder_), b);
  EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(Pool, RecyclingTwiceNeverHandsOneObjectToTwoHolders) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  pool_->Recycle(*a);
  // If this second call parked the object again, `first` and `second` would be the same.
  pool_->Recycle(*a);
  GameObject* first = pool_->GetObject(piece_, holder_);
  GameObject* second = pool_->GetObject(piece_, holder_);
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
}

TEST_F(Pool, RecycleWhileADelayedRecycleIsPendingIsIgnored) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  pool_->Recycle(*a, 0.1f, false);
  pool_->Recycle(*a);
  pool_->Recycle(*a, 0.5f, true);
  EXPECT_TRUE(a->activeSelf());
  // Ten frames of 1/60 s are about 0.17 s: past the first delay of 0.1 but short of 0.5, so the
  // first request is the one carried out.
  RunFrames(10);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool_->GetObject(piece_, holder_), a);
  EXPECT_NE(pool_->GetObject(piece_, holder_), a);
}

TEST_F(Pool, DelayedRecycleOfADestroyedObjectDoesNothing) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  // A delay of 0 still waits for the next frame, so the object dies while its request is pending.
  // Its address may be used again, so comparing `next` with it would prove nothing.
  pool_->Recycle(*a, 0, false);
  GameObject::DestroyImmediate(a);
  RunFrames(2);
  GameObject* next = pool_->GetObject(piece_, holder_);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->activeInHierarchy());
}

struct DelayCase {
  const char* name;
  float timeScale;
  bool realtime;
  float delay;
  int framesUntilParked;  // -1: never within 120 frames
};
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class DelayedRecycles : public Pool, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedRecycles, ParkOnTheirOwnClock) {
  const DelayCase& c = GetParam();
  engine().clock().SetTimeScale(c.timeScale);
  GameObject* a = pool_->GetObject(piece_, holder_);
  pool_->Recycle(*a, c.delay, c.realtime);
  int parkedAfter = -1;
  // 120 frames are 2 seconds, far beyond the delays used; -1 means the object was still active at
  // the end.
  for (int frame = 1; frame <= 120 && parkedAfter < 0; ++frame) {
    RunFrames(1);
    if (!a->activeSelf()) parkedAfter = frame;
  }
  // Delays round up to whole frames: 0.09 * 60 = 5.4 gives 6, and at half speed 0.09 * 120 = 10.8
  // gives 11. With time scale 0 the game clock stands still, but a realtime delay still takes 6.
  EXPECT_EQ(parkedAfter, c.framesUntilParked);
}

// Frames last 1/60 s.
INSTANTIATE_TEST_SUITE_P(Clocks, DelayedRecycles,
                         ::testing::Values(DelayCase{"ZeroDelayParksAtTheNextFrame", 1, false, 0, 1},
                                           DelayCase{"GameTime", 1, false, 0.09f, 6},
                                           DelayCase{"GameTimeFrozen", 0, false, 0.09f, -1},
                                           DelayCase{"UnscaledTimeWhileFrozen", 0, true, 0.09f, 6},
                                           DelayCase{"GameTimeInSlowMotion", 0.5f, false, 0.09f, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pool, ExpiringTogetherParkInTheOrderAsked) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  GameObject* b = pool_->GetObject(piece_, holder_);
  a->SetName("A");
  b->SetName("B");
  journal.clear();
  // One request runs on game time and the other on real time, so the order asked has to hold
  // across both clocks.
  pool_->Recycle(*b, 0, false);
  pool_->Recycle(*a, 0, true);
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"recycle B", "recycle A"}));
}

TEST_F(Pool, DestroyedWhileParkedIsReplacedByANewInstance) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  pool_->Recycle(*a);
  // The pool still has this instance on record as parked; GetObject must pass over it and build
  // another.
  GameObject::DestroyImmediate(a);
  GameObject* next = pool_->GetObject(piece_, holder_);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->activeInHierarchy());
}

TEST_F(Pool, ClearedTemplateIsParkedButNeverHandedOutAgain) {
  GameObject* a = pool_->GetObject(piece_, holder_);
  // With no template the object cannot be matched to a later request, so it is put away under the
  // pool and stays there.
  a->GetComponent<ReusableObject>()->SetTemplate(nullptr);
  pool_->Recycle(*a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), &pool_->gameObject());
  EXPECT_NE(pool_->GetObject(piece_, holder_), a);
}

TEST_F(Pool, PrewarmingStartsAndParksEachInstanceAndRegistersTheId) {
  // All three are made before one is parked. Parking each at once would let the next request take
  // it back, leaving a single instance.
  pool_->InitPoolForTemplate(piece_, 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"start Piece", "start Piece", "start Piece", "recycle Piece",
                                               "recycle Piece", "recycle Piece"}));
  EXPECT_EQ(pool_->gameObject().children().size(), 3u);
  journal.clear();
  GameObject* byId = pool_->GetObject("piece", holder_);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->parent(), holder_);
  // A reused instance is started again, so OnStart cannot be treated as running once per object.
  EXPECT_EQ(journal, (std::vector<std::string>{"start Piece"}));
}

TEST_F(Pool, PrewarmingZeroStillRegistersTheTemplateById) {
  pool_->InitPoolForTemplate(piece_, 0);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(pool_->GetObject("piece", holder_));
}

TEST_F(Pool, TemplateWithoutAReusableObjectIsReported) {
  auto bare = MakeTemplate("Bare", "");
  EXPECT_EQ(pool_->GetObject(bare, holder_), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Object \"Bare\" doesn't have a ReusableObject component."));
}

TEST_F(Pool, PooledTemplatesOutsideTheListAreAbsent) {
  // Nothing has been registered, so 0 is already past the end of the list; both indexes give an
  // empty template.
  EXPECT_FALSE(pool_->GetPooledTemplate(-1));
  EXPECT_FALSE(pool_->GetPooledTemplate(0));
}

TEST_F(Pool, LoadingStepInitialisesThePoolUnderItsTypeName) {
  auto& queue = GameObject::Create("Queue").AddComponent<ResourceManager>();
  // The pool adds its loading step in its first frame, so that frame must pass before the queue is
  // started.
  RunFrames(1);
  EXPECT_FALSE(pool_->initialised);
  queue.ProcessLoadingQueue();
  RunFrames(4);
  EXPECT_TRUE(pool_->initialised);
  EXPECT_TRUE(queue.IsLoadingDone());
}

// The game scene's pools are made after the queue has ended: no queued step would ever run.
TEST_F(Pool, APoolMadeAfterLoadingPrewarmsAtItsFirstFrame) {
  auto& queue = GameObject::Create("Queue").AddComponent<ResourceManager>();
  RunFrames(1);
  queue.ProcessLoadingQueue();
  RunFrames(4);
  // If loading were still under way, the pool could get in as a queued step and the test would
  // prove nothing.
  ASSERT_TRUE(queue.IsLoadingDone());
  auto& late = GameObject::Create("Game scene pool").AddComponent<TestPool>();
  RunFrames(1);
  EXPECT_TRUE(late.initialised);
}

TEST_F(Pool, APoolDestroyedBeforeItsLoadingStepIsSkipped) {
  auto& queue = GameObject::Create("Queue").AddComponent<ResourceManager>();
  RunFrames(1);
  // The step is already queued when the pool goes, and it must not touch the dead pool or hold up
  // loading. From here on pool_ dangles.
  GameObject::DestroyImmediate(&pool_->gameObject());
  queue.ProcessLoadingQueue();
  RunFrames(4);
  EXPECT_TRUE(queue.IsLoadingDone());
}

}  // namespace
