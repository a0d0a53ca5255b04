#pragma once
// The kinds of level; the level manager names it as its own `LevelType`.

#include <cstdint>

enum class LevelType : int32_t { COMMON = 0, BONUS = 1, CHALLENGE = 2 };
