#pragma once
// The chest room screen over the menu fixture: the shipped skins and chest room managers (keys
// and skins from their files), the screen's prefab under the canvas, the fake video and the
// recorded sounds and vibrations. Gem particles asked for are recorded.
#include <vector>

#include "engine/physics/PhysicsComponents.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/UiEvents.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "metagame/skins/SkinsManager.h"
#include "tests/ui/game/MenuFixture.h"
#include "ui/game/chestroom/ChestRoomChestController.h"
#include "ui/game/chestroom/ChestRoomMenu.h"
#include "ui/game/chestroom/ChestRoomSpecialRewardController.h"

class ChestRoomScreenFixture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    engine::RegisterPhysicsComponents();  // the skins' templates carry the pieces of a broken ball
    skins_ = &kept_->AddComponent<SkinsManager>();
    chest_ = &kept_->AddComponent<ChestRoomManager>();
    RunLoadingQueue();
    auto prefab = engine::Prefab::Load("prefabs/ui/ChestRoomMenu.json");
    ASSERT_TRUE(prefab);
    engine::GameObject* menu = prefab->Instantiate(canvasObject_);
    ASSERT_TRUE(menu);
    menu->SetSiblingIndex(0);
    menu_ = menu->GetComponent<ChestRoomMenu>();
    events_->AddListener<Events::UI::AddGemParticlesWorld>(
        EventOwner::Plain(this, "test"), std::function<void(const Events::UI::AddGemParticlesWorld&)>(
                                             [this](const Events::UI::AddGemParticlesWorld& e) {
                                               particles.push_back(e.particleCount);
                                             }));
    Init();
    RunFrames(1);
  }

  // Three keys held, the room opened as the win menu's offer opens it.
  void Open(int32_t keys = 3) {
    chest_->SetKeyCount(keys);
    manager_->Invoke("ShowChestRoomMenu");
    Advance(0.05);
  }
  static ChestRoom::Reward SkinEntry(float weight) {
    return {ChestRoom::RewardType::SPECIAL, "skin", weight, 0, {{ChestRoom::RewardType::COMMON, "skin-gems", 9}}};
  }
  static ChestRoom::Reward GemEntry(int32_t gems, float weight) {
    return {ChestRoom::RewardType::COMMON, "gems", weight, gems, {}};
  }
  // A table of these gem prizes only, of weight 1 each.
  void OnlyGems(std::initializer_list<int32_t> values) {
    chest_->config.rewards.clear();
    for (int32_t value : values) chest_->config.rewards.push_back(GemEntry(value, 1));
  }
  void Tap(int chest) { Click("ChestRoomMenu/Panel/ChestRect/Blocks/Chest" + std::to_string(chest) + "/Button"); }
  bool Active(const std::string& path) {
    engine::GameObject* object = canvasObject_->Find("ChestRoomMenu/" + path);
    return object && object->activeInHierarchy();
  }
  ChestRoomChestController& Chest(int i) {
    return *Widget("ChestRoomMenu/Panel/ChestRect/Blocks/Chest" + std::to_string(i)).GetComponent<ChestRoomChestController>();
  }
  int OpenedPrizes() {
    int shown = 0;
    for (int i = 0; i < ChestRoomMenu::CHEST_COUNT; ++i) shown += Active("Panel/ChestRect/Blocks/Chest" + std::to_string(i) + "/Reward");
    return shown;
  }

  SkinsManager* skins_ = nullptr;
  ChestRoomManager* chest_ = nullptr;
  ChestRoomMenu* menu_ = nullptr;
  std::vector<int32_t> particles;
};
