/*
 * Maps device and finger pairs to small ids in a short list of held fingers, searched linearly.
 * Release removes the entry, which is what lets Press hand the id out again.
 */
#include "engine/input/FingerIds.h"

#include <algorithm>

namespace engine {

int32_t FingerIds::Press(Key finger) {
  if (auto id = Find(finger)) return *id;
  // With ids 1 and 3 held, the search stops at 2.
  int32_t id = 1;
  while (std::any_of(held_.begin(), held_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
  held_.emplace_back(finger, id);
  return id;
}

std::optional<int32_t> FingerIds::Find(Key finger) const {
  for (const auto& [key, id] : held_)
    if (key == finger) return id;
  return std::nullopt;
}

std::optional<int32_t> FingerIds::Release(Key finger) {
  auto it = std::find_if(held_.begin(), held_.end(), [&finger](const auto& entry) { return entry.first == finger; });
  if (it == held_.end()) return std::nullopt;
  int32_t id = it->second;
  held_.erase(it);
  return id;
}

}  // namespace engine
