#pragma once
// Registers the interface toolkit's components for scene and prefab data.

namespace engine {
void RegisterUiComponents();
}
