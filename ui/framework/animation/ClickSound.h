#pragma once
// The click of a pressed widget. The sound-effect manager plugs its player in when it stands;
// until then a press is silent. Tests install a counter.
#include <functional>

class ClickSound {
 public:
  static void SetPlayer(std::function<void()> player) { Player() = std::move(player); }
  static void Play() {
    if (Player()) Player()();
  }

 private:
  static std::function<void()>& Player() {
    static std::function<void()> player;
    return player;
  }
};
