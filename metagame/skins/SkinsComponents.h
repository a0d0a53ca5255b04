#pragma once
// Registers the component types of the skins manager and the skins screen for scene data.

void RegisterSkinsComponents();
