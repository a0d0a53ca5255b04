/*
 * Checks the order and timing in which ResourceManager runs queued work, and what happens when a
 * step throws or cannot run. Loading steps are queued first and started by ProcessLoadingQueue,
 * which runs the first one at once; the others follow as frames are run. Runtime actions need no
 * such call and go one per two frames until the End event. Actions made with Step write their
 * names to `ran`, which the tests compare with the expected order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

class LoadingQueue : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Some tests cause errors on purpose; these stay readable through log_ while stderr is muted.
    engine::Log::SetStderrEnabled(false);
    auto& managers = GameObject::Create("Managers");
    managers.AddComponent<EventManager>();
    queue_ = &managers.AddComponent<ResourceManager>();
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }

 public:
  // Public because the lambdas of the case table, outside the class, call it. The action keeps
  // `this`, so it must not run after the fixture is gone.
  ResourceManager::Action Step(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
  long Frame() { return static_cast<long>(engine().clock().frameCount()); }

  ResourceManager* queue_ = nullptr;
  std::vector<std::string> ran;
};

struct OrderCase {
  const char* name;
  std::function<void(LoadingQueue&, ResourceManager&)> queue;
  std::vector<std::string> expectedOrder;
  bool expectDone;
  // Compared only with the start of the log: an empty list accepts whatever errors were logged.
  std::vector<std::string> expectedErrors;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class LoadingQueueOrderTest : public LoadingQueue, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LoadingQueueOrderTest, RunsStepsInTheirOrder) {
  const OrderCase& c = GetParam();
  c.queue(*this, *queue_);
  queue_->ProcessLoadingQueue();
  // At two frames a step, 8 frames are just enough for the longest case, which has four steps.
  RunFrames(8);
  EXPECT_EQ(ran, c.expectedOrder);
  EXPECT_EQ(queue_->IsLoadingDone(), c.expectDone);
  auto errors = log_.Texts(LogLevel::Error);
  // A held queue logs the same error again and again, so the log is cut to the expected length.
  // Too few errors still fail, since the lists then differ in size.
  errors.resize(std::min(errors.size(), c.expectedErrors.size()));
  EXPECT_EQ(errors, c.expectedErrors);
}

using Names = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingQueueOrderTest,
    ::testing::Values(
        OrderCase{"HighPriorityLastInFirstOut",
                  [](LoadingQueue& t, ResourceManager& q) {
                    // High-priority steps go to the front: H1 gives H1, N1, then H2 gives H2, H1,
                    // N1, and N2 joins at the back.
                    q.AddToLoadingQueue(t.Step("N1"), "N1", false);
                    q.AddToLoadingQueue(t.Step("H1"), "H1", true);
                    q.AddToLoadingQueue(t.Step("H2"), "H2", true);
                    q.AddToLoadingQueue(t.Step("N2"), "N2", false);
                  },
                  {"H2", "H1", "N1", "N2"},
                  true,
                  {}},
        OrderCase{"NamedDependencyWaitsAndTheStepBehindMayGoFirst",
                  [](LoadingQueue& t, ResourceManager& q) {
                    // Held back while LevelManager is still queued: GemManager passes it, then
                    // LevelManager, and only then can it run.
                    q.AddToLoadingQueue(t.Step("NotificationManager"), "NotificationManager", Names{"LevelManager"},
                                        false);
                    q.AddToLoadingQueue(t.Step("GemManager"), "GemManager", false);
                    q.AddToLoadingQueue(t.Step("LevelManager"), "LevelManager", false);
                  },
                  {"GemManager", "LevelManager", "NotificationManager"},
                  true,
                  {}},
        OrderCase{"UnknownDependencyCountsAsMet",
                  [](LoadingQueue& t, ResourceManager& q) {
                    // A name that was not queued cannot hold a step back, so A keeps its place
                    // before B.
                    q.AddToLoadingQueue(t.Step("A"), "A", Names{"NeverQueued"}, false);
                    q.AddToLoadingQueue(t.Step("B"), "B", false);
                  },
                  {"A", "B"},
                  true,
                  {}},
        OrderCase{"LoopHoldsTheQueueForEver",
                  [](LoadingQueue& t, ResourceManager& q) {
                    // A and B wait for each other, so neither can run, while C has no dependency
                    // and gets through.
                    q.AddToLoadingQueue(t.Step("A"), "A", Names{"B"}, false);
                    q.AddToLoadingQueue(t.Step("B"), "B", Names{"A"}, false);
                    q.AddToLoadingQueue(t.Step("C"), "C", false);
                  },
                  {"C"},
                  false,
                  {"Loop dependecies detected!", "Loop dependecies detected!", "Loop dependecies detected!"}},
        OrderCase{"ThrowingStepCountsAsRun",
                  [](LoadingQueue& t, ResourceManager& q) {
                    // It throws instead of writing to `ran`, so only B shows up, yet the queue
                    // still reaches its end.
                    q.AddToLoadingQueue([]() { throw std::runtime_error("broken save"); }, "Broken", false);
                    q.AddToLoadingQueue(t.Step("B"), "B", false);
                  },
                  {"B"},
                  true,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingQueue, FirstStepRunsAtOnceAndTheRestEverySecondFrame) {
  std::vector<long> frames;
  for (const char* name : {"A", "B", "C"}) queue_->AddToLoadingQueue([&] { frames.push_back(Frame()); }, name, false);
  long start = Frame();
  queue_->ProcessLoadingQueue();
  EXPECT_EQ(queue_->GetLoadingProgress(), 1.0f / 3);
  RunFrames(6);
  EXPECT_EQ(frames, (std::vector<long>{start, start + 2, start + 4}));
  EXPECT_TRUE(queue_->IsLoadingDone());
  EXPECT_EQ(queue_->GetLoadingProgress(), 1.0f);
}

// The failure goes to the Exception level, not Error, and the step still counts as finished.
TEST_F(LoadingQueue, ThrowingStepIsLoggedAsAnException) {
  queue_->AddToLoadingQueue([]() { throw std::runtime_error("broken save"); }, "Broken", false);
  queue_->ProcessLoadingQueue();
  EXPECT_EQ(log_.Texts(LogLevel::Exception).size(), 1u);
  EXPECT_EQ(queue_->loadingStepsFinished(), 1);
}

TEST_F(LoadingQueue, EmptyQueueIsDoneAtOnceAndProgressGoesFromZeroToOne) {
  // Nothing is queued, so 0 of 0 steps has to read as 0 before the start and as 1 after it.
  EXPECT_EQ(queue_->GetLoadingProgress(), 0.0f);
  queue_->ProcessLoadingQueue();
  EXPECT_TRUE(queue_->IsLoadingDone());
  EXPECT_EQ(queue_->GetLoadingProgress(), 1.0f);
}

TEST_F(LoadingQueue, StepQueuedAfterTheEndNeverRuns) {
  queue_->ProcessLoadingQueue();
  RunFrames(2);
  queue_->AddToLoadingQueue(Step("Late"), "Late", false);
  RunFrames(10);
  EXPECT_TRUE(ran.empty());
}

TEST_F(LoadingQueue, RuntimeQueueRunsOneActionPerTwoFramesAndEndDropsTheRest) {
  for (const char* name : {"a", "b", "c"}) queue_->AddToRuntimeQueue(Step(name));
  // The cycle under way when the actions arrived began empty and runs nothing.
  RunFrames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  // "c" is still waiting when End arrives, and ten more frames do not run it.
  EventManager::instance->Call<Events::Core::End>();
  RunFrames(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(LoadingQueue, RuntimeActionThatThrowsIsDroppedWithoutALog) {
  queue_->AddToRuntimeQueue([]() { throw std::runtime_error("dropped"); });
  queue_->AddToRuntimeQueue(Step("after"));
  // Three frames reach the throwing action and two more reach the one after it.
  RunFrames(5);
  EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(log_.entries().empty());
}

}  // namespace
