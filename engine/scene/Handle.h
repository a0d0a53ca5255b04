#pragma once
// Generational weak references to scene objects and components. Every Object owns a slot in the
// registry; destroying it bumps the slot's generation, so old handles read as empty instead of
// dangling. Nothing in the engine keeps a raw pointer to a scene object across frames.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

class HandleRegistry {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never a live generation
    bool operator==(const Id&) const = default;
  };

  static Id Register(Object* object);
  static void Unregister(Id id);
  static Object* Resolve(Id id) {
    const auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeSlots();
};

// The base of everything a handle can point at: scene objects and components.
class Object {
 public:
  Object() : id_(HandleRegistry::Register(this)) {}
  virtual ~Object() { HandleRegistry::Unregister(id_); }
  // A copy is another object: it gets a slot of its own, and handles to the original stay with it.
  Object(const Object& /*other*/) : id_(HandleRegistry::Register(this)) {}
  Object& operator=(const Object&) = delete;

  HandleRegistry::Id handleId() const { return id_; }
  // The engine's usual text of the object: its name and type.
  virtual std::string ToString() const = 0;

 private:
  HandleRegistry::Id id_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : id_(target ? target->handleId() : HandleRegistry::Id{}) {}  // NOLINT: implicit by design

  T* Get() const { return static_cast<T*>(HandleRegistry::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }
  // True once it pointed at something, whether or not that still lives.
  bool WasSet() const { return id_.generation != 0; }
  HandleRegistry::Id id() const { return id_; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }

 private:
  HandleRegistry::Id id_;
};

}  // namespace engine
