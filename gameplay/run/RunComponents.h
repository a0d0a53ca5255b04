#pragma once
// Registers the component types of the playable run (track, run, ball, camera) for scene data.

namespace gameplay {
void RegisterRunComponents();
}
