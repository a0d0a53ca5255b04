/*
 * Steers a started sound through its source handle; once that source is gone, no sound is changed
 * and IsPlaying() is false.
 */
#include "kernel/audio/PlayingSoundEffect.h"

void PlayingSoundEffect::SetPitch(float pitch) const {
  if (source) source->SetPitch(pitch);
}

void PlayingSoundEffect::SetLoop(bool loop) const {
  if (source) source->SetLoop(loop);
}

// Scales the volume fixed at the start, not the current one: with volume 0.2, modifiers 0.5 and
// then 1 give 0.1 and then 0.2.
void PlayingSoundEffect::SetVolumeModifier(float modifier) {
  volumeModifier = modifier;
  if (source) source->SetVolume(volume * modifier);
}

bool PlayingSoundEffect::IsPlaying() const { return source && source->IsPlaying(); }
