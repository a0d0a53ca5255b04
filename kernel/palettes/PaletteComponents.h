#pragma once
// Registers the palette components for scene data.

void RegisterPaletteComponents();
