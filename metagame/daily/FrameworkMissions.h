#pragma once
// The framework's mission kinds: each counts one event directly, by 1 or by the event's count.
// Targets grow with the difficulty d; unlocking skins is capped by the skins still locked.

#include <string>

#include "metagame/daily/IDailyMission.h"

namespace Missions {

class WinMission final : public IDailyMission {
 public:
  static constexpr const char* KIND_NAME = "Win";
  std::string GetDescription() const override { return "Complete levels"; }

 protected:
  using IDailyMission::IDailyMission;
  void Init() override;
  friend class IDailyMission;
};

class CollectGemMission final : public IDailyMission {
 public:
  static constexpr const char* KIND_NAME = "CollectGem";
  std::string GetDescription() const override { return "Collect gems"; }

 protected:
  using IDailyMission::IDailyMission;
  void Init() override;
  friend class IDailyMission;
};

class UnlockSkinMission final : public IDailyMission {
 public:
  static constexpr const char* KIND_NAME = "UnlockSkin";
  std::string GetDescription() const override { return "Unlock skins"; }

 protected:
  using IDailyMission::IDailyMission;
  // With no locked skin the mission is complete from its creation.
  void Init() override;
  friend class IDailyMission;
};

class OpenChestsMission final : public IDailyMission {
 public:
  static constexpr const char* KIND_NAME = "OpenChests";
  std::string GetDescription() const override { return "Open chests"; }

 protected:
  using IDailyMission::IDailyMission;
  void Init() override;
  friend class IDailyMission;
};

class SpinRouletteMission final : public IDailyMission {
 public:
  static constexpr const char* KIND_NAME = "SpinRoulette";
  std::string GetDescription() const override { return "Spin lucky wheel"; }

 protected:
  using IDailyMission::IDailyMission;
  void Init() override;
  friend class IDailyMission;
};

}  // namespace Missions
