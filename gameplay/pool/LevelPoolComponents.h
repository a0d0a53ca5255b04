#pragma once
// Registers the level pool under its type name for scene data.

namespace gameplay {

void RegisterLevelPoolComponents();

}  // namespace gameplay
