/*
 * Each Init call subscribes or starts again; nothing here remembers earlier calls.
 */
#include "gameplay/triggers/Triggerable.h"

namespace gameplay {

void Triggerable::Init() {
  if (Trigger* source = trigger.Get())
    source->Subscribe(*this);
  else
    OnTrigger();
}

}  // namespace gameplay
