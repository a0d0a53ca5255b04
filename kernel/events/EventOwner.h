#pragma once
// Who a listener belongs to. A scene object or component owner is held by handle, so the bus
// drops its listeners once it is destroyed; a plain owner (a manager object that is not part of
// a scene) is kept for ever.

#include <string>

#include "engine/scene/Handle.h"

class EventOwner {
 public:
  // Null gives an owner that is already gone.
  EventOwner(engine::Object* object);  // NOLINT: implicit, so components pass `this`
  static EventOwner Plain(const void* identity, std::string text);

  bool IsGone() const;
  // The engine's text of the owner, for error texts.
  std::string ToString() const;
  // The very same owner (identity, not equality).
  bool operator==(const EventOwner& other) const;

 private:
  EventOwner() = default;

  engine::Handle<engine::Object> object_;
  const void* plain_ = nullptr;
  std::string plainText_;
};
