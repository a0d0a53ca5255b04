/*
 * Turns a component's own flags and its object's active state into enable and disable callbacks,
 * and passes routine calls on to the engine's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/host/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Component::~Component() = default;

std::string Component::ToString() const {
  std::string name = owner_ ? owner_->name() : std::string("(detached)");
  return name + " (" + std::string(TypeName()) + ")";
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  // The order matters: created_ is set only by Awaken, after Attach has set the owner, so an
  // unattached component stops before owner_ is followed.
  return enabled_ && created_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before OnCreate or under an inactive object only the flag changes; Awaken or
  // RefreshActiveInHierarchy reads it later.
  if (!created_ || destroyed_ || !owner_->activeInHierarchy()) return;
  if (enabled)
    Lifecycle::Enable(*this);
  else
    Lifecycle::Disable(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Get().routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Get().routines().Stop(id); }
void Component::StopAllRoutines() {
  if (Engine::Exists()) Engine::Get().routines().StopAll(*this);
}

}  // namespace engine
