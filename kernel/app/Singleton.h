#pragma once
// The one way a manager publishes itself as its class's single instance. A slot is a handle, so a
// reader sees an empty slot once the manager's component is destroyed; an empty slot means the
// manager does not exist (yet).

#include "engine/scene/Handle.h"

class Singleton {
 public:
  // A plain assignment: the latest call wins and nothing checks for an existing instance. The
  // slot's type fixes the component's type at compile time.
  template <class T>
  static void SetInstance(T* component, engine::Handle<T>& slot) {
    slot = engine::Handle<T>(component);
  }
};
