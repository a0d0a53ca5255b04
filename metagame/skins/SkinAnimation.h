#pragma once
// How a skins-screen cell animates the model of a pack's skin; the values are the game's own.

#include <cstdint>

enum class SkinAnimation : int32_t { NONE = 0, ROTATE = 1, SWAY = 2 };
