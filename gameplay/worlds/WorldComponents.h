#pragma once
namespace gameplay {
// The world manager's component type for scene data.
void RegisterWorldComponents();
}  // namespace gameplay
