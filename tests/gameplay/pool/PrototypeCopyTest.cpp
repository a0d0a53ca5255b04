// A copy of a template's prototype is what building the template from its data makes: the same
// tree, components and values, and, once alive, the same Bullet objects.

#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <sstream>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/obstacles/ObstacleShape.h"
#include "tests/gameplay/pool/LevelPoolFixture.h"

using engine::GameObject;
using gameplay::LevelPool;

namespace {

// Exact, so that any difference in a value shows.
template <class Vector>
void Put(std::ostream& out, const Vector& v) {
  // The hexfloat flag stays set on the stream, so floats written later by other functions come out
  // exact as well.
  out << std::hexfloat << '(';
  for (int i = 0; i < Vector::length(); ++i) out << v[i] << ' ';
  out << ')';
}

// Writes one line per component. The casts are not exclusive: a box collider passes both the
// Collider and the BoxCollider test, so its line holds the shared values and then its own.
void DescribeComponent(std::ostream& out, const engine::Component& component) {
  out << component.TypeName() << (component.enabled() ? " on" : " off");
  if (auto* renderer = dynamic_cast<const engine::MeshRenderer*>(&component)) {
    // The addresses of mesh and materials are written, so a copy must share the same assets; equal
    // duplicates would count as a difference.
    out << " mesh " << renderer->mesh.get();
    for (const auto& material : renderer->sharedMaterials()) out << " material " << material.get();
  }
  if (auto* collider = dynamic_cast<const engine::Collider*>(&component)) {
    out << (collider->isTrigger() ? " trigger" : " solid") << " centre ";
    Put(out, collider->center());
  }
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(&component)) Put(out << " size ", box->size());
  if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&component)) out << " radius " << sphere->radius();
  if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&component))
    out << " capsule " << capsule->radius() << ' ' << capsule->height() << ' ' << static_cast<int>(capsule->direction());
  if (auto* mesh = dynamic_cast<const engine::MeshCollider*>(&component))
    out << (mesh->convex() ? " convex" : " concave") << (mesh->HasMesh() ? " with mesh" : " empty");
  if (auto* shape = dynamic_cast<const gameplay::ObstacleShape*>(&component)) out << " shape " << shape->shape();
  if (auto* body = dynamic_cast<const engine::Rigidbody*>(&component))
    out << " body " << body->mass() << ' ' << body->drag() << ' ' << body->angularDrag() << ' ' << body->useGravity()
        << body->isKinematic() << body->detectCollisions() << ' ' << static_cast<int>(body->collisionDetectionMode())
        << ' ' << static_cast<int>(body->interpolation()) << ' ' << body->solverIterations() << ' '
        << body->solverVelocityIterations() << ' ' << body->sleepThreshold();
  out << '\n';
}

// The indentation carries the depth, so a child hung under another parent changes the text even if
// its own values are the same.
void DescribeTree(std::ostream& out, const GameObject& object, int depth) {
  out << std::string(depth * 2, ' ') << object.name() << (object.activeSelf() ? " active" : " inactive") << " layer "
      << object.layer();
  Put(out << " at ", object.transform().localPosition());
  // The quaternion is written as x, y, z, w. Its negative is the same turn but gives other text,
  // so the copy has to match sign for sign.
  Put(out << " turned ", glm::vec4(object.transform().localRotation().x, object.transform().localRotation().y,
                                   object.transform().localRotation().z, object.transform().localRotation().w));
  Put(out << " scaled ", object.transform().localScale());
  out << '\n';
  // Components are written in their stored order, which counts: ObstacleShape, for one, needs its
  // MeshRenderer listed before it.
  for (const auto& component : object.components()) DescribeComponent(out << std::string(depth * 2 + 1, ' '), *component);
  for (const auto& child : object.children()) DescribeTree(out, *child, depth + 1);
}

void DescribeShape(std::ostream& out, const btCollisionShape* shape) {
  if (!shape->isCompound()) {
    out << " kind " << shape->getShapeType();
    // An empty shape is described by its kind alone, since its address may differ between two
    // equal objects.
    if (shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) out << " shape " << shape;  // equal forms share one
    return;
  }
  // The cast is valid because isCompound was checked above. The compound's own address is left
  // out, and its parts are described one by one, with nested compounds handled by the recursion.
  const auto& compound = *static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btTransform& local = compound.getChildTransform(i);
    Put(out << " part at ", glm::vec3(local.getOrigin().x(), local.getOrigin().y(), local.getOrigin().z()));
    DescribeShape(out, compound.getChildShape(i));
  }
}

