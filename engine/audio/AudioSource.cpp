/*
 * Keeps a source's settings in the component and passes them on to the audio system's source while
 * there is one. Volume and group go through the system, which combines them into one gain, while
 * pitch and looping go straight to the backend.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::OnCreate() {
  AudioSystem* audio = AudioSystem::Get();
  if (!audio) return;
  id_ = audio->CreateSource();
  // An id of 0 means there is no source, and the other methods then only store their values or do
  // nothing.
  if (id_ == 0) return;
  // Setters called before this point only stored their values, so all four are sent now.
  audio->SetSourceVolume(id_, volume_);
  audio->SetSourceGroup(id_, group_);
  audio->backend().SetPitch(id_, pitch_);
  audio->backend().SetLoop(id_, loop_);
}

void AudioSource::OnDestroy() {
  if (AudioSystem* audio = AudioSystem::Get(); audio && id_ != 0) audio->DestroySource(id_);
  // Cleared so that later calls don't reach a source that was given back.
  id_ = 0;
}

void AudioSource::Play() {
  AudioSystem* audio = AudioSystem::Get();
  if (!audio || id_ == 0 || !clip_) return;
  audio->backend().Play(id_, clip_->buffer);
}

void AudioSource::Stop() {
  if (AudioSystem* audio = AudioSystem::Get(); audio && id_ != 0) audio->backend().Stop(id_);
}

bool AudioSource::IsPlaying() const {
  AudioSystem* audio = AudioSystem::Get();
  return audio && id_ != 0 && audio->backend().IsPlaying(id_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (AudioSystem* audio = AudioSystem::Get(); audio && id_ != 0) audio->SetSourceVolume(id_, volume);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (AudioSystem* audio = AudioSystem::Get(); audio && id_ != 0) audio->backend().SetPitch(id_, pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* audio = AudioSystem::Get(); audio && id_ != 0) audio->backend().SetLoop(id_, loop);
}

void AudioSource::SetOutputGroup(int group) {
  group_ = group;
  if (AudioSystem* audio = AudioSystem::Get(); audio && id_ != 0) audio->SetSourceGroup(id_, group);
}

}  // namespace engine
