#pragma once
namespace gameplay {
// The roadside decorations and the track markers, for scene data.
void RegisterSceneryComponents();
}  // namespace gameplay
