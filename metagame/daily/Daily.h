#pragma once
// The scene's holder of the two daily features, the only way other code reaches them: the
// daily missions manager and the daily reward calendar, components on the holder's object.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class DailyMissionsManager;
class DailyReward;

class Daily : public engine::Component {
  COMPONENT_TYPE(Daily)
 public:
  static engine::Handle<Daily> instance;

  // Null when the holder's object lacks the component.
  DailyReward* GetDailyReward() const;
  DailyMissionsManager* GetDailyMissions() const;

  // Through the published holder; null without one.
  static DailyReward* Reward();
  static DailyMissionsManager* Missions();

 protected:
  void OnCreate() override;
};
