/*
 * Runs a SkinsManager on a configuration made in code, with the managers, the in-memory cloud and
 * the event log on one kept object beside it. SkinsImage and LegacyImage build save bytes that a
 * test can plant or compare. Start creates the manager and runs the loading queue to its end; a
 * test that has to act between these two steps calls Create and RunLoadingQueue itself. What
 * reached the cloud is then read through Writes and SkinsFile, and what was announced through
 * events_.
 */
#pragma once
// A skins manager over a small configuration, with the event bus, the loading queue and an
// in-memory cloud store that counts every write of a save file.

#include <map>
#include <string>
#include <vector>

#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/cloudsave/CloudSaveManagerBase.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/kernel/save/SaveFixture.h"

// `saves` keeps the latest bytes for each name and `writes` the number of Save calls. Delete
// removes the bytes but leaves the count, so a test can still tell that a file was written.
class CountingCloud : public CloudSaveManagerBase {
  COMPONENT_TYPE(CountingCloud)
 public:
  // Tests may switch this off; it changes only the answer of IsCloudSaveAvailable, and the other
  // methods keep working on the maps.
  bool available = true;
  // std::less<> lets find take a string_view directly; operator[] and erase are given a
  // std::string built from it.
  std::map<std::string, Bytes, std::less<>> saves;
  std::map<std::string, int, std::less<>> writes;

  bool IsCloudSaveAvailable() override { return available; }
  void LoadAll(bool) override {}
  bool Exists(std::string_view name) override { return saves.find(name) != saves.end(); }
  void Delete(std::string_view name) override { saves.erase(std::string(name)); }
  std::optional<Bytes> GetSaveData(std::string_view name) override {
    auto found = saves.find(name);
    if (found == saves.end()) return std::nullopt;
    return found->second;
  }
  void Save(std::string_view name, const Bytes& data) override {
    saves[std::string(name)] = data;
    ++writes[std::string(name)];
  }
  // Ends at once, so there is no waiting time to step through.
  engine::Routine InitialWait() override { co_return; }
};

// Hears the skin events.
struct SkinEventLog : engine::Component {
  COMPONENT_TYPE(SkinEventLog)
  std::vector<std::string> unlocked;
  // Holds the pointer from the event, not a copy of the skin, so it is good only as long as that
  // skin exists.
  std::vector<std::pair<std::string, const UnlockableSkin*>> changed;
  void OnCreate() override {
    EventManager::instance->AddListener<Events::Skins::SkinUnlocked>(
        this, [this](const Events::Skins::SkinUnlocked& e) { unlocked.push_back(e.id); });
    EventManager::instance->AddListener<Events::Skins::SkinChanged>(
        this, [this](const Events::Skins::SkinChanged& e) { changed.emplace_back(e.type, e.skin); });
  }
};

class SkinsFixture : public SaveFixture {
 public:
  // "ball": default, red, blue; "track": default, grass. Prices per page 100, 200, 300.
  static SkinsConfig SmallConfig() {
    SkinsConfig config;
    config.skinPacks.push_back(Pack("ball", {"default", "red", "blue"}, "skins-ball.bin"));
    config.skinPacks.push_back(Pack("track", {"default", "grass"}, "skins-track.bin"));
    return config;
  }
  static SkinPack Pack(std::string id, std::vector<std::string> skinIds, std::string legacySaveFile) {
    SkinPack pack;
    pack.id = std::move(id);
    for (auto& skinId : skinIds) pack.skins.emplace_back(skinId, "prefabs/skins/none.json");
    // Three prices whatever the number of skins, so even these one-page packs have prices for
    // further pages.
    pack.prices = {100, 200, 300};
    pack.legacySaveFile = std::move(legacySaveFile);
    return pack;
  }

  struct SkinRecord {
    std::string id;
    bool locked;
    bool selectedOnce;
    int32_t progress;
  };
  struct PackRecord {
    std::string id;
    std::string current;
    std::vector<SkinRecord> skins;
  };
  // The count, then id, locked, selectedOnce and progress for each skin. Both file layouts below
  // use this part, so a change of order here changes both.
  static void WriteSkins(GameSave& save, const std::vector<SkinRecord>& skins) {
    save.WriteInt(static_cast<int32_t>(skins.size()));
    for (const SkinRecord& skin : skins) {
      save.WriteString(skin.id);
      save.WriteBool(skin.locked);
      save.WriteBool(skin.selectedOnce);
      save.WriteInt(skin.progress);
    }
  }
  // One file for all packs: the number of packs, then each pack's id, current skin and skins.
  static Bytes SkinsImage(const std::vector<PackRecord>& packs) {
    GameSave save(GameSave::Type::WRITE, SkinsManager::SAVE_FILE_VERSION);
    save.WriteInt(static_cast<int32_t>(packs.size()));
    for (const PackRecord& pack : packs) {
      save.WriteString(pack.id);
      save.WriteString(pack.current);
      WriteSkins(save, pack.skins);
    }
    return save.data();
  }
  // One file per pack, so it holds neither a pack count nor a pack id. The version is a parameter
  // so that a test can choose it.
  static Bytes LegacyImage(int32_t version, const std::string& current, const std::vector<SkinRecord>& skins) {
    GameSave save(GameSave::Type::WRITE, version);
    save.WriteString(current);
    WriteSkins(save, skins);
    return save.data();
  }

 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    kept_ = &engine::GameObject::Create("Kept");
    // Must come before SkinEventLog, whose OnCreate subscribes through EventManager::instance.
    kept_->AddComponent<EventManager>();
    kept_->AddComponent<ResourceManager>();
    saves_ = &kept_->AddComponent<Internal::GameSaveManager>();
    cloud_ = &kept_->AddComponent<CountingCloud>();
    events_ = &kept_->AddComponent<SkinEventLog>();
  }

  // Created with `config`, then its loading step runs.
  SkinsManager& Start(SkinsConfig config = SmallConfig()) {
    SkinsManager& skins = Create(std::move(config));
    RunLoadingQueue();
    return skins;
  }
  SkinsManager& Create(SkinsConfig config = SmallConfig()) {
    auto& object = engine::GameObject::Create("Skins");
    // Inactive until the path and the configuration are set, so the manager becomes active with
    // this configuration already in place.
    object.SetActive(false);
    auto& skins = object.AddComponent<SkinsManager>();
    skins.configPath.clear();
    skins.config = std::move(config);
    object.SetActive(true);
    return skins;
  }
  void RunLoadingQueue() {
    RunFrames(1);
    ResourceManager::instance->ProcessLoadingQueue();
    // Gives loading at most 40 more frames; the assertion after the loop then reports a queue that
    // is stuck.
    for (int frame = 0; frame < 40 && !ResourceManager::instance->IsLoadingDone(); ++frame) RunFrames(1);
    ASSERT_TRUE(ResourceManager::instance->IsLoadingDone());
  }
  // A name never saved reads as 0, because operator[] adds a zero count for it.
  int Writes() { return cloud_->writes[SkinsManager::SAVE_FILE_NAME]; }
  // The reference sees later saves too, since Save assigns into the same map entry; a test that
  // compares before and after must take a copy.
  const Bytes& SkinsFile() { return cloud_->saves[SkinsManager::SAVE_FILE_NAME]; }

  engine::GameObject* kept_ = nullptr;
  Internal::GameSaveManager* saves_ = nullptr;
  CountingCloud* cloud_ = nullptr;
  SkinEventLog* events_ = nullptr;
};
