#pragma once
// A readable listing of a decoded level, for `levelgen --dump FILE`.

#include <string>

#include "gameplay/level/LevelLayout.h"

namespace levelgen {

std::string DumpLevel(const gameplay::LevelLayout& layout);

}  // namespace levelgen