// The Bullet objects whose scene object lies under `root`, in the world's order.
std::string DescribeBullet(engine::PhysicsWorld& world, const GameObject& root) {
  std::ostringstream out;
  const btCollisionObjectArray& objects = world.bullet().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject& object = *objects[i];
    // Bullet keeps the owner as a void pointer, and the user index tells its type. It must be cast
    // back to that type before it becomes a Component pointer; a direct cast to the base could
    // give a wrong address.
    const engine::Component* owner =
        object.getUserIndex() == engine::PhysicsWorld::BODY_OBJECT
            ? static_cast<const engine::Component*>(static_cast<const engine::Rigidbody*>(object.getUserPointer()))
            : static_cast<const engine::Component*>(static_cast<const engine::Collider*>(object.getUserPointer()));
    bool under = false;
    // Walks from the owner up to the top of the scene, so objects on `root` itself count as well
    // as those at any depth below it.
    for (const GameObject* o = &owner->gameObject(); o; o = o->parent()) under = under || o == &root;
    if (!under) continue;
    // Group and mask are read from the broadphase handle, which an object has while it is in the
    // world; those in this list are.
    out << owner->gameObject().name() << ' ' << owner->TypeName() << " flags " << object.getCollisionFlags()
        << " state " << object.getActivationState() << " group " << object.getBroadphaseHandle()->m_collisionFilterGroup
        << " mask " << object.getBroadphaseHandle()->m_collisionFilterMask;
    // The upcast gives null for a collision object that is no rigid body, which then gets no mass
    // or damping in its line.
    if (const btRigidBody* body = btRigidBody::upcast(&object)) {
      out << std::hexfloat << " inverse mass " << body->getInvMass() << " damping " << body->getLinearDamping() << ' '
          << body->getAngularDamping() << " ccd " << body->getCcdMotionThreshold();
      Put(out << " inertia ", glm::vec3(body->getLocalInertia().x(), body->getLocalInertia().y(), body->getLocalInertia().z()));
    }
    DescribeShape(out, object.getCollisionShape());
    out << '\n';
  }
  return out.str();
}

// The root's own name is part of the text, so two trees can only match if their roots have the
// same name.
std::string Describe(const GameObject& root) {
  std::ostringstream out;
  DescribeTree(out, root, 0);
  return out.str();
}

class PrototypeCopy : public gameplay_test::LevelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(PrototypeCopy, IsWhatTheDataBuilds) {
  const PoolTemplate& prefab = pool().obstacleTemplates[GetParam()];
  ASSERT_TRUE(prefab);
  // Without a prototype there would be no copy to hold against the data.
  ASSERT_TRUE(prefab->HasPrototype());
  // The two holders keep the trees apart, so that each one's Bullet objects can be picked out of
  // the one world.
  GameObject& fromData = GameObject::Create("FromData");
  GameObject& copied = GameObject::Create("Copied");
  // Builds straight from the data, past the prototype, and so sets the root's active state from
  // the data by hand.
  engine::Prefab::Build(prefab->root(), &fromData, prefab->source()).SetActive(prefab->root().active);
  ASSERT_NE(prefab->Instantiate(&copied), nullptr);
  // Compares the first child of each holder, as the holders' names differ. A difference ends the
  // test here, before the Bullet objects are looked at.
  ASSERT_EQ(Describe(*fromData.Child(0)), Describe(*copied.Child(0)));

  // One sync for both, before either is read, so the two descriptions show the same state of the
  // world.
  world().SyncTransforms();
  std::string built = DescribeBullet(world(), fromData);
  // Two empty texts would be equal, so the template must have put at least one object into the
  // world.
  EXPECT_FALSE(built.empty());
  EXPECT_EQ(built, DescribeBullet(world(), copied));
}

// Range leaves out its end, so the indices run from 0 to the last field, and each test is named
// after its template.
INSTANTIATE_TEST_SUITE_P(EveryObstacleTemplate, PrototypeCopy,
                         ::testing::Range<size_t>(0, LevelPool::OBSTACLE_TEMPLATE_FIELDS.size()),
                         [](const auto& info) { return std::string(LevelPool::OBSTACLE_TEMPLATE_FIELDS[info.param]); });

}  // namespace
