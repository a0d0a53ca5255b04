#pragma once
// Registers the trigger and animated-obstacle components under their type names for data files.

namespace gameplay {

void RegisterTriggerComponents();

}  // namespace gameplay
