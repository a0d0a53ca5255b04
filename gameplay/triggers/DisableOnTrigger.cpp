/*
 * Firing deactivates the whole object, not just its renderer; Init runs at the first frame.
 */
#include "gameplay/triggers/DisableOnTrigger.h"

#include "engine/scene/GameObject.h"

namespace gameplay {

void DisableOnTrigger::OnFirstFrame() { Init(); }

void DisableOnTrigger::OnTrigger() { gameObject().SetActive(false); }

}  // namespace gameplay
