#pragma once
// One device: the kept start-up managers of progression with the game-services sign-in and the
// cloud-save backend over a scripted client, on a scratch data folder. The test drives the clock
// frame by frame and decides what the account holds and how the client answers.

#include <optional>
#include <string>

#include "kernel/time/GameTime.h"
#include "services/cloudsave/MonolithBundle.h"
#include "services/cloudsave/PGSManager.h"
#include "services/cloudsave/PGSSaveManager.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/services/cloudsave/ScriptedGameServices.h"

class CloudFixture : public ProgressionFixture {
 protected:
  static constexpr int FRAMES_PER_SECOND = 60;

  void SetUp() override {
    ProgressionFixture::SetUp();
    GameTime::ResetForTests();
  }

  // The managers of a launch, up to the start of the loading queue.
  void LaunchDevice() {
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    kept_->AddComponent<MessageManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    kept_->AddComponent<DebugShortcuts>();
    kept_->AddComponent<GameTime>();
    auto& progression = kept_->AddComponent<Progression>();
    progression.config = std::make_shared<const ProgressionConfig>(SmallConfig());
    levels_ = &kept_->AddComponent<LevelManager>();
    gems_ = &kept_->AddComponent<GemManager>();
    signIn_ = &kept_->AddComponent<PGSManager>();
    cloud_ = &kept_->AddComponent<PGSSaveManager>();
    events_->AddListener<Events::DataStorage::CloudSaveLoaded>(EventOwner::Plain(this, "test"),
                                                               [this] { ++cloudSaveLoadedCount_; });
    RunFrames(1);  // first frames: the sign-in starts, the steps are queued
    ResourceManager::instance->ProcessLoadingQueue();
  }
  // Frames until the loading queue is done, at most `limit`; how many ran.
  int RunUntilLoaded(int limit = 20 * FRAMES_PER_SECOND) {
    int frames = 0;
    while (!ResourceManager::instance->IsLoadingDone() && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
  void LaunchAndLoad() {
    LaunchDevice();
    RunUntilLoaded();
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * FRAMES_PER_SECOND)); }
  void StartGameScene() { events_->Call<Events::Core::Init>(); }

  // Plain helpers, also used to build parameter tables.
 public:
  // "progress.bin" at a common level, as the level sequence writes it.
  static Bytes ProgressImage(int32_t level) { return Int32Bytes({0, level, 0, 1}); }
  static Bytes Bundle(const SaveDictionary& files) { return MonolithBundle::Pack(files); }
  static SaveDictionary Files(std::initializer_list<std::pair<std::string, Bytes>> entries) {
    SaveDictionary files;
    for (const auto& [name, bytes] : entries) files.Put(name, bytes);
    return files;
  }
 protected:
  void PutCloudBundle(const Bytes& bundle) { client_.snapshots[PGSSaveManager::MONOLITH_SAVE_FILE].data = bundle; }
  // What the account's bundle holds now.
  SaveDictionary CloudFiles() {
    std::string error;
    auto files = MonolithBundle::Unpack(client_.snapshots[PGSSaveManager::MONOLITH_SAVE_FILE].data, error);
    EXPECT_TRUE(files) << error;
    return files.value_or(SaveDictionary{});
  }
  bool LoggedErrorStartingWith(std::string_view prefix) const {
    for (const std::string& text : log_.Texts(engine::LogLevel::Error))
      if (text.starts_with(prefix)) return true;
    return false;
  }
  int Uploads() const { return client_.Count("commit monolith.bin"); }

  ScriptedGameServices client_;
  PGSManager* signIn_ = nullptr;
  PGSSaveManager* cloud_ = nullptr;
  int cloudSaveLoadedCount_ = 0;
};
