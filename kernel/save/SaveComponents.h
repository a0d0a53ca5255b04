#pragma once
// Registers the save queue's component type for scene data.

void RegisterSaveComponents();
