#pragma once
// Behaviour attached to a scene object. The engine calls, in this order over a component's life:
//   OnCreate      once, when its object is first active in the hierarchy (at once if it already is)
//   OnEnable      after OnCreate and whenever it becomes enabled and active again
//   OnFirstFrame  once, before its first OnFrame, in the first frame it is enabled and active
//   OnPhysicsStep every fixed physics step (after its OnFirstFrame)
//   OnFrame       every frame, then OnLateFrame after routines and tweens
//   OnDisable     when disabled, deactivated or destroyed while enabled
//   OnDestroy     once, when destroyed (only if OnCreate ran)
// Among components, every callback runs in the order of their OnCreate: the order of the scene
// layout (depth first, components as listed) and of creation at run time.
// OnPhysicsStep, OnFrame and OnLateFrame are called only on components whose type overrides them
// (told by COMPONENT_TYPE), so the thousands of quiet components of a level cost nothing per frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class Transform;
class FieldReader;

// The per-step callbacks a component's type overrides.
struct StepCallbacks {
  bool physicsStep = true;
  bool frame = true;
  bool lateFrame = true;
};

class Component : public Object {
 public:
  ~Component() override;

  virtual std::string_view TypeName() const = 0;
  std::string ToString() const override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs `routine` at once up to its first wait; it belongs to this component and stops when the
  // component is destroyed or its object deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Fields set in scene and prefab data; a missing key keeps the default.
  virtual void ReadFields(FieldReader& /*fields*/) {}

  // All of them unless COMPONENT_TYPE tells otherwise.
  virtual StepCallbacks UsedStepCallbacks() const { return {}; }

  // A new, unattached component of this type holding this one's field values, as reading the same
  // data again would give them; asked only of components that never came alive (a prefab's
  // prototype). Null for the types whose values must be read from data each time (the default),
  // and for a subtype of a copyable type that does not copy itself.
  virtual std::unique_ptr<Component> CopyFields() const { return nullptr; }
  // Called once on each component of a compiled prototype: lets go of what must still go with its
  // last live user (a mesh made from a description), which CopyFields then gets anew.
  virtual void OnBecamePrototype() {}

 protected:
  Component() = default;
  // The other's fields and enabled flag; none of its life (owner, callbacks run).
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

  // CopyFields of a type that copies itself: `return CopyAs(*this);`.
  template <class Self>
  static std::unique_ptr<Component> CopyAs(const Self& self) {
    if (typeid(self) != typeid(Self)) return nullptr;
    return std::make_unique<Self>(self);
  }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
};

}  // namespace engine

// Declares the type name under which a component is registered and shown, and which per-step
// callbacks the type overrides. A callback the type cannot name (private in a base) counts as used,
// and so does every callback of a subclass that has no COMPONENT_TYPE of its own.
#define COMPONENT_TYPE(Name)                                                                         \
 public:                                                                                             \
  static constexpr std::string_view TYPE_NAME = #Name;                                               \
  std::string_view TypeName() const override { return TYPE_NAME; }                                   \
  engine::StepCallbacks UsedStepCallbacks() const override {                                         \
    return UsedStepCallbacksOf<std::remove_cvref_t<decltype(*this)>>();                              \
  }                                                                                                  \
                                                                                                     \
 private:                                                                                            \
  template <class Self>                                                                              \
  engine::StepCallbacks UsedStepCallbacksOf() const {                                                \
    if (typeid(*this) != typeid(Self)) return {};                                                    \
    return {COMPONENT_OVERRIDES_(Self, OnPhysicsStep), COMPONENT_OVERRIDES_(Self, OnFrame),          \
            COMPONENT_OVERRIDES_(Self, OnLateFrame)};                                                \
  }                                                                                                  \
                                                                                                     \
 public:

// Whether `Self` declares `callback` below Component (or hides where it does).
#define COMPONENT_OVERRIDES_(Self, callback)                                                         \
  [] {                                                                                               \
    if constexpr (requires { &Self::callback; })                                                     \
      return !std::is_same_v<decltype(&Self::callback), void (engine::Component::*)()>;              \
    else                                                                                             \
      return true;                                                                                   \
  }()
