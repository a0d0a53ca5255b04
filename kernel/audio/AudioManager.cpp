/*
 * Publishes the manager as it is created and looks up the SfxManager beside it just once, so that
 * one must already be on the object.
 */
#include "kernel/audio/AudioManager.h"

#include "engine/scene/GameObject.h"
#include "kernel/app/Singleton.h"

engine::Handle<AudioManager> AudioManager::instance;

void AudioManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  sfx = engine::Handle<SfxManager>(gameObject().GetComponent<SfxManager>());
}

SfxManager* AudioManager::Sfx() { return instance ? instance->sfx.Get() : nullptr; }
