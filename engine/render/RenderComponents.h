#pragma once
// Registers the renderer's component types for scene and prefab data.

namespace engine {
void RegisterRenderComponents();
}
