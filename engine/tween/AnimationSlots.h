#pragma once
// The tween manager's storage: slots in fixed blocks, so growing never moves a slot and a
// reference to one stays good while callbacks make new tweens. Internal to engine/tween.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Animation.h"

namespace engine {

class AnimationSlots {
 public:
  size_t size() const { return size_; }
  Animation& operator[](size_t index) { return blocks_[index / BLOCK][index % BLOCK]; }
  const Animation& operator[](size_t index) const { return blocks_[index / BLOCK][index % BLOCK]; }
  // Adds one empty slot at the end.
  void Grow() {
    if (size_ % BLOCK == 0) blocks_.push_back(std::make_unique<Animation[]>(BLOCK));
    ++size_;
  }

 private:
  static constexpr size_t BLOCK = 256;
  std::vector<std::unique_ptr<Animation[]>> blocks_;
  size_t size_ = 0;
};

}  // namespace engine
