/*
 * Owns the process's one settings store and makes the desktop one when none has been set.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/core/Paths.h"
#include "engine/platform/DesktopKeyValueStore.h"

namespace engine {
namespace {
std::unique_ptr<KeyValueStore>& CurrentSlot() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}
}  // namespace

KeyValueStore& KeyValueStore::Current() {
  auto& store = CurrentSlot();
  // Made on demand, so a host that calls SetCurrent first never has the default store constructed.
  if (!store) store = std::make_unique<DesktopKeyValueStore>(DesktopKeyValueStore::DefaultPath());
  return *store;
}

// The previous store is destroyed here, so a reference taken from Current() must not be used after
// this call.
void KeyValueStore::SetCurrent(std::unique_ptr<KeyValueStore> store) { CurrentSlot() = std::move(store); }

}  // namespace engine
