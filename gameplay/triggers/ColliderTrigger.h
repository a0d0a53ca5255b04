#pragma once
// The trigger of the level's invisible TRIGGER obstacles: a trigger volume that fires when the
// ball enters it. Its renderers are switched off at its first frame, so the volume is unseen.

#include "engine/physics/CollisionListener.h"
#include "gameplay/triggers/Trigger.h"

namespace gameplay {

class ColliderTrigger final : public Trigger, public engine::CollisionListener {
  COMPONENT_TYPE(ColliderTrigger)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
  std::unique_ptr<engine::Component> CopyFields() const override { return CopyAs(*this); }

 protected:
  void OnFirstFrame() override;
};

}  // namespace gameplay
