#pragma once
// Registers the component types of the game's panel manager, counters and menus.
void RegisterUiGameComponents();
