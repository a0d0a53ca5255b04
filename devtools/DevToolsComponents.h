#pragma once
// Registers the developer tools' component types for scene and prefab data.

void RegisterDevToolsComponents();
