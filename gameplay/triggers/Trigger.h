#pragma once
// Something that starts the behaviours waiting for it, once: when it fires, every listener starts
// in the order it subscribed and the list is dropped.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace gameplay {

class Triggerable;

class Trigger : public engine::Component {
 public:
  void CheckInit();
  // Duplicates are kept: a behaviour subscribed twice starts twice.
  void Subscribe(Triggerable& listener);
  // Removes the first occurrence, if any.
  void Unsubscribe(Triggerable& listener);
  // Starts every listener still alive, in list order, then empties the list.
  void OnTrigger();

  size_t ListenerCount() const { return listeners.size(); }

  bool initialized = false;
  std::vector<engine::Handle<Triggerable>> listeners;

 protected:
  Trigger() = default;
};

}  // namespace gameplay
