#pragma once
// A mix-in for components that want to hear about contacts of the colliders on their own object
// (and, for a body, of the colliders attached to it from child objects). Calls come after the
// physics step that found the contact, so a listener may destroy anything, itself included.
//
//   class Obstacle : public Component, public CollisionListener { ... };

namespace engine {

class Collider;
struct Collision;

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;

  // Two solid colliders started touching.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  // A trigger and another collider (a trigger too, possibly) started or stopped overlapping.
  // Disabling or destroying a collider ends its overlaps without an exit call.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
