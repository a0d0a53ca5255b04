#pragma once
// On the ball's body: the first touch of a second-colour obstacle fails the run.

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

namespace gameplay {

class BallDeathCollider final : public engine::Component, public engine::CollisionListener {
  COMPONENT_TYPE(BallDeathCollider)

 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace gameplay
