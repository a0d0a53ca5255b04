// The loading queue lets a cloud-save backend load as it starts and waits for its initial wait
// once the queue is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "kernel/cloudsave/CloudSaveManagerBase.h"
#include "kernel/loading/ResourceManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;

namespace {

// The backend and the queued steps both write here, so one list shows their relative order. It
// outlives a test, hence the clear in SetUp.
std::vector<std::string> journal;

// Its initial wait lasts a given number of frames.
class FakeBackend : public CloudSaveManagerBase {
  COMPONENT_TYPE(FakeBackend)
 public:
  int waitFrames = 5;

  bool IsCloudSaveAvailable() override { return false; }
  void LoadAll(bool networkOnly) override { journal.push_back(networkOnly ? "LoadAll(true)" : "LoadAll(false)"); }
  bool Exists(std::string_view) override { return false; }
  void Delete(std::string_view) override {}
  std::optional<std::vector<uint8_t>> GetSaveData(std::string_view) override { return std::nullopt; }
  void Save(std::string_view, const std::vector<uint8_t>&) override {}
  // Each pass gives up one frame, so waitFrames sets how long loading is held. If the backend is
  // destroyed midway, the last entry is not written.
  engine::Routine InitialWait() override {
    journal.push_back("wait starts");
    for (int i = 0; i < waitFrames; ++i) co_await engine::NextFrame{};
    journal.push_back("wait ends");
  }
};

class CloudSaveWait : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    journal.clear();
    queue_ = &GameObject::Create("Managers").AddComponent<ResourceManager>();
    backend_ = &GameObject::Create("Cloud").AddComponent<FakeBackend>();
    RunFrames(1);
  }
  void QueueSteps(int count) {
    for (int i = 0; i < count; ++i) {
      // The steps run after this loop, when the local is gone, so each lambda takes its own copy
      // of the name.
      std::string name = "Step" + std::to_string(i);
      queue_->AddToLoadingQueue([name] { journal.push_back(name); }, name, false);
    }
  }
  // Frames until loading is done, at most `limit`.
  int FramesUntilDone(int limit) {
    // A result equal to `limit` can mean that loading never finished, so callers compare it with
    // the limit or check IsLoadingDone.
    int frames = 0;
    while (!queue_->IsLoadingDone() && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }

  ResourceManager* queue_ = nullptr;
  FakeBackend* backend_ = nullptr;
};

TEST_F(CloudSaveWait, BackendLoadsFirstAndIsWaitedForAfterTheLastStep) {
  QueueSteps(2);
  queue_->ProcessLoadingQueue();
  // Both entries are there before a frame has run: the call itself starts the backend's load and
  // executes the first step.
  EXPECT_EQ(journal, (std::vector<std::string>{"LoadAll(false)", "Step0"}));
  int frames = FramesUntilDone(50);
  EXPECT_TRUE(queue_->IsLoadingDone());
  EXPECT_EQ(journal, (std::vector<std::string>{"LoadAll(false)", "Step0", "Step1", "wait starts", "wait ends"}));
  // Two frames per step, then the five frames of the wait.
  EXPECT_GE(frames, 2 + 2 + 5);
  EXPECT_LE(frames, 2 + 2 + 5 + 1);
  EXPECT_EQ(queue_->GetLoadingProgress(), 1.0f);
}

TEST_F(CloudSaveWait, LoadingIsNotDoneWhileTheWaitRuns) {
  backend_->waitFrames = 30;
  queue_->ProcessLoadingQueue();  // an empty queue goes straight to the wait
  EXPECT_EQ(journal, (std::vector<std::string>{"LoadAll(false)", "wait starts"}));
  RunFrames(20);
  EXPECT_FALSE(queue_->IsLoadingDone());
  // There is no step to count, yet progress must not read as complete until the wait is over.
  EXPECT_EQ(queue_->GetLoadingProgress(), 0.0f);
  RunFrames(15);
  EXPECT_TRUE(queue_->IsLoadingDone());
}

TEST_F(CloudSaveWait, ABackendDestroyedDuringTheWaitEndsIt) {
  backend_->waitFrames = 1000;
  queue_->ProcessLoadingQueue();
  RunFrames(3);
  // Three frames into a wait of 1000, only the destruction can end loading within ten more. The
  // absent "wait ends" shows that the coroutine did not run to its end.
  GameObject::Destroy(&backend_->gameObject());
  EXPECT_LT(FramesUntilDone(10), 10);
  EXPECT_EQ(journal, (std::vector<std::string>{"LoadAll(false)", "wait starts"}));
}

TEST_F(CloudSaveWait, WithoutABackendLoadingEndsWithTheQueue) {
  // Destroyed immediately, so the queue finds no backend when it starts: LoadAll is not called,
  // and the single step takes its two frames.
  GameObject::DestroyImmediate(&backend_->gameObject());
  QueueSteps(1);
  queue_->ProcessLoadingQueue();
  EXPECT_EQ(FramesUntilDone(10), 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Step0"}));
}

}  // namespace
