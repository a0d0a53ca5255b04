#pragma once
// A behaviour of an obstacle that starts on its trigger, or at once when it has none (or its
// trigger is gone by the time it starts).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/triggers/Trigger.h"

namespace gameplay {

class Triggerable : public engine::Component {
 public:
  // Subscribes to `trigger` while it exists, else starts now.
  void Init();
  // Starts the behaviour.
  virtual void OnTrigger() = 0;

  engine::Handle<Trigger> trigger;

 protected:
  Triggerable() = default;
};

}  // namespace gameplay
