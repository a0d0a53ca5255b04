/*
 * Simulates playback with a table of source states and a list of clips. Play, Stop and the setters
 * only change a source's state; time passes in Update alone, which moves the playing sources on
 * and ends or wraps them. Lookups return null for unknown ids, so calls with such ids do nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioBufferId SilentAudioBackend::CreateBuffer(std::shared_ptr<const AudioClip> clip) {
  buffers_.push_back(std::move(clip));
  // The size after the push is the id, so the first clip gets 1 and 0 stays free for none. Clips
  // are never removed, which keeps earlier ids valid.
  return static_cast<AudioBufferId>(buffers_.size());
}

AudioSourceId SilentAudioBackend::CreateSource() {
  AudioSourceId id = nextSource_++;
  sources_[id] = {};
  return id;
}

void SilentAudioBackend::DestroySource(AudioSourceId source) { sources_.erase(source); }

void SilentAudioBackend::Play(AudioSourceId source, AudioBufferId buffer) {
  SourceState* state = FindMutable(source);
  const AudioClip* clip = ClipOf(buffer);
  if (!state || !clip) return;
  state->buffer = buffer;
  state->playing = true;
  state->position = 0;
  Log::Message("Sound: " + clip->name);
}

void SilentAudioBackend::Stop(AudioSourceId source) {
  if (SourceState* state = FindMutable(source)) state->playing = false;
}

void SilentAudioBackend::SetGain(AudioSourceId source, float gain) {
  if (SourceState* state = FindMutable(source)) state->gain = gain;
}

void SilentAudioBackend::SetPitch(AudioSourceId source, float pitch) {
  if (SourceState* state = FindMutable(source)) state->pitch = pitch;
}

void SilentAudioBackend::SetLoop(AudioSourceId source, bool loop) {
  if (SourceState* state = FindMutable(source)) state->loop = loop;
}

bool SilentAudioBackend::IsPlaying(AudioSourceId source) const {
  const SourceState* state = Find(source);
  return state && state->playing;
}

void SilentAudioBackend::Update(double realtime) {
  double elapsed = realtime - now_;
  now_ = realtime;
  // A clock that stands still or steps back moves no source, but the new time is kept as the base
  // for the next call.
  if (elapsed <= 0) return;
  for (auto& [id, state] : sources_) {
    if (!state.playing) continue;
    // Pitch scales the speed: 0.5 seconds at pitch 2 moves 1 second into the clip. A negative
    // pitch counts as 0, so the source stays busy without advancing.
    state.position += elapsed * std::max(state.pitch, 0.0f);
    const AudioClip* clip = ClipOf(state.buffer);
    double length = clip ? clip->LengthSeconds() : 0;
    if (state.position < length) continue;
    if (state.loop && length > 0) {
      // Keeps the overshoot so that loops stay in time: position 4.5 in a 2-second clip becomes
      // 0.5. The length test above keeps fmod from dividing by zero.
      state.position = std::fmod(state.position, length);
    } else {
      state.playing = false;
    }
  }
}

const SilentAudioBackend::SourceState* SilentAudioBackend::Find(AudioSourceId source) const {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

SilentAudioBackend::SourceState* SilentAudioBackend::FindMutable(AudioSourceId source) {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

const AudioClip* SilentAudioBackend::ClipOf(AudioBufferId buffer) const {
  if (buffer == 0 || buffer > buffers_.size()) return nullptr;
  return buffers_[buffer - 1].get();
}

}  // namespace engine
