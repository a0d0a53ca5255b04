/*
 * Gives physics tests a running engine with a physics world in it, so a test can place objects,
 * advance the simulation and look at the outcome. SetUp brings the engine up first and then
 * installs the world with settings_; after that the static helpers build objects with a collider,
 * and Body turns one into a moving object. Steps drives the world directly by fixed steps instead
 * of running engine frames. ContactLog is a component that writes down the contacts its object
 * hears, for a test to read back.
 */
#pragma once
// An engine with a physics world and helpers that build bodies and colliders in a line or two.

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

class PhysicsFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // settings_ is handed over here, so a derived fixture that wants other values sets them before
    // it calls this SetUp.
    world_ = &engine::PhysicsWorld::Install(engine(), settings_);
  }

  engine::PhysicsWorld& world() { return *world_; }

  // Runs whole physics steps (three frames of 1/60 s are 2.5 steps; steps are what tests count).
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world_->Step(engine::Clock::FIXED_STEP);
  }

  static engine::GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                 int layer = 0) {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
  }
  static engine::GameObject& Sphere(const std::string& name, const glm::vec3& position, float radius, int layer = 0) {
    auto& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    object.AddComponent<engine::SphereCollider>().SetRadius(radius);
    return object;
  }
  // Gravity is off unless asked for, so a body keeps to the motion the test gives it.
  static engine::Rigidbody& Body(engine::GameObject& object, bool gravity = false) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(gravity);
    return body;
  }

  engine::PhysicsSettings settings_;

 private:
  // Null until SetUp has run, and world() and Steps rely on it being set.
  engine::PhysicsWorld* world_ = nullptr;
};

// Records what a collider's object hears.
class ContactLog : public engine::Component, public engine::CollisionListener {
  COMPONENT_TYPE(ContactLog)
 public:
  void OnCollisionEnter(const engine::Collision& collision) override {
    collisions.push_back(collision);
    others.push_back(collision.gameObject->name());
    // Runs after both lists are filled, so the callback already finds this collision in them.
    if (onCollision) onCollision(collision);
  }
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().name()); }
  void OnTriggerExit(engine::Collider& other) override { exited.push_back(other.gameObject().name()); }

  std::vector<engine::Collision> collisions;
  std::vector<std::string> others;
  std::vector<std::string> entered;
  std::vector<std::string> exited;
  std::function<void(const engine::Collision&)> onCollision;
};

}  // namespace physics_test
