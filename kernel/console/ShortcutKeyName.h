#pragma once
// The names printed for keys in shortcut errors and help: the platform's (SDL's) key names,
// such as "R", "[" or "Left Shift".

#include <string>

#include "engine/input/Key.h"

std::string ShortcutKeyName(engine::Key key);
