#pragma once
// The click of a pressed widget: the effect "click" of the start-up sound set. Tests may install
// a player of their own in its place; an empty player restores the sound effect.
#include <functional>

#include "kernel/audio/AudioManager.h"

class ClickSound {
 public:
  static void SetPlayer(std::function<void()> player) { Player() = std::move(player); }
  static void Play() {
    if (Player()) {
      Player()();
      return;
    }
    if (SfxManager* sfx = AudioManager::Sfx()) sfx->Play("click");
  }

 private:
  static std::function<void()>& Player() {
    static std::function<void()> player;
    return player;
  }
};
