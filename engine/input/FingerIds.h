#pragma once
// Gives each finger on a touch screen a small id of its own while it is down. SDL names fingers
// by 64-bit ids per touch device; cutting them to 32 bits could merge two fingers, and a real
// finger 0 would share its touch with the mouse, which is finger 0. So ids start at 1 and the
// lowest free one is given to each new finger.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class FingerIds {
 public:
  using Key = std::pair<int64_t, int64_t>;  // touch device, finger

  // The id of a finger that went down (its old one if it was still held).
  int32_t Press(Key finger);
  std::optional<int32_t> Find(Key finger) const;
  // The id of a finger that was lifted, now free again; nothing for a finger never pressed.
  std::optional<int32_t> Release(Key finger);

 private:
  std::vector<std::pair<Key, int32_t>> held_;
};

}  // namespace engine
