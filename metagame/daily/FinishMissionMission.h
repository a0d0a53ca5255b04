#pragma once
// The special mission of a series: complete the normal missions. It counts one step for every
// completion announced while it is live; each normal mission announces its completion once.

#include <string>

#include "metagame/daily/IDailyMission.h"

class FinishMissionMission final : public IDailyMission {
 public:
  std::string GetDescription() const override { return "Complete all missions to get"; }

 protected:
  // The difficulty is truncated toward zero; the target is set only after Init.
  FinishMissionMission(int32_t target, int32_t progress, bool rewardCollected, float difficulty)
      : IDailyMission(static_cast<int32_t>(difficulty), progress, rewardCollected), targetToSet_(target) {}
  void Init() override;
  void AfterInit() override { target = targetToSet_; }
  friend class IDailyMission;

 private:
  int32_t targetToSet_;
};
