// Delivering contact and trigger events to the listeners on the objects involved, after the step.
// Every call re-checks that both colliders and the listener still live, so listeners may destroy
// anything.

#include <exception>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The objects told about a collider's contacts: its own, and its body's when that is elsewhere.
std::vector<Handle<Component>> ListenersFor(Collider& collider) {
  // Handles are kept instead of pointers because one listener may destroy another that is still
  // waiting in this list.
  std::vector<Handle<Component>> listeners;
  auto collect = [&](const GameObject& object) {
    for (const auto& component : object.components())
      if (dynamic_cast<CollisionListener*>(component.get())) listeners.emplace_back(component.get());
  };
  collect(collider.gameObject());
  Rigidbody* body = collider.attachedRigidbody();
  // When the collider sits on the body's own object, a second pass would call the same listeners
  // twice.
  if (body && &body->gameObject() != &collider.gameObject()) collect(body->gameObject());
  return listeners;
}

// Describes the contact as seen by one side. Stored normals already point towards a, so only b
// gets them flipped. The velocity is the other side's minus the receiver's: if a falls at (0, -5,
// 0) onto a resting b, a is told (0, 5, 0) and b is told (0, -5, 0).
Collision DescribeFor(const ContactTracker::Event& event, Collider& other, bool toA) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
  collision.relativeVelocity = toA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
  collision.contactCount = event.pointCount;
  for (size_t i = 0; i < event.pointCount; ++i) {
    collision.contactBuffer[i] = event.points[i];
    if (!toA) collision.contactBuffer[i].normal = -event.points[i].normal;
  }
  return collision;
}

}  // namespace

// The list is moved out of the tracker first, so events collected while listeners run do not
// disturb this loop.
void PhysicsWorld::DeliverEvents() {
  for (const ContactTracker::Event& event : contacts_.TakeEvents()) {
    Deliver(event, true);
    Deliver(event, false);
  }
}

void PhysicsWorld::Deliver(const ContactTracker::Event& event, bool toA) {
  auto live = [&](const Handle<Collider>& handle) {
    Collider* collider = handle.Get();
    // A collider can outlive its membership: RemoveCollider clears world_, and such a collider
    // gets no more events.
    return collider && collider->world_ == this ? collider : nullptr;
  };
  Collider* self = live(toA ? event.a : event.b);
  if (!self || !live(toA ? event.b : event.a)) return;
  // Both colliders are looked up again for each listener. Losing either one ends the round, while
  // a lost listener is merely skipped.
  for (const Handle<Component>& handle : ListenersFor(*self)) {
    Collider* other = live(toA ? event.b : event.a);
    self = live(toA ? event.a : event.b);
    Component* component = handle.Get();
    if (!self || !other) return;
    if (!component) continue;
    // The cast succeeds because ListenersFor kept only components that passed the same cast.
    auto* listener = dynamic_cast<CollisionListener*>(component);
    // A standard exception from one listener is logged and the remaining listeners still get the
    // event.
    try {
      switch (event.kind) {
        case ContactTracker::EventKind::CollisionEnter: listener->OnCollisionEnter(DescribeFor(event, *other, toA)); break;
        case ContactTracker::EventKind::TriggerEnter: listener->OnTriggerEnter(*other); break;
        case ContactTracker::EventKind::TriggerExit: listener->OnTriggerExit(*other); break;
      }
    } catch (const std::exception& error) {
      Log::Exception(error, component->ToString());
    }
  }
}

}  // namespace engine
