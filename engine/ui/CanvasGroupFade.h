#pragma once
// A panel group's opacity tweened on unscaled time, so menus fade at the same pace in slow motion.

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// A linear tween of `group`'s alpha to `alpha`. It targets the group (Tween::KillAll(&group) stops
// it) and ends with the group's object.
Tween FadeCanvasGroup(CanvasGroup& group, float alpha, float duration);

}  // namespace engine
