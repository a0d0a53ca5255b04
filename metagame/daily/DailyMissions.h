#pragma once
// The game's own mission kinds (fever, fails, score) and the component that adds them to the
// series registry when it is created, before the loading queue runs: they come first in the
// registry, whose order the save file relies on.

#include <string>

#include "engine/scene/Component.h"
#include "metagame/daily/CachedDailyMission.h"

class DailyMissions : public engine::Component {
  COMPONENT_TYPE(DailyMissions)
 public:
  class EnterFeverMission final : public CachedDailyMission {
   public:
    static constexpr const char* KIND_NAME = "EnterFever";
    std::string GetDescription() const override { return "Reach FEVER"; }

   protected:
    using CachedDailyMission::CachedDailyMission;
    void Init() override;
    friend class IDailyMission;
  };

  class LoseMission final : public CachedDailyMission {
   public:
    static constexpr const char* KIND_NAME = "Lose";
    std::string GetDescription() const override { return "Lose"; }

   protected:
    using CachedDailyMission::CachedDailyMission;
    void Init() override;
    friend class IDailyMission;
  };

  class GetScoreMission final : public CachedDailyMission {
   public:
    static constexpr const char* KIND_NAME = "GetScore";
    std::string GetDescription() const override { return "Earn total score"; }

   protected:
    using CachedDailyMission::CachedDailyMission;
    void Init() override;
    friend class IDailyMission;
  };

 protected:
  void OnCreate() override;
};
