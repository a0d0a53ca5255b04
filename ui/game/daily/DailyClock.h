#pragma once
// The ticking clock of the daily screens: a hand that turns a quarter every second with an
// elastic snap, and the countdown text beside it, kept white.
#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class DailyClock {
 public:
  // `time` holds "Clock/Hand" and "Text"; the hand starts turning at once.
  explicit DailyClock(engine::GameObject& time);
  void Show(std::string text);

 private:
  engine::Handle<engine::Text> text_;
};
