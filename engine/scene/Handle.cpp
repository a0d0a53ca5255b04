/*
 * Hands out registry slots to objects and reuses freed ones, with a generation per slot to tell a
 * new occupant from an earlier one.
 */
#include "engine/scene/Handle.h"

namespace engine {

std::vector<HandleRegistry::Slot>& HandleRegistry::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty so a default Id never resolves
  return slots;
}

std::vector<uint32_t>& HandleRegistry::FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

HandleRegistry::Id HandleRegistry::Register(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  return Id{index, slots[index].generation};
}

void HandleRegistry::Unregister(Id id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  Slot& slot = slots[id.index];
  slot.object = nullptr;
  // A handle {5, 1} stops resolving once slot 5 moves to generation 2. On overflow the count skips
  // 0, which marks a handle that was never set.
  if (++slot.generation == 0) slot.generation = 1;
  FreeSlots().push_back(id.index);
}

}  // namespace engine
