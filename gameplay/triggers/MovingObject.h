#pragma once
// An obstacle that slides by an offset once its trigger fires (or at once), optionally back and
// forth. While it moves it measures its velocity, so that when something other than the track
// hits it, it falls out of its path as an ordinary body carrying the momentum of its move.

#include <glm/glm.hpp>

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "gameplay/triggers/Triggerable.h"

namespace engine {
class Rigidbody;
}

namespace gameplay {

class MovingObject final : public Triggerable, public engine::CollisionListener {
  COMPONENT_TYPE(MovingObject)

 public:
  // Starts the move: `movement` is in the axes of the parent (its rotation and scale apply).
  void Activate();
  void OnTrigger() override { Activate(); }
  void OnCollisionEnter(const engine::Collision& collision) override;

  glm::vec3 movement{0};
  float duration = 1;
  bool oscillate = true;
  int oscillateCount = -1;  // traversals when oscillating; -1 without end
  float delay = 0;
  engine::Ease ease = engine::Ease::InOutQuad;
  engine::Handle<engine::Rigidbody> rigidBody;
  engine::Tween tweener;
  glm::vec3 lastPosition{0};
  glm::vec3 velocity{0};
  bool started = false;
  bool finished = false;

 protected:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
};

}  // namespace gameplay
