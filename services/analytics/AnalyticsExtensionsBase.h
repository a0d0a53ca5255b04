#pragma once
// What the game tells analytics about itself: the progression id of the level being played.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class AnalyticsExtensionsBase : public engine::Component {
 public:
  static engine::Handle<AnalyticsExtensionsBase> instance;

  virtual std::string GetCurrentLevelId() const = 0;

 protected:
  void OnCreate() override;
};
