#pragma once
namespace gameplay {
// The game palette, the backdrop and the finish line, for scene data.
void RegisterPaletteComponents();
}  // namespace gameplay
