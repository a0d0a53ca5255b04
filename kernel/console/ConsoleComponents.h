#pragma once
// Registers the console's component types for scene and prefab data.

void RegisterConsoleComponents();
