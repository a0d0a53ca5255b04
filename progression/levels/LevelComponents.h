#pragma once
// Registers the level sequence's component types for scene data.

void RegisterLevelComponents();
