#pragma once
// Registers the skins manager's component type for scene data.

void RegisterSkinsComponents();
