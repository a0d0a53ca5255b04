/*
 * Folds the groups found on the way from an object up to the root into a single opacity or a yes
 * or no. Each query walks afresh and stores nothing, so a changed field or a moved object counts
 * from the next call on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upward until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    // The group is visited before its ignoreParentGroups is read, so it still counts itself.
    if (!visit(*group) || group->ignoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Nested groups at 0.5 and 0.5 give 0.25.
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  // The assigned value also steers the walk, so the first false ends it and is the answer.
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

void CanvasGroup::ReadFields(FieldReader& fields) {
  fields.Read("alpha", alpha);
  fields.Read("interactable", interactable);
  fields.Read("blocksRaycasts", blocksRaycasts);
  fields.Read("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
