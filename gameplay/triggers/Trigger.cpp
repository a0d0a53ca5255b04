#include "gameplay/triggers/Trigger.h"

#include <algorithm>

#include "gameplay/triggers/Triggerable.h"

namespace gameplay {

void Trigger::CheckInit() {
  if (initialized) return;
  listeners.clear();
  initialized = true;
}

void Trigger::Subscribe(Triggerable& listener) {
  CheckInit();
  listeners.emplace_back(&listener);
}

void Trigger::Unsubscribe(Triggerable& listener) {
  CheckInit();
  auto found = std::find(listeners.begin(), listeners.end(), engine::Handle<Triggerable>(&listener));
  if (found != listeners.end()) listeners.erase(found);
}

void Trigger::OnTrigger() {
  CheckInit();
  // A listener may subscribe others while it starts; they wait for a next firing that never comes.
  std::vector<engine::Handle<Triggerable>> firing;
  firing.swap(listeners);
  for (const engine::Handle<Triggerable>& listener : firing)
    if (Triggerable* alive = listener.Get()) alive->OnTrigger();
}

}  // namespace gameplay
