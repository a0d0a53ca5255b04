/*
 * Implements owner identity on two exclusive forms: a non-null plain_ marks a plain owner,
 * otherwise the object handle decides.
 */
#include "kernel/events/EventOwner.h"

EventOwner::EventOwner(engine::Object* object) : object_(object) {}

EventOwner EventOwner::Plain(const void* identity, std::string text) {
  EventOwner owner;
  owner.plain_ = identity;
  owner.plainText_ = std::move(text);
  return owner;
}

bool EventOwner::IsGone() const { return plain_ == nullptr && object_.IsEmpty(); }

std::string EventOwner::ToString() const {
  if (plain_) return plainText_;
  engine::Object* object = object_.Get();
  return object ? object->ToString() : std::string("null");
}

bool EventOwner::operator==(const EventOwner& other) const {
  // If just one side is plain, the other's plain_ is null, so the two differ.
  if (plain_ || other.plain_) return plain_ == other.plain_;
  return object_.WasSet() && object_ == other.object_;
}
