/*
 * Makes the sound source and the two sound managers known to the component registry, so that scene
 * data can name them.
 */
#include "kernel/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/SfxManager.h"

void RegisterAudioComponents() {
  engine::ComponentRegistry::Register<engine::AudioSource>();
  engine::ComponentRegistry::Register<SfxManager>();
  engine::ComponentRegistry::Register<AudioManager>();
}
