/*
 * Gives each mission kind its target and the event that advances it. Init sets the target from the
 * difficulty, then subscribes; the base class drops events once the target is reached.
 */
#include "metagame/daily/FrameworkMissions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "metagame/skins/SkinsManager.h"

namespace Missions {

void WinMission::Init() {
  target = 5 * difficulty;
  AddEventListener<Events::Progression::Win>(std::function<void()>([this] { AddProgress(1); }));
}

void CollectGemMission::Init() {
  target = 500 * difficulty;
  AddEventListener<Events::Progression::AddGems>(
      std::function<void(const Events::Progression::AddGems&)>(
          [this](const Events::Progression::AddGems& gems) { AddProgress(gems.count); }));
}

void UnlockSkinMission::Init() {
  SkinsManager* skins = SkinsManager::instance.Get();
  // A missing skins manager counts as no locked skins.
  int32_t locked = skins ? skins->GetLockedSkinCount() : 0;
  if (locked < 1) {
    engine::Log::Error("No locked skins");
    // Set before AddProgress, which caps progress at the target and announces completion at once.
    target = 1;
    AddProgress(1);
    return;
  }
  // Difficulty 2 asks for 3 skins, but for 2 when just 2 are locked.
  target = std::min(difficulty + 1, locked);
  AddEventListener<Events::Skins::SkinUnlocked>(std::function<void()>([this] { AddProgress(1); }));
}

void OpenChestsMission::Init() {
  target = 6 * difficulty;
  AddEventListener<Events::ChestRoom::ConsumeKey>(std::function<void()>([this] { AddProgress(1); }));
}

void SpinRouletteMission::Init() {
  target = 1 * difficulty;
  AddEventListener<Events::Roulette::Spin>(std::function<void()>([this] { AddProgress(1); }));
}

}  // namespace Missions
