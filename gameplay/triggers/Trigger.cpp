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
  // Called from a copy: a starting behaviour may change the list. Whatever it holds afterwards is
  // dropped too, since a trigger fires once.
  std::vector<engine::Handle<Triggerable>> firing = listeners;
  for (const engine::Handle<Triggerable>& listener : firing)
    if (Triggerable* alive = listener.Get()) alive->OnTrigger();
  listeners.clear();
}

}  // namespace gameplay
