#pragma once
// Registers the panel framework's components for scene and prefab data.
void RegisterUiFrameworkComponents();
