/*
 * Holds the parts of the bus that do not depend on an event's type: its setup, the frame tick,
 * removal by owner and the error texts.
 */
#include "kernel/events/EventManager.h"

#include <stdexcept>

#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"

engine::Handle<EventManager> EventManager::instance;

void EventManager::OnCreate() { Singleton::SetInstance(this, instance); }

// Raised without an object, so a PreUpdate listener that expects data is logged as an error and
// not called.
void EventManager::OnFrame() { Call<Events::Core::PreUpdate>(); }

void EventManager::RemoveListeners(const EventOwner& owner) {
  for (auto& [type, list] : listeners_) list->RemoveOwner(owner);
}

void EventManager::LogMissingData(std::string_view eventName, const EventOwner& owner) const {
  engine::Log::Error("Event " + std::string(eventName) + " has no additional data but " + owner.ToString() +
                     " is listening for it");
}

// Null stands for a thrown value not derived from std::exception.
void EventManager::LogListenerFailure(const std::exception* error) const {
  if (error)
    engine::Log::Exception(*error, ToString());
  else
    engine::Log::Exception(std::runtime_error("a listener threw a value that is not an exception"), ToString());
}
