#pragma once
// The walk behind every weighted pick, given the drawn fraction already in single precision.

#include <cstdint>
#include <span>
#include <vector>

namespace Utils {

// -1 when nothing can be picked: no weights, a chosen array of another length, or no open entry
// with weight. With `chosen`, marked entries are skipped and the picked one is marked.
int32_t PickWeighted(std::span<const float> weights, std::vector<bool>* chosen, float fraction);

}  // namespace Utils
