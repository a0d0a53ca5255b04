/*
 * Builds a full set of managers before each test and can replace it with a new set over the same
 * save files, which is how tests see what survives a restart. SetUp calls Start, which creates the
 * managers, runs the loading queue and then begins recording key counts. Restart flushes, destroys
 * the kept object and calls Start again with the same skins, so pointers taken from the old
 * managers are dead after it.
 */
#pragma once
// The chest room's managers over a scratch data folder: the progression managers, the skins and
// the chest room on one kept object, loaded. Key-count announcements are recorded.

#include <string>
#include <vector>

#include "kernel/events/MetagameEvents.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/progression/ProgressionFixture.h"

class ChestRoomFixture : public ProgressionFixture {
 protected:
  // A pack whose first skin is the worn default; every other one starts locked.
  static SkinPack Pack(std::string id, int skinCount) {
    SkinPack pack;
    pack.id = std::move(id);
    for (int i = 0; i < skinCount; ++i)
      pack.skins.emplace_back(pack.id + "-" + std::to_string(i), "prefabs/skins/none.json");
    pack.prices = {100};
    return pack;
  }
  static SkinsConfig TwoPacks() {
    SkinsConfig config;
    config.skinPacks = {Pack("ball", 4), Pack("track", 4)};
    return config;
  }

  void SetUp() override {
    ProgressionFixture::SetUp();
    Start();
  }
  void Start(SkinsConfig skinsConfig = TwoPacks()) {
    skinsConfig_ = skinsConfig;
    kept_ = &engine::GameObject::Create("Managers");
    kept_->KeepOnSceneLoad();
    events_ = &kept_->AddComponent<EventManager>();
    kept_->AddComponent<MessageManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    kept_->AddComponent<DebugShortcuts>();
    kept_->AddComponent<Progression>().config = std::make_shared<const ProgressionConfig>(SmallConfig());
    levels_ = &kept_->AddComponent<LevelManager>();
    gems_ = &kept_->AddComponent<GemManager>();
    challenges_ = &kept_->AddComponent<ChallengesManager>();
    auto& skinsObject = engine::GameObject::Create("Skins", kept_);
    // The object stays inactive until configPath is cleared and the test's packs are set, so the
    // manager is activated with them already in place.
    skinsObject.SetActive(false);
    skins_ = &skinsObject.AddComponent<SkinsManager>();
    skins_->configPath.clear();
    skins_->config = std::move(skinsConfig);
    skinsObject.SetActive(true);
    chest_ = &kept_->AddComponent<ChestRoomManager>();
    RunLoadingQueue();
    // Registered after loading, so announced holds nothing raised while the managers load. Start
    // adds it anew for each event manager, but doesn't clear the list.
    events_->AddListener<Events::ChestRoom::KeyCountChanged>(
        EventOwner::Plain(this, "test"),
        std::function<void(const Events::ChestRoom::KeyCountChanged&)>(
            [this](const Events::ChestRoom::KeyCountChanged& e) { announced.push_back(e.keyCount); }));
  }
  void Restart() {
    // Pending saves must reach the disk before their manager is destroyed, or the next start would
    // read older files.
    saves_->FlushNow();
    engine::GameObject::DestroyImmediate(kept_);
    Start(skinsConfig_);
  }
  void AddKey() { events_->Call<Events::ChestRoom::AddKey>(); }
  void Unlock(const std::string& pack, const std::string& skin) { skins_->UnlockSkin(pack, skin); }

  SkinsConfig skinsConfig_;
  SkinsManager* skins_ = nullptr;
  ChestRoomManager* chest_ = nullptr;
  std::vector<int32_t> announced;
};
