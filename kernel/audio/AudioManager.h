#pragma once
// The single instance through which everyone reaches the sound effects: AudioManager::Sfx().

#include "engine/scene/Component.h"
#include "kernel/audio/SfxManager.h"

class AudioManager : public engine::Component {
  COMPONENT_TYPE(AudioManager)

 public:
  static engine::Handle<AudioManager> instance;

  // Null while there is no audio manager or its object has no sound-effect manager.
  static SfxManager* Sfx();

  engine::Handle<SfxManager> sfx;

 protected:
  void OnCreate() override;
};
