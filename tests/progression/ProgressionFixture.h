#pragma once
// The kept start-up managers of progression over a scratch data folder: the bus, the queries, the
// loading and save queues, the shortcut lists, the configuration and the four progression
// managers. A "process" is one set of them; RestartProcess flushes the files and starts a fresh
// set over them. LoadLevel announcements are recorded.

#include <memory>
#include <vector>

#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/gems/GemManager.h"
#include "progression/levels/LevelManager.h"
#include "progression/levels/Progression.h"
#include "progression/score/ScoreManager.h"
#include "tests/kernel/save/SaveFixture.h"

struct AnnouncedLevel {
  LevelType type;
  int32_t number;
  bool operator==(const AnnouncedLevel&) const = default;
};

inline void PrintTo(const AnnouncedLevel& level, std::ostream* out) {
  static const char* const KINDS[] = {"COMMON", "BONUS", "CHALLENGE"};
  *out << KINDS[static_cast<int>(level.type)] << " " << level.number;
}

class ProgressionFixture : public SaveFixture {
 protected:
  // Ten common levels of which 1 and 2 never repeat, three bonus levels, a bonus after two wins.
  static ProgressionConfig SmallConfig() {
    ProgressionConfig config;
    config.commonLevelCount = 10;
    config.bonusLevelCount = 3;
    config.uniqueLevels = {1, 2};
    config.minLevelsPerBonus = 2;
    config.maxLevelsPerBonus = 2;
    return config;
  }

  void SetUp() override {
    SaveFixture::SetUp();
    engine::Paths::SetAssetDir(std::filesystem::path(TEST_DATA_DIR).parent_path().parent_path() / "assets/data");
  }

  void StartProcess(const ProgressionConfig& config = SmallConfig()) {
    config_ = config;
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    kept_->AddComponent<MessageManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    kept_->AddComponent<DebugShortcuts>();
    auto& progression = kept_->AddComponent<Progression>();
    progression.config = std::make_shared<const ProgressionConfig>(config);
    levels_ = &kept_->AddComponent<LevelManager>();
    gems_ = &kept_->AddComponent<GemManager>();
    score_ = &kept_->AddComponent<ScoreManager>();
    challenges_ = &kept_->AddComponent<ChallengesManager>();
    RunLoadingQueue();
    events_->AddListener<Events::Progression::LoadLevel>(
        EventOwner::Plain(this, "test"), std::function<void(const Events::Progression::LoadLevel&)>(
                                             [this](const Events::Progression::LoadLevel& load) {
                                               announced_.push_back({load.levelType, load.levelNumber});
                                             }));
  }

  // Everything saved reaches its file, then the managers go and a fresh set reads the files.
  void RestartProcess() {
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(kept_);
    StartProcess(config_);
  }

  void RunLoadingQueue() {
    RunFrames(1);  // first frames queue the steps
    ResourceManager::instance->ProcessLoadingQueue();
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }

  // The phases every restart of the game scene raises before the level is built.
  void StartGameScene() {
    events_->Call<Events::Core::End>();
    events_->Call<Events::Core::PreInit>();
  }
  void Win() { events_->Call(Events::Progression::Win(0, false, 0)); }
  void Fail(int32_t progressPercent = 0) { events_->Call(Events::Progression::Fail(progressPercent, true)); }

  Bytes StoredBytes(const std::string& name) {
    saves_->FlushNow();
    return FileBytes(name);
  }

  ProgressionConfig config_;
  engine::GameObject* kept_ = nullptr;
  EventManager* events_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  LevelManager* levels_ = nullptr;
  GemManager* gems_ = nullptr;
  ScoreManager* score_ = nullptr;
  ChallengesManager* challenges_ = nullptr;
  std::vector<AnnouncedLevel> announced_;
};

// Little-endian int32 images, the way the save files hold them.
inline Bytes Int32Bytes(std::initializer_list<int32_t> values) {
  Bytes bytes;
  for (int32_t value : values)
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  return bytes;
}
