#pragma once
// How a tween repeats, which clock drives it and how a rotation travels.

#include <cstdint>

namespace engine {

// The numeric values are the ones level files store.
enum class LoopType : uint8_t {
  Restart = 0,      // every loop from the start again
  Yoyo = 1,         // back and forth; two loops go there and back
  Incremental = 2,  // every loop adds the change once more (sequences restart instead)
};

enum class TimeMode : uint8_t {
  Game,      // the clock's scaled delta: slows down with the time scale
  Unscaled,  // the unscaled delta: interface animation goes on during slow motion
};

enum class RotateMode : uint8_t {
  Fast,           // to the target orientation along the shortest arc
  FastBeyond360,  // Euler angles move to the target numbers, turning through whole turns
  WorldAxisAdd,   // the angles are a change added about the world axes
  LocalAxisAdd,   // the angles are a change added about the object's own axes
};

}  // namespace engine
