#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "devtools/DebugLineManager.h"
#include "devtools/DebugTextManager.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

// The line and text managers are twins: every case runs on both.
template <class Manager>
struct Twin;
template <>
struct Twin<QInternal::DebugLineManager> {
  static auto* Get(QInternal::DebugLineManager& m, float life) { return m.GetLine(life); }
};
template <>
struct Twin<QInternal::DebugTextManager> {
  static auto* Get(QInternal::DebugTextManager& m, float life) { return m.GetText(life); }
};

template <class Manager>
class DebugHandOut : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    parent_ = &GameObject::Create("Debug");
    manager_ = &GameObject::Create("Manager").AddComponent<Manager>();
    manager_->Init(parent_);
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }

  auto* Get(float life) { return Twin<Manager>::Get(*manager_, life); }
  size_t Made() const { return parent_->children().size(); }

  GameObject* parent_ = nullptr;
  Manager* manager_ = nullptr;
};

using Twins = ::testing::Types<QInternal::DebugLineManager, QInternal::DebugTextManager>;
TYPED_TEST_SUITE(DebugHandOut, Twins);

TYPED_TEST(DebugHandOut, LivesOfZeroTwoSecondsAndForEver) {
  struct Case {
    float life;
    int framesLater;     // frames run after the hand-out
    bool enabled;        // the object's state then
    bool handedOutAgain; // a new hand-out then takes the same object
  };
  // A hand-out between frames: the next frame's sweep still sees it alive, its end kills it.
  const Case cases[] = {
      {0, 0, true, false},   {0, 1, true, true},     {0, 2, false, true}, {2, 60, true, false},
      {2, 125, false, true}, {-1, 600, true, false},
  };
  bool first_case = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "life " << c.life << ", " << c.framesLater << " frames");
    if (!first_case) {  // a fresh engine per case
      this->TearDown();
      this->SetUp();
    }
    first_case = false;
    auto* first = this->Get(c.life);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->enabled());
    EXPECT_EQ(this->Made(), 1u);
    EXPECT_EQ(first->gameObject().parent(), this->parent_);
    this->RunFrames(c.framesLater);
    EXPECT_EQ(first->enabled(), c.enabled);
    auto* next = this->Get(0);
    EXPECT_EQ(next == first, c.handedOutAgain);
    EXPECT_TRUE(next->enabled());
    EXPECT_EQ(this->Made(), c.handedOutAgain ? 1u : 2u);
  }
}

// A hand-out before the sweep of the next frame takes the line that died at the last frame end.
TYPED_TEST(DebugHandOut, HandOutBeforeTheSweepReusesWhatDiedAtTheFrameEnd) {
  auto* first = this->Get(0);
  this->RunFrames(1);  // its frame end passed: dead, though that frame's sweep still saw it alive
  EXPECT_TRUE(first->enabled());
  EXPECT_EQ(this->Get(0), first);
  EXPECT_EQ(this->Made(), 1u);
}

TYPED_TEST(DebugHandOut, TenPerFrameMakeTenObjectsOnce) {
  for (int frame = 0; frame < 5; ++frame) {
    std::set<void*> handed;
    for (int i = 0; i < 10; ++i) handed.insert(this->Get(0));
    EXPECT_EQ(handed.size(), 10u) << "frame " << frame;
    this->RunFrames(1);
  }
  EXPECT_EQ(this->Made(), 10u);
}

TYPED_TEST(DebugHandOut, LifeIsRealTimeWhateverTheTimeScale) {
  this->engine().clock().SetTimeScale(0.1f);
  auto* line = this->Get(2);
  this->RunFrames(119);  // 1.98 s of real time
  EXPECT_TRUE(line->enabled());
  this->RunFrames(2);
  EXPECT_FALSE(line->enabled());
}

TYPED_TEST(DebugHandOut, ObjectDestroyedByItsCallerIsNeverHandedOutAgain) {
  // Destroyed by someone else: two parked, one in use for 2 s, one for ever.
  auto* parked = this->Get(0);
  auto* parkedBehind = this->Get(0);
  auto* timed = this->Get(2);
  auto* forEver = this->Get(-1);
  this->RunFrames(2);
  ASSERT_FALSE(parked->enabled());
  ASSERT_FALSE(parkedBehind->enabled());
  GameObject::Destroy(&parked->gameObject());
  GameObject::Destroy(&timed->gameObject());
  GameObject::Destroy(&forEver->gameObject());
  this->RunFrames(1);
  EXPECT_EQ(this->Get(-1), parkedBehind);  // the destroyed one in front of it is dropped
  this->RunFrames(130);                    // the sweep meets the timed one's end
  for (int frame = 0; frame < 3; ++frame) {
    for (float life : {0.f, -1.f}) {
      auto* got = this->Get(life);
      ASSERT_TRUE(got);
      EXPECT_TRUE(got->enabled());
    }
    this->RunFrames(1);
  }
  EXPECT_EQ(this->manager_->updater()->inUseCount(), 1u + 3u + 1u);  // for ever ones and this frame's
  EXPECT_EQ(this->Made(), 1u + 3u + 1u);
}

TYPED_TEST(DebugHandOut, FirstHandOutAddsOneUpdaterToTheParent) {
  EXPECT_EQ(this->manager_->updater(), nullptr);
  this->Get(0);
  this->Get(1);
  auto* updater = this->manager_->updater();
  ASSERT_TRUE(updater);
  EXPECT_EQ(&updater->gameObject(), this->parent_);
}

TYPED_TEST(DebugHandOut, InitKeepsAParentAlreadySet) {
  auto& other = GameObject::Create("Other");
  this->manager_->Init(&other);
  EXPECT_EQ(this->manager_->debugParent(), this->parent_);
}

TYPED_TEST(DebugHandOut, WithoutParentTheManagersObjectServesAndOneWarningIsLogged) {
  auto& alone = GameObject::Create("Alone").template AddComponent<TypeParam>();
  this->RunFrames(1);
  auto* a = Twin<TypeParam>::Get(alone, -1);
  auto* b = Twin<TypeParam>::Get(alone, -1);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->gameObject().parent(), &alone.gameObject());
  int warnings = 0;
  for (const std::string& text : this->log_.Texts(engine::LogLevel::Warning))
    warnings += text.find("No template") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TYPED_TEST(DebugHandOut, PublishesItselfOnItsFirstFrame) { EXPECT_EQ(TypeParam::instance.Get(), this->manager_); }

}  // namespace
