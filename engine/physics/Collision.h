#pragma once
// What a contact listener is told. Pointers are valid only during the callback that receives them.

#include <array>
#include <cstddef>
#include <span>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0};
  glm::vec3 normal{0};  // points from the other collider towards the receiver
  float separation = 0;  // negative while penetrating
};

struct Collision {
  static constexpr size_t MAX_CONTACTS = 4;  // a Bullet manifold keeps at most four points

  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, may be null
  GameObject* gameObject = nullptr;  // the other body's object, else the other collider's
  // The other side's linear velocity minus the receiver's, just before the step solved the contact.
  glm::vec3 relativeVelocity{0};
  std::array<ContactPoint, MAX_CONTACTS> contactBuffer{};
  size_t contactCount = 0;

  std::span<const ContactPoint> contacts() const { return {contactBuffer.data(), contactCount}; }
};

}  // namespace engine
